/*
 * Plays out the use of rare drugs against a scripted peer: a question is answered, a request goes
 * out, and the scripted reply decides what becomes of the person, the stock and the queue of
 * events. The first test makes a fresh game for each case and ends the request in a chosen way.
 * The others use the fixture, itself a scripted game, where revive() runs the whole exchange to a
 * successful end.
 */
#include "support/scripted_peer.h"

namespace annals {
namespace {

struct rare_drug : ::testing::Test, scripted_game {
  person& add_dead_man(level at = {0, 0}) {
    person& p = add_man(sect::swords, at);
    p.set_live(false);
    return p;
  }

  // Overwrites the stock with one drug, so earlier uses in a test do not matter. The order counts:
  // useitemv() raises the question, the yes sends the request, and only then is there something to
  // reply to. In the reply a c0 of 1 means success, and c1 is the stock left.
  void revive(const person& p, int drug = protocol::return_drug) {
    online.purse.drugs[drug] = 1;
    online.medicine.useitemv(p.id, drug);
    answer_yes();
    reply(R"({"c0":1,"c1":0})");
  }
};

TEST(rare_drugs, lets_the_queue_go_on_however_the_request_ends) {
  // The cases copy their tips out of dns::af, so the language has to be set before the table is
  // built.
  dns::init(dns::english);
  const struct {
    platform::http_reply outcome;
    std::string tip;
    int drugs_left, reports;
  } cases[] = {
      {{.error = "Request timeout"}, dns::af["helpneterror"], 2, 0},
      {{.error = "Connection refused"}, dns::af["helpneterror"], 2, 1},
      {{.body = "<html>"}, dns::af["helpneterror"], 2, 1},
      {{.body = "220"}, dns::af["wrongpw6"], 2, 0},
      {{.body = "13"}, dns::af["helpbadreply"], 2, 1},
      {{.body = R"({"c1":0})"}, dns::af["helpbadreply"], 2, 1},
      {{.body = R"({"c0":0,"c1":1})"}, dns::af["helpuseitemverror"], 1, 0},
  };
  for (const auto& [outcome, tip, drugs_left, reports] : cases) {
    for (const bool on_a_person : {false, true}) {
      SCOPED_TRACE(outcome.body + outcome.error);
      scripted_game g;
      g.add_man().set_live(false);
      g.online.purse.drugs = {0, 2};
      g.stop_for_the_lifespan_question();
      if (on_a_person) g.online.medicine.useitemv(0, protocol::life_drug);
      // For a person the yes to the question sends the request, for the player the event's action
      // does. n0 carries the person's id, here 0, or -1 for the player.
      g.actions.run(on_a_person ? g.view.asked.yes : action{"job1dead1"});
      EXPECT_EQ(g.peer.open.at(0)["data"],
                on_a_person ? R"({"n0":0,"n1":1})" : R"({"n0":-1,"n1":1})");

      g.complete(outcome);
      // The report of a failure is itself a request, so it is what remains open. Its own bad
      // answer must bring no second tip.
      ASSERT_THAT(g.peer.open, SizeIs(reports));
      if (reports) g.reply("13");
      EXPECT_THAT(g.view.tips, ElementsAre(StartsWith(tip)));
      EXPECT_TRUE(g.queue_went_on());
      EXPECT_EQ(g.online.purse.drugs[1], drugs_left);
      EXPECT_THAT(g.world_records(), IsEmpty());
    }
  }
}

TEST_F(rare_drug, is_not_asked_for_offline_or_without_need_or_stock) {
  online.medicine.useitemv(add_man().id, protocol::return_drug);
  EXPECT_THAT(view.tips, ElementsAre(dns::af["noneeddrug0"]));

  stop_for_the_lifespan_question();
  actions.run({"job1dead1"});
  EXPECT_EQ(view.asked.text, dns::af["asknodrug1"]);
  EXPECT_EQ(view.asked.no.funcname, "ondayevent");
  answer_yes();
  EXPECT_TRUE(view.shop_open);
  EXPECT_FALSE(queue_went_on()) << "closing the shop does that";

  peer.up = false;
  actions.run({"job1dead1"});
  EXPECT_EQ(view.tips.back(), dns::af["helpnonet"]);
  EXPECT_TRUE(queue_went_on());
  EXPECT_THAT(peer.open, IsEmpty());
}

TEST_F(rare_drug, brings_a_person_back_whole_and_reconciled) {
  person& p = add_dead_man({6, 0});
  p.job = rank::leader;
  p.ens.insert(the_player);
  p.set_exp(50);
  p.set_atk(1);
  revive(p);

  EXPECT_TRUE(p.live());
  EXPECT_EQ(p.job, rank::senior);
  EXPECT_THAT(p.ens, IsEmpty());
  EXPECT_EQ(p.exp(), 0);
  EXPECT_EQ(p.atk(), p.atkmax);
  EXPECT_EQ(p.feel(), 100);
  EXPECT_EQ(p.love(), 100);
  EXPECT_EQ(view.panel_redraws, 1);
  EXPECT_EQ(view.notices, 1);
}

TEST_F(rare_drug, ends_a_marriage_that_did_not_wait) {
  person& late = add_dead_man();
  person& widow = add_woman();
  late.par = widow.id;
  // The dead man still points at her while she points at somebody else, so the bond is no longer
  // mutual and has to end.
  widow.par = add_man().id;
  revive(late);
  const told parted = rec(event::returned_to_spouse_remarried, late.id, widow.id);
  EXPECT_EQ(late.par, nobody);
  EXPECT_THAT(world_records(), Contains(parted));
  EXPECT_THAT(own_records(late), Contains(parted));
  EXPECT_THAT(own_records(widow), ElementsAre(parted));

  person& forgotten = add_dead_man();
  // He names the player as his spouse, but key::par in the world's ints does not name him, which
  // counts as the player having moved on.
  forgotten.par = the_player;
  revive(forgotten);
  EXPECT_EQ(forgotten.par, nobody);
  EXPECT_TRUE(forgotten.has(flag::obsessed));
  EXPECT_EQ(forgotten.lust(), 100);
  EXPECT_THAT(own_records(forgotten),
              Contains(rec(event::returned_to_player_moved_on, forgotten.id)));
}

TEST_F(rare_drug, gives_her_spouse_back) {
  person& spouse = add_dead_man();
  spouse.par = the_player;
  // This is the player's half of the bond; with both halves set the marriage is kept.
  w.ints.set(key::par, spouse.id);
  revive(spouse);
  EXPECT_EQ(spouse.par, the_player);
  EXPECT_TRUE(w.column.cards().contains(spouse.id));
}

TEST_F(rare_drug, introduces_those_who_had_not_appeared) {
  person& stranger = add_dead_man();
  person& lover = add_dead_man();
  lover.addflag(flag::predestined);
  for (person* p : {&stranger, &lover}) {
    p->set_d(false);
    revive(*p);
    EXPECT_TRUE(p->d());
  }
  EXPECT_THAT(world_records(), Contains(rec(event::stranger_revived, stranger.titled())));
  EXPECT_THAT(world_records(), Contains(rec(event::predestined_lover_revived, lover.id)));
}

}  // namespace
}  // namespace annals
