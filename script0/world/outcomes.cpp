/*
 * Carries out the player's answer to a question about a person. apply_outcome wraps the list of
 * integers in an answer, turns the whole list into a history entry and chooses a handler by the
 * code in first place. The handlers change feelings, marriages, sects, experience or lives, and
 * write the result into the histories; some use the ready entry, others build their own. Which
 * place holds the person depends on the code, so each case must read the place that its question
 * fills.
 */
#include "world/outcomes.h"

#include <algorithm>

#include "world/companion_events.h"
#include "world/generation.h"
#include "world/marriage.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// An outcome, read by the places that its arguments have in the questions.
class answer {
 public:
  // The outcome is held by reference, so it must outlive the answer that reads it.
  answer(simulation& w, const eventoutcome& outcome) : w_(w), outcome_(outcome) {}

  event code() const { return event{outcome_.at(0)}; }
  /// Many answers go into the chronicle just as they are.
  entry as_record() const {
    entry told(code());
    // The first place becomes the type and the rest follow in order: a code with 7 and 9 behind it
    // gives an entry of that type with the arguments 7 and 9.
    for (const int argument : std::span(outcome_).subspan(1)) told.add(argument);
    return told;
  }

  person& by_id() const { return w_.persons[outcome_.at(1)]; }
  person& guest() const { return w_.persons[outcome_.at(2)]; }
  person& by_title() const { return w_.persons[outcome_.at(3)]; }
  event proposal() const { return event{outcome_.at(4)}; }

 private:
  simulation& w_;
  const eventoutcome& outcome_;
};

/// From this realm on, a cultivator survives backward-running qi alone.
constexpr int hardy_realm = 6;

void answer_with_mood(simulation& w, person& p, float mood, const entry& told) {
  p.add_feel(mood);
  w.record(told, {world, own(p)});
}

// ---- Proposals ----

void marry(simulation& w, person& p, const entry& told, const entry& remembered) {
  p.par = the_player;
  p.set_ftype(disposition::devoted);
  // Both sides of the marriage must be set before wedding(w) is called below, because the guest
  // list leaves out the person under this key. Otherwise the spouse could be counted among the
  // guests.
  w.ints.set(key::par, p.id);
  p.add_feel(10);
  w.addhistory(told);
  p.addhistory(remembered);
  w.refreshpbtlove(p.id);
  p.wedding();
  wedding(w);
  p.lostyang();
}

/// The telling of an accepted proposal follows that of the refused one.
event accepted(event proposal) { return event{static_cast<int>(proposal) + 1}; }

void refuse_proposal(simulation& w, const answer& given) {
  person& p = given.by_title();
  p.add_feel(-5);
  p.shift_love(-5);
  // Refusal lowers mood and love but raises lust. Only the companion's proposal also leaves the
  // person obsessed.
  p.shift_lust(w.between(3, 8));
  w.addhistory(given.as_record());
  p.addhistory(given.proposal());
  if (given.proposal() == event::companion_proposal) p.addflag(flag::obsessed);
}

// ---- Apprentices ----

void take_child_in(simulation& w, person& child) {
  child.set_fami(sect::wanderers);
  child.ma = the_player;
  w.addhistory({event::child_taken_in, child.id});
  child.addhistory({event::child_taken_in_own, child.age});
}

void send_child_away(simulation& w, person& child) {
  const sect school{w.truncated(1, 6.99f)};
  // A child is never sent to the monks: the demonic sect takes their share of the draw. The entry
  // below reads the sect from the child, so it names the one finally given.
  child.set_fami(school == sect::monks ? sect::demonic : school);
  w.addhistory({event::child_sent_away, child.id});
  child.addhistory({event::child_sent_away_own, child.age, child.fami()});
}

void accept_devotion(simulation& w, person& p) {
  p.add_feel(5);
  p.addlove(5);
  p.set_ftype(disposition::devoted);
  w.record({event::devotion_accepted, p.id}, {world, own(p)});
}

// ---- Admirers in distress ----

void help_admirer(simulation& w, person& p, const entry& told) {
  earn_gratitude(w, p, 20, 84);
  w.addhistory(told);
  p.addhistory(event::admirer_helped_own);
  p.lostyang();
}

/// The woman who happens to pass after the player has gone.
person& find_rescuer(simulation& w, const person& p) {
  for (const int id : w.persons4) {
    const person& woman = w.persons.peek(id);
    // The chance comes last, so only a woman who meets every other condition gets her one in ten.
    // The first to succeed is taken: with two who fit, the first has 10 percent, the second 9, and
    // a newcomer is made in the other 81.
    if (w.checklive(id) && woman.par == nobody && woman.fami() != sect::wanderers &&
        woman.fami() != sect::demonic && woman.adult() && w.chance(0.1f)) {
      return w.persons[id];
    }
  }
  // The newcomer cannot come from the monks, whose place the houses take. Her realm is that of the
  // admirer, but at most 5, one below hardy_realm.
  const sect fami = random_orthodox_sect(w);
  return creatpersonwithm(w, {.sex = sex_code::female,
                              .fami = fami == sect::monks ? sect::houses : fami,
                              .realm = std::min(p.level_l(), hardy_realm - 1)});
}

