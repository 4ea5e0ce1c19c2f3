/*
 * Plays the game by chance, standing in for both the screen and the player. The question callbacks
 * only note down what was asked; take_turn answers that first, since an open question stops the
 * days, and then tries each habit at its own odds. Habits that concern a person pick one through
 * somebody, and those that need her free check the column before acting.
 */
#include "autoplay/random_player.h"

#include <utility>

#include "world/dealings.h"
#include "world/journey.h"
#include "world/marriage.h"
#include "world/spirits.h"

namespace annals {

// Inverting the seed keeps these dice apart from a source started with the same seed.
random_player::random_player(simulation& w, std::uint64_t seed) : w_(w), dice_(~seed) {
  w.attach(*this);
}

void random_player::showask(const std::string&, action, action) { lifespan_asked_ = true; }

void random_player::showaskwhitname(const historypieces&, action yes, action no) {
  answer_ = std::get<eventoutcome>((whim(0.5f) ? yes : no).element);
}

void random_player::autosave_due() {
  if (on_autosave) on_autosave();
}

void random_player::take_turn() {
  struct habit {
    float every_days;
    void (random_player::*act)();
  };
  static constexpr habit habits[] = {
      {200, &random_player::choose_activity},     {300, &random_player::travel_by_hand},
      {400, &random_player::star_somebody},       {150, &random_player::give_a_gift},
      {200, &random_player::use_items},           {300, &random_player::spend_yang},
      {120, &random_player::visit_somebody},      {9000, &random_player::attack_somebody},
      {20000, &random_player::ask_for_a_divorce}, {40000, &random_player::go_shopping},
  };

  answer();
  if (w_.flags[key::ge]) return;
  for (const habit& each : habits) {
    // A habit of 200 has a chance of 1 in 200 each turn, so it comes about every 200 days on
    // average, not on a fixed day.
    if (whim(1 / each.every_days)) (this->*each.act)();
  }
}

void random_player::answer() {
  // Each answer may bring the next question.
  while (answer_ || lifespan_asked_) {
    if (answer_) {
      // Emptied before the call, because doevent may ask again at once and fill answer_; clearing
      // it afterwards would lose that question.
      w_.questions.doevent(*std::exchange(answer_, {}));
      continue;
    }
    lifespan_asked_ = false;
    if (w_.player.yang() > 0) {
      w_.player.useyang_age();
    } else {
      // Without yang, agedrug is raised at no cost and the queue has to be resumed by hand;
      // useyang_age does that by itself.
      w_.player.set_agedrug(w_.player.agedrug() + 1);
      w_.questions.ondayevent();
    }
  }
}

void random_player::choose_activity() {
  if (!w_.column.free_to_act()) return;
  std::vector<int> offered(w_.column.cards().begin(), w_.column.cards().end());
  offered.push_back(activity::journey);
  if (can_forge(w_)) offered.push_back(activity::forging);
  if (can_hatch(w_)) offered.push_back(activity::hatching);

  // She keeps to one thing for decades, or the slow milestones would never be reached.
  const bool still_offered = std::ranges::count(offered, occupation_) > 0;
  // With a choice about every 200 days, 0.01 means some 20000 days, or 55 years, in one
  // occupation; the journey is left after about 1000 days.
  if (!still_offered || whim(occupation_ == activity::journey ? 0.2f : 0.01f)) {
    occupation_ = offered[any(std::ssize(offered))];
  }
  // One choice in four is a passing fancy that leaves occupation_ as it is.
  w_.set_act(whim(0.25f) ? offered[any(std::ssize(offered))] : occupation_);
}

void random_player::travel_by_hand() {
  for (int taps = any(100); taps > 0 && may_travel_by_hand(w_); --taps) cjourney(w_);
}

person* random_player::somebody() {
  const id_set& cards = w_.column.cards();
  const int id = !cards.empty() && whim(0.6f) ? cards[any(cards.size())] : any(w_.persons.size());
  // Null when the one picked will not do; callers then let the chance go instead of picking again.
  return w_.checklive(id) && w_.persons[id].d() ? &w_.persons[id] : nullptr;
}

bool random_player::may_approach() const { return w_.column.free_to_act() && w_.column.visitb(); }

void random_player::star_somebody() {
  person* p = somebody();
  if (!p || p->id == w_.ints[key::par] || p->id == occupation_) return;
  // Somebody without a star gets one at once; a star already given is taken back in 15 of 100
  // cases.
  if (!p->onstar() || whim(0.15f)) p->set_onstar(!p->onstar());
}

void random_player::give_a_gift() {
  person* p = somebody();
  if (!p || w_.mydo() == phase::held) return;
  switch (gift_kind{any(gift_kind_count)}) {
    case gift_kind::gem: return sendg(w_, *p, any(grade_count));
    case gift_kind::material: return sendr(w_, *p, any(grade_count));
    case gift_kind::pill: return senddan(w_, *p, any(pill::count));
  }
}

void random_player::use_items() {
  w_.items.heals();
  w_.items.usedans();
  w_.items.usegs(any(grade_count));
}

void random_player::spend_yang() {
  if (w_.player.yang() <= 0) return;
  // At 100 or more lvups need no yang; below that, 4 times in 10 it goes there, otherwise to a
  // random skill.
  if (w_.player.lvups() < 100 && whim(0.4f)) return w_.player.useyang_lvup();
  w_.player.useyang_skill(all_skills[any(std::ssize(all_skills))]);
}

void random_player::visit_somebody() {
  if (person* p = somebody(); p && may_approach()) visit(w_, *p);
}

void random_player::attack_somebody() {
  if (person* p = somebody(); p && may_approach() && w_.player.atk() >= p->atk()) attact(w_, *p);
}

void random_player::ask_for_a_divorce() {
  const int spouse = w_.ints[key::par];
  if (spouse != nobody && w_.column.cards().contains(spouse) && w_.column.free_to_act()) {
    divorce(w_);
  }
}

/// Stands in for the shop's bundles, without a server.
void random_player::go_shopping() {
  constexpr int bundle = 10;
  for (int grade = 0; grade < grade_count; ++grade) {
    w_.items.setg(grade, bundle);
    w_.items.setr(grade, bundle);
  }
  for (int index = 0; index < pill::count; ++index) w_.items.setdan(index, bundle);
}

}  // namespace annals
