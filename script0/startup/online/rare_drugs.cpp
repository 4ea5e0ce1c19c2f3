/*
 * Spends a rare drug on the player or on a person, and applies its effect only when the server
 * grants the use. Network and stock are checked first, then the dose is kept in `temp1_`, sent by
 * `request`, and read again when the reply reaches `settle`. For a person a question comes between
 * the checks and the request. `settle` takes over the server's count, runs the effect, saves the
 * game and lets the question queue go on.
 */
#include "startup/online/rare_drugs.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "startup/online/online_services.h"
#include "startup/saver.h"
#include "tables/counts.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

using platform::cat;

// Whatever is not the life drug counts as the return drug, here and in `giving`.
event taking(int drug) {
  return drug == protocol::life_drug ? event::took_life_drug : event::took_return_drug;
}

event giving(int drug) {
  return drug == protocol::life_drug ? event::given_life_drug : event::given_return_drug;
}

void restore_player(simulation& w, int drug) {
  if (drug == protocol::life_drug) w.player.set_agedrug(w.player.agedrug() + 1);
  w.player.restore_power();
  w.addhistory({taking(drug)});
}

/// Whoever comes back may find that the spouse has not waited.
void look_for_spouse(simulation& w, person& p) {
  // A marriage holds only if the spouse's own `par` points back. If 12 has `par` 30 but 30 now has
  // `par` 45, or nobody, 12 is freed and both get the entry. `former` is fetched before `p.par` is
  // overwritten, since its id is still needed.
  if (p.par >= 0 && w.persons.peek(p.par).par != p.id) {
    person& former = w.persons[p.par];
    p.defriend(former.id);
    p.par = nobody;
    w.record({event::returned_to_spouse_remarried, p.id, former.id}, {world, own(p), own(former)});
  } else if (p.par == the_player && w.ints[key::par] != p.id) {
    // The player's side of the marriage is `ints[key::par]`; any value but this person's id there
    // means the player has moved on.
    p.par = nobody;
    p.set_lust(100);
    p.addflag(flag::obsessed);
    w.record({event::returned_to_player_moved_on, p.id}, {world, own(p)});
  }
}

void appear(simulation& w, person& p) {
  p.set_d(true);
  if (p.has(flag::predestined)) {
    w.record({event::predestined_lover_revived, p.id}, {world, own(p)});
  } else {
    w.record({event::stranger_revived, p.titled()}, {own(p), world});
  }
}

void bring_back(simulation& w, person& p, int drug) {
  if (drug == protocol::life_drug) count_up(p.agedrug, 1, most_pills);
  p.set_exp(0);
  w.record({giving(drug), p.id}, {world});
  w.record({taking(drug)}, {own(p)});

  p.set_live(true);
  p.ens.erase(the_player);
  // The job is worked out anew from the level, so a post held before is not taken up again.
  p.job = plain_rank(p.level_l());
  p.set_feel(100);
  // This has to precede the test of `p.par` below: it may clear the link, and only someone still
  // married to the player goes to `addpbt`.
  look_for_spouse(w, p);
  if (p.atk() < p.atkmax) p.set_atk(p.atkmax);
  if (p.par == the_player) w.addpbt(p);
  if (!p.d()) appear(w, p);
  p.shift_love(100);
}

}  // namespace

rare_drugs::rare_drugs(online_services& o) : o_(o) {
  o.actions.bind("job1dead0", [this] { useitemv0(protocol::return_drug); });
  o.actions.bind("job1dead1", [this] { useitemv0(protocol::life_drug); });
  o.actions.bind("offer_shop", [this] { offer_shop(); });
  o.actions.bind("useitem1", [this] { useitem1(); });
  o.actions.bind_reply("useitem02", [this](const std::string& reply) { useitem02(reply); });
  o.actions.bind_reply("useitem2", [this](const std::string& reply) { useitem2(reply); });
}

