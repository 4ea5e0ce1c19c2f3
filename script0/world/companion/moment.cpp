/*
 * Runs the ladders in which companion events are written. climb finds the row and happen carries
 * it out: lines are prepared, love grows, the effect runs, and the records come last. That order
 * lets an effect read m.gain and still amend the lines.
 */
#include "world/companion/moment.h"

#include "world/companion_events.h"

namespace annals::companion {
namespace {

entry line_about(const person& p, event what, naming named) {
  if (named == naming::by_name) return {what, p.id};
  if (named == naming::by_kind) return {what, p.type, p.id};
  return {what, p.titled()};
}

void happen(moment& m, const rung& row, manner how) {
  if (!row.told) return row.then(m);
  const auto [in_chronicle, in_own] = *row.told;
  m.line = line_about(m.p, in_chronicle, how.named);
  // Empty when both events agree; the companion's history then gets m.line, with whatever the
  // effect added to it.
  m.own_line = in_own == in_chronicle ? std::nullopt : std::optional<entry>(in_own);
  m.gain = how.most_love ? randomaddlove(m.w, m.p, 0, *how.most_love) : addeventlove(m.w, m.p);
  row.then(m);
  m.w.addhistory(m.line);
  m.p.addhistory(m.own_line.value_or(m.line));
}

}  // namespace

const rung* moment::climb(std::span<const rung> ladder, float draw, manner how) {
  for (const rung& row : ladder) {
    // The bound is tested first, so a condition that rolls a chance uses up no roll when the draw
    // is too high.
    if (draw >= row.below || !row.when(*this)) continue;
    happen(*this, row, how);
    return &row;
  }
  return nullptr;
}

void moment::give(gift item) {
  w.addgift(item);
  line.add(within_grades(item));
}

bool on_the_brink(const moment& m) {
  return male(m) && !m.p.has(flag::obsessed) && m.p.love() >= 90 && m.p.lust() > 50;
}

void grow_attached(moment& m) {
  m.p.addflag(flag::obsessed);
  m.p.blankfrs();
  m.p.addlove(static_cast<float>(m.w.integer(8, 16)));
}

}  // namespace annals::companion
