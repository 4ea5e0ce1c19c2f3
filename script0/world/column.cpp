/*
 * Keeps her activity, its phase and the companions' cards in step with one another and with her
 * power. A change of activity goes through refreshact, which replaces a companion who is gone and
 * works out the phase again. The power check may then force or end a rest by setting the activity
 * once more. Cards are added and removed through one pair of methods, so the screen hears only of
 * real changes.
 */
#include "world/column.h"

#include "world/generation.h"
#include "world/simulation.h"
#include "world/spirits.h"

namespace annals {
namespace {

/// The drawing skill that it takes to draw from a beast, and from one of the demonic path.
constexpr int skill_for_beasts = 30, skill_for_demonic = 60;
/// What a spirit's pool must hold for her to begin drawing on the day that she chooses it.
constexpr float least_spirit_pool = 10;

}  // namespace

// ---- The activity and its phase ----

void companion_column::set_act(int activity) {
  w_.ints.set(key::act, activity);
  refreshact();
}

void companion_column::set_mydo(phase now) {
  // Being held closes the visit and release opens it again. The old phase must be read before it
  // is overwritten, or a release would go unnoticed.
  if (w_.mydo() == phase::held && now != phase::held) switchvisit(true);
  w_.ints.set(key::mydo, now);
  if (now == phase::held) switchvisit(false);
}

void companion_column::switchvisit(bool allowed) {
  visitb_ = allowed;
  w_.screen().changed(shown::visits);
}

bool companion_column::free_to_act() const {
  return w_.mydo() != phase::held && w_.act() != activity::rest;
}

bool companion_column::cans(const person& p) const {
  const int drawing = w_.player.skill_level(skill::drawing);
  return p.ftype() == disposition::devoted && w_.grown_man(p) &&
         (p.fami() != sect::beasts || drawing >= skill_for_beasts) &&
         (p.fami() != sect::demonic || drawing >= skill_for_demonic);
}

bool companion_column::can_draw_today(const person& p) const {
  return p.exp1() >= p.exp1s() && cans(p);
}

bool companion_column::ready_to_draw() const {
  if (w_.act() == activity::sword_soul) return w_.floats[key::sword_exp1] >= least_spirit_pool;
  if (w_.act() == activity::pet) return w_.floats[key::pet_exp1] >= least_spirit_pool;
  return w_.act() >= 0 && can_draw_today(w_.persons.peek(w_.act()));
}

void companion_column::refreshact() {
  // An activity of 0 or more is a person's id. Someone who is missing or dead is dropped here,
  // before the lookups below rely on the id.
  if (w_.act() >= 0 && !(w_.persons.contains(w_.act()) && w_.persons.peek(w_.act()).live())) {
    w_.ints.set(key::act, activity::journey);
  }

  person* companion = w_.act() >= 0 ? &w_.persons[w_.act()] : nullptr;
  if (companion) companion->bday = 0;
  // Captivity lasts only while there is a captor: without a companion the other branch sets a free
  // phase, which also reopens the visit.
  if (companion && w_.mydo() == phase::held) {
    addpbt(*companion);
  } else {
    set_mydo(ready_to_draw() ? phase::drawing : phase::waiting);
  }
  w_.screen().changed(shown::activity);
}

// ---- The power check ----

float companion_column::rest_threshold() const { return w_.player.atkmax() * 0.3f; }

void companion_column::let_healer_revive() {
  if (!w_.persons.contains(w_.act())) return;
  person& p = w_.persons[w_.act()];
  // The healer must be her present companion, with a love of 70 or more.
  if (!w_.player.can_be_healed_by(p) || p.love() < 70) return;
  w_.player.set_atk(static_cast<int>(w_.player.atkmax() * 0.8f));
  w_.record({event::revived_by_healer, p.titled()}, {world, own(p)});
}

void companion_column::refreshnowact() {
  const auto spent = [this] { return w_.player.atk() < rest_threshold(); };
  // The healer comes first and power is measured again below. With a maximum of 1000 she is spent
  // under 300; a revival lifts her to 800, and no rest follows.
  if (spent()) let_healer_revive();

  // While she is held, her activity names the captor, so the power check must not replace it with
  // a rest.
  if (w_.mydo() != phase::held) {
    if (spent()) {
      set_act(activity::rest);
    } else if (w_.act() == activity::rest) {
      set_act(activity::journey);
    }
  }
  w_.screen().changed(shown::progress);
}

// ---- The cards ----

void companion_column::showcrect() {
  // The order of the calls is the order of the cards: spirits, spouse, captor, then the starred.
  // add_card skips an id that is already there, so a starred spouse gets one card, in the spouse's
  // place.
  clear();
  if (w_.flags[key::swordsoul]) addswordpetbt(spirit::sword_soul);
  if (w_.flags[key::petsoul]) addswordpetbt(spirit::pet);

  const int spouse = w_.ints[key::par];
  if (w_.checklive(spouse)) addpbt(w_.persons[spouse]);
  if (w_.mydo() == phase::held && w_.persons.contains(w_.act())) {
    person& captor = w_.persons[w_.act()];
    if (!captor.onstar()) addpbt(captor);
  }
  for (const person& p : w_.persons) {
    if (p.onstar() && w_.checklive(p.id)) addpbt(w_.persons[p.id]);
  }

  // The power check goes last, so that it can still turn the activity just settled into a rest.
  refreshact();
  refreshnowact();
}

void companion_column::addpbt(person& p) {
  checksafefami(p);
  add_card(p.id);
}

void companion_column::addswordpetbt(spirit which) {
  add_card(which == spirit::sword_soul ? activity::sword_soul : activity::pet);
  refreshexpspeed(w_);
}

void companion_column::refreshstarperson(int id) {
  if (!w_.persons.contains(id)) return;
  const person& p = w_.persons.peek(id);
  const bool holds_her = w_.mydo() == phase::held && w_.act() == id;
  const bool belongs = p.present() && (p.onstar() || w_.ints[key::par] == id || holds_her);

  // Nothing to do when the card is already as it should be, so repeated calls are harmless to her
  // activity.
  if (belongs == cards_.contains(id)) return;
  if (belongs) return addpbt(w_.persons[id]);
  remove_card(id);
  // If the one who goes was holding her, this also frees her, since refreshact finds no companion.
  if (w_.act() == id) set_act(activity::journey);
}

// Unlike refreshstarperson, this leaves her activity alone and does not count a captor as
// belonging. A card that stays is only told that the marriage has changed.
void companion_column::refreshpbtlove(int id) {
  if (!w_.persons.contains(id)) return;
  const bool belongs =
      w_.checklive(id) && (w_.persons.peek(id).onstar() || w_.ints[key::par] == id);

  if (!belongs) return remove_card(id);
  if (!cards_.contains(id)) return addpbt(w_.persons[id]);
  w_.screen().card_spouse_changed(id);
}

void companion_column::clear() {
  while (!cards_.empty()) remove_card(cards_[0]);
}

void companion_column::add_card(int id) {
  if (cards_.contains(id)) return;
  cards_.insert(id);
  w_.screen().card_added(id);
}

void companion_column::remove_card(int id) {
  // erase tells whether the card was there, so the screen is not told of a removal that did not
  // happen.
  if (cards_.erase(id)) w_.screen().card_removed(id);
}

}  // namespace annals