void rare_drugs::useitemv0(int drug) {
  // The network is checked first, so a player who is offline gets that tip and not the offer to
  // visit the shop.
  if (!online() || !at_hand(drug)) return;
  temp1_ = {protocol::for_the_player, drug};
  useitem01();
}

void rare_drugs::useitemv(int id, int drug) {
  const person& p = o_.w.persons.peek(id);
  // The dead pass at any age, the living only once their years are used up: with an `agemax` of
  // 80, someone aged 79 is turned away and someone aged 80 is not.
  if (p.live() && p.age < p.agemax()) return o_.screen().showtip(dns::af["noneeddrug0"]);
  if (!online() || !at_hand(drug)) return;
  temp1_ = {id, drug};
  o_.screen().showask(cat(dns::af("askuseitem", drug), o_.purse.drugs[drug], dns::af["mei"]),
                      {"useitem1"}, {"ondayevent"});
}

/// Without a network, says so and lets the queue go on.
bool rare_drugs::online() {
  if (o_.link.checknet()) return true;
  o_.screen().showtip(dns::af["helpnonet"]);
  o_.w.questions.ondayevent();
  return false;
}

/// Without the drug, asks whether to go and buy it.
bool rare_drugs::at_hand(int drug) {
  if (o_.purse.drugs[drug] > 0) return true;
  o_.screen().showask(dns::af("asknodrug", drug), {"offer_shop"}, {"ondayevent"});
  return false;
}

void rare_drugs::offer_shop() {
  if (online()) o_.screen().open_shop();
}

void rare_drugs::useitem01() { request("useitem02"); }

void rare_drugs::useitem1() {
  // Checked again, because the connection may have gone while the question stood open.
  if (online()) request("useitem2");
}

void rare_drugs::request(std::string handler) {
  // For person 7 and drug 1 this gives {"n0":7,"n1":1}. A dose for the player carries
  // `protocol::for_the_player` as its id.
  const std::string data = cat(R"({"n0":)", temp1_.id, R"(,"n1":)", temp1_.drug, "}");
  o_.tasks.start(o_.link.getpost(protocol::useitemv, std::move(handler), "ondayevent", data));
}

/// Takes the server's verdict, and applies `effect` when the use was granted.
template <class Effect>
void rare_drugs::settle(const std::string& reply, Effect effect) {
  try {
    // Both fields are read before anything is changed, so a reply that cannot be read leaves the
    // wallet as it was.
    const protocol::numbers verdict(reply);
    const int left = verdict["c1"];
    const bool granted = verdict["c0"] == 1;
    // The server's count is taken over even after a refusal. If the game believed in 2 and the
    // reply has `c0` 0 and `c1` 0, the count drops to 0 and the tip is shown.
    o_.purse.drugs[temp1_.drug] = left;
    if (granted) {
      // A fault in the effect must not keep the new count from being shown or the game from being
      // saved.
      platform::swallow("using a rare drug", effect);
    } else {
      o_.screen().showtip(dns::af["helpuseitemverror"]);
    }
    o_.purse.changefish();
    if (temp1_.id != protocol::for_the_player) o_.screen().refresh_person_panel();
    o_.tasks.start(o_.saves.savegame1());
  } catch (const platform::json::error& fault) {
    o_.purse.unreadable(reply, fault);
  }
  // Outside the try block, so that the queue also goes on after an unreadable reply.
  o_.w.questions.ondayevent();
}

void rare_drugs::useitem02(const std::string& reply) {
  settle(reply, [this] { restore_player(o_.w, temp1_.drug); });
}

void rare_drugs::useitem2(const std::string& reply) {
  // The person is looked up inside the effect, so a refused use does not touch `persons`, and a
  // fault in the lookup is swallowed with the rest.
  settle(reply, [this] { bring_back(o_.w, o_.w.persons[temp1_.id], temp1_.drug); });
}

}  // namespace annals