void marry_rescuer(simulation& w, person& p) {
  p.yang = false;
  person& bride = find_rescuer(w, p);
  bride.yang = false;
  bride.par = p.id;
  p.par = bride.id;
  // Each is struck from the other's ens, so that neither stays listed there after the wedding.
  bride.ens.erase(p.id);
  p.ens.erase(bride.id);
  // The friendship is started from one side only, chosen by an even chance.
  if (w.chance(0.5f)) {
    bride.setfriends(p.id);
  } else {
    p.setfriends(bride.id);
  }

  p.addhistory({event::married_rescuer_own, bride.id});
  bride.addhistory({event::married_rescued_own, p.id});
  w.addhistory({event::married_after_rescue, p.titled(), bride.titled()});
  p.wedding();
  bride.wedding();
}

void refuse_admirer(simulation& w, person& p, const entry& told) {
  w.addhistory(told);
  p.shift_love(-20);

  const float luck = w.roll();
  const bool hardy = p.level_l() >= hardy_realm;
  // One draw settles the fate. Below realm 6, a draw under 0.3 means death, one from 0.3 up to 0.7
  // loses all experience, and the rest marry a rescuer. Monks and the demonic sect are set back
  // instead of marrying, and from realm 6 on a setback is the only result.
  if (luck < 0.3f && !hardy) {
    p.addhistory(event::refused_admirer_died_own);
    p.dead(nobody);
  } else if (luck < 0.7f || hardy || p.fami() == sect::monks || p.fami() == sect::demonic) {
    p.set_exp(0);
    p.addhistory(event::refused_admirer_set_back_own);
  } else {
    marry_rescuer(w, p);
  }
}

void answer_great_offer(simulation& w, person& p, const entry& told) {
  const bool yes = told.type() == event::great_offer_accepted;
  // The person becomes devoted after either answer; love rises and yang is lost only after a yes.
  p.set_ftype(disposition::devoted);
  if (yes) p.shift_love(w.integer(20, 85));
  w.record(told, {world, own(p)});
  if (yes) p.lostyang();
}

// ---- A companion's guest ----

gift token_of_thanks(simulation& w, const person& guest) {
  const float luck = w.roll();
  if (luck < 0.3f) return {gift_kind::pill, pill::for_realm(w.player.level_l())};
  // The draw gives a pill below 0.3, a material below 0.6 and a gem above that. The pill suits the
  // player's realm, while the other two take their grade from the guest's. Capping the grade here
  // makes both histories name the same gift that is added.
  return within_grades({luck < 0.6f ? gift_kind::material : gift_kind::gem, guest.level_l()});
}

void accept_guest(simulation& w, int companion, person& guest) {
  earn_gratitude(w, guest, 0, 69);
  const gift thanks = token_of_thanks(w, guest);
  w.addgift(thanks);
  w.addhistory({event::guest_accepted, companion, guest.titled(), thanks});
  guest.addhistory({event::guest_accepted_own, companion, thanks});
  guest.lostyang();
}

void refuse_guest(simulation& w, int companion, person& guest) {
  w.addhistory({event::guest_refused, companion, guest.titled()});
  guest.shift_love(-20);
  // From realm 6 on a refused guest always survives. Below it three in ten die, and the early
  // return keeps the setback from being applied to the dead.
  if (w.chance(0.3f) && guest.level_l() < hardy_realm) {
    guest.addhistory(event::refused_guest_died_own);
    return guest.dead(nobody);
  }
  guest.set_exp(0);
  guest.sublvs();
  guest.addhistory({event::refused_guest_set_back_own, companion});
}

}  // namespace

void apply_outcome(simulation& w, const eventoutcome& outcome) {
  const answer given(w, outcome);
  const entry told = given.as_record();
  switch (given.code()) {
    case event::suitor_accepted: return marry(w, given.by_title(), told, told);
    case event::suitor_refused: return answer_with_mood(w, given.by_title(), -5, told);
    case event::proposal_accepted:
      // The person remembers an event that depends on which proposal was made, while the world
      // gets the general telling. A suitor's acceptance, above, is told alike in both.
      return marry(w, given.by_title(), told, accepted(given.proposal()));
    case event::proposal_refused: return refuse_proposal(w, given);
    case event::child_taken_in: return take_child_in(w, given.by_id());
    case event::child_sent_away: return send_child_away(w, given.by_id());
    case event::devotion_accepted: return accept_devotion(w, given.by_id());
    case event::devotion_refused: return answer_with_mood(w, given.by_id(), -5, told);
    case event::admirer_helped:
    case event::bold_admirer_helped: return help_admirer(w, given.by_title(), told);
    case event::admirer_refused:
    case event::bold_admirer_refused: return refuse_admirer(w, given.by_title(), told);
    case event::great_offer_accepted:
    case event::great_offer_refused: return answer_great_offer(w, given.by_title(), told);
    // The companion is only named in the entries, so the handler gets the id, but the guest is
    // changed and goes in as a person.
    case event::guest_accepted: return accept_guest(w, given.by_id().id, given.guest());
    case event::guest_refused: return refuse_guest(w, given.by_id().id, given.guest());
    default: return;
  }
}

}  // namespace annals
