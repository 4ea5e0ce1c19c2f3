/*
 * Works through the waiting questions at the end of a day until one needs an answer or none is
 * left. dayevent() takes entries off the front; a question about a person is matched with its row
 * in forms, checked against the world as it now stands, worded, and handed to the screen with the
 * outcome of either answer. The chosen outcome comes back through doevent(), which applies it and
 * calls dayevent() again. While days are being skipped nothing is shown.
 */
#include "world/question_queue.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/core/log.h"
#include "tables/texts.h"
#include "world/outcomes.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// What an entry's arguments begin with.
enum class about { id, two_ids, titled_id };

/// What becomes of a question while nobody is there to answer it.
enum class unattended { refused, dropped };

struct question_form {
  question name;
  about whom;
  event yes, no;
  unattended in_catch_up = unattended::refused;
  bool is_proposal = false;
};

// A row ties a question to the layout of its arguments and to the event each answer leads to.
// Fields left out take their defaults: event60 is refused in catch-up and is no proposal. Being
// dropped does not make a question a proposal, as event210 shows.
constexpr question_form forms[] = {
    {question::event32, about::titled_id, event::suitor_accepted, event::suitor_refused,
     unattended::dropped, true},
    {question::event60, about::id, event::child_taken_in, event::child_sent_away},
    {question::event67, about::titled_id, event::admirer_helped, event::admirer_refused},
    {question::event75, about::titled_id, event::bold_admirer_helped, event::bold_admirer_refused},
    {question::event116, about::two_ids, event::guest_accepted, event::guest_refused},
    {question::event146, about::titled_id, event::proposal_accepted, event::proposal_refused,
     unattended::dropped, true},
    {question::event210, about::id, event::devotion_accepted, event::devotion_refused,
     unattended::dropped},
    {question::event237, about::titled_id, event::great_offer_accepted, event::great_offer_refused},
};

// Throws for a name without a row; the exception ends the loop in dayevent(), which then clears
// the queue.
const question_form& form_of(question name) {
  const auto* found = std::ranges::find(forms, name, &question_form::name);
  if (found == std::end(forms)) throw std::out_of_range("that is no question about a person");
  return *found;
}

/// Whom a question names: one person, with a title or without, and perhaps a guest.
struct subjects {
  titled_id first{};
  std::optional<int> guest;
};

// Arguments 3, 2, 57 read as titled_id give sect 3, rank 2 and person 57; under two_ids the first
// is the person and the second the guest.
subjects subjects_of(const dayevententry& waiting, about whom) {
  const std::span<const int> all = waiting.arguments();
  const auto at = [all](int place) { return all[checked_index(place, all.size())]; };
  if (whom == about::titled_id) return {{sect{at(0)}, rank{at(1)}, at(2)}};
  if (whom == about::two_ids) return {{.id = at(0)}, at(1)};
  return {{.id = at(0)}};
}

historypieces wording(const simulation& w, question name, const subjects& named) {
  const dictionary& af = dns::af;
  const std::string title = dns::rejob(named.first.fami, named.first.job);
  const std::string asker = namepiece(named.first.id);
  const std::string her = dns::rename(w.helps);
  switch (name) {
    case question::event32: return {dns::opening(af["eventt320"]) + title, asker, af["eventt321"]};
    case question::event60: return {af["eventt600"], asker, af["eventt601"]};
    case question::event67: return {af["eventt640"] + title, asker, af["eventt670"]};
    case question::event75: return {af["eventt640"] + title, asker, af["eventt750"]};
    case question::event116:
      return {asker, af["eventt1160"], namepiece(named.guest.value()), af["eventt1161"]};
    case question::event146: return {title, asker, af["eventt1460"]};
    case question::event210:
      return {af["eventt2100"], asker, af["eventt2101"] + her + af["eventt2102"]};
    case question::event237:
      return {title, asker, af["eventt2370"] + her + af["eventt2371"] + her + af["eventt2372"]};
    default: return {};
  }
}

// The event code goes first and the question's own arguments follow unchanged, so 3, 2, 57 become
// code, 3, 2, 57.
eventoutcome outcome_of(event code, const dayevententry& waiting) {
  eventoutcome outcome{static_cast<int>(code)};
  outcome.insert(outcome.end(), waiting.arguments().begin(), waiting.arguments().end());
  return outcome;
}

}  // namespace

void question_queue::dayevent() {
  // A question about a person holds the queue until doevent() resets open_. The lifespan question
  // does not, since ondayevent() must be able to go on past it.
  if (open_ == asking::about_a_person) return;
  open_ = asking::nothing;

  bool stopped = false;
  const bool sound = platform::swallow("the day's questions", [&] {
    while (!stopped && !events.empty()) stopped = take_next();
  });
  if (stopped) return;
  // After a failure the remaining entries go too, and open_ is reset in case open() had already
  // run. The days then go on.
  if (!sound) clear();

  w_.flags.set(key::ondayevent, false);
  if (w_.days.onskip) return;
  w_.days.set_onloop(true);
  w_.days.savegameloop();
}

void question_queue::ondayevent() {
  if (w_.flags[key::ondayevent]) dayevent();
}

void question_queue::doevent(const eventoutcome& outcome) {
  // Must come before dayevent(), which would return at once while open_ still named a question
  // about a person.
  open_ = asking::nothing;
  platform::swallow("an answer", [&] { apply_outcome(w_, outcome); });
  dayevent();
}

void question_queue::gameend() {
  w_.days.set_onloop(false);
  w_.flags.set(key::ge, true);
  w_.screen().gameend();
}

void question_queue::clear() {
  events.clear();
  open_ = asking::nothing;
}

bool question_queue::take_next() {
  const dayevententry next = events.front();
  events.pop_front();
  if (next.name != question::job1dead && next.name != question::gameend) {
    return ask_about_a_person(next);
  }
  if (w_.days.onskip) return true;
  if (next.name == question::job1dead) {
    job1dead();
  } else {
    gameend();
  }
  return true;
}

bool question_queue::ask_about_a_person(const dayevententry& waiting) {
  const question_form& form = form_of(waiting.name);
  const subjects named = subjects_of(waiting, form.whom);
  // An entry may have waited behind others whose answers changed the world, so the people and, for
  // a proposal, canmarry() are tested only now. Returning false skips the question and lets the
  // loop go on.
  if (!w_.persons.contains(named.first.id)) return false;
  if (named.guest && !w_.persons.contains(*named.guest)) return false;
  if (form.is_proposal && !w_.canmarry()) return false;

  const eventoutcome no = outcome_of(form.no, waiting);
  if (w_.days.onskip) {
    if (form.in_catch_up == unattended::refused) apply_outcome(w_, no);
    return false;
  }
  w_.days.set_onloop(false);
  open(asking::about_a_person);
  w_.screen().showaskwhitname(wording(w_, waiting.name, named),
                              {"doevent", outcome_of(form.yes, waiting)}, {"doevent", no});
  return true;
}

void question_queue::job1dead() {
  w_.days.set_onloop(false);
  w_.flags.set(key::ondayevent, true);
  open(asking::about_lifespan);

  // With her lifespan spent, a no leaves the world standing. If a breakthrough has lengthened it
  // since this morning, she lives on whatever she answers.
  const bool spent = w_.player.lifespan_spent();
  // One string is both the key of the text and the name of the yes action.
  const std::string remedy = spent ? "job1dead1" : "job1dead0";
  w_.screen().showask(dns::af[remedy], {remedy}, {spent ? "" : "ondayevent"});
}

}  // namespace annals
