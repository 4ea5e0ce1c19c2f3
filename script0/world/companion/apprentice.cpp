/*
 * Picks what happens between her and an apprentice, from a table of lessons and small scenes.
 * apprentice_moment climbs the table with a draw; a row can carry a condition, the lines to be
 * told and an action. The actions change the apprentice and add their result to the lines, whose
 * numbers must fit the text keys.
 */
#include "world/companion/moment.h"

namespace annals::companion {
namespace {

// The numbers of these three are part of the chronicle's text keys.
enum class lesson_result : int { middling = 2, quick, poor, deepened };
enum class test_result : int { passed = 1, failed };
enum class test_subject : int { footwork = 4 };

bool clever(const person& p) { return p.has(trait::clever); }
bool charming(const person& p) { return p.has(trait::beloved); }

/// How a lesson goes where no talent helps.
lesson_result untalented(const person& p, float draw) {
  // Together with goes_well, a plain apprentice gets middling below 0.25, a success up to 0.5,
  // poor up to 0.75 and middling above. An aloof one gets poor in that last quarter.
  if (draw < 0.25f) return lesson_result::middling;
  return draw < 0.75f || p.has(trait::aloof) ? lesson_result::poor : lesson_result::middling;
}

/// A quarter of all lessons go well, and for the talented another quarter.
bool goes_well(float draw, bool talented) {
  return (draw >= 0.25f && draw < 0.5f) || (draw >= 0.75f && talented);
}

void train(moment& m) {
  // One draw serves both questions, so gain and wording agree. Charm improves only the wording: at
  // 0.8 a beloved but not clever apprentice is called quick, yet atkbuff stays the same.
  const float draw = m.w.roll();
  if (goes_well(draw, clever(m.p))) m.p.set_atkbuff(m.p.atkbuff() + 0.01f);
  const bool shines = goes_well(draw, clever(m.p) || charming(m.p));
  m.line.add(shines ? lesson_result::quick : untalented(m.p, draw));
}

void study(moment& m) {
  const float draw = m.w.roll();
  // Here, unlike in train, charm brings the real gain too.
  const bool learns = goes_well(draw, clever(m.p) || charming(m.p));
  if (learns) m.p.set_exp(m.p.exp() + 10);
  m.line.add(learns ? lesson_result::deepened : untalented(m.p, draw));
}

void grade_art(moment& m, bool takes_to_it) {
  m.line.add(takes_to_it || charming(m.p) ? lesson_result::quick : lesson_result::poor);
}

// The chance is asked before the trait, so an aloof apprentice uses up a draw as well; swapping
// the two would shift later draws of the same seed.
bool attends(moment& m) { return m.w.chance(0.5f) && !m.p.has(trait::aloof); }

void teach_patience(moment& m) { grade_art(m, attends(m)); }
// Cleverness makes up for an aloof nature here, but not in teach_patience.
void teach_the_brush(moment& m) { grade_art(m, attends(m) || clever(m.p)); }
void teach_the_zither(moment& m) { grade_art(m, m.w.chance(0.5f) || clever(m.p)); }

void examine(moment& m) {
  const bool passes = m.w.chance(0.5f) || m.p.linggen() < roots::first_mixed_grade || clever(m.p);
  const test_result result = passes ? test_result::passed : test_result::failed;
  // The order counts: the chronicle's line takes the subject and then the result, while the
  // apprentice's own line takes the result alone.
  m.line.add(test_subject::footwork);
  m.line.add(result);
  m.own_line->add(result);
}

void praise(moment& m) {
  m.p.addlove(m.w.between(1, 3));
  // Love is read after the increase, so 69 with a gain of 2 already qualifies. The whole own line
  // is replaced, not added to.
  if (m.p.love() > 70 && m.w.chance(0.5f)) m.own_line = event::apprentice_treasured_praise_own;
}

bool clings(const moment& m) { return on_the_brink(m) && m.p.par < 0; }

bool dares_to_speak(const moment& m) {
  // The chance stands last, so it is drawn only for those who meet the other conditions.
  return undeclared_man(m) && m.p.adult() && m.p.love() > 60 && m.w.chance(0.01f);
}

// This only queues the question; nothing about the apprentice changes here.
void declare(moment& m) { m.w.addevent({question::event210, m.p.id}); }

using enum event;

// The limits rise from row to row. The declaration has no lines of its own, so told must be tested
// before it is read.
constexpr rung lessons[] = {
    {0.001f, {apprentice_grew_attached, apprentice_grew_attached_own}, clings, grow_attached},
    {any_draw, dares_to_speak, declare},
    {0.05f, {apprentice_brewed_tea, apprentice_brewed_tea_own}},
    {0.10f, {apprentice_swept_the_snow, apprentice_swept_the_snow_own}},
    {0.15f, {apprentice_asked_for_a_story, apprentice_asked_for_a_story_own}},
    {0.20f, {apprentice_came_along, apprentice_came_along_own}},
    {0.25f, {apprentice_dozed_off, apprentice_dozed_off_own}},
    {0.30f, {sword_lesson, sword_lesson_own}, train},
    {0.35f, {footwork_lesson, footwork_lesson_own}, train},
    {0.40f, {scripture_lesson, scripture_lesson_own}, study},
    {0.45f, {chess_lesson, chess_lesson_own}, teach_patience},
    {0.50f, {calligraphy_lesson, calligraphy_lesson_own}, teach_the_brush},
    {0.55f, {herb_lesson, herb_lesson_own}, teach_patience},
    {0.60f, {zither_lesson, zither_lesson_own}, teach_the_zither},
    {0.65f, {apprentice_tested, apprentice_tested_own}, examine},
    {0.70f, {apprentice_praised, apprentice_praised_own}, praise},
};

}  // namespace

bool apprentice_moment(moment& m, float draw) {
  // The result is false when no row was found and also for coming along; a row without lines, such
  // as the declaration, gives true.
  const rung* row = m.climb(lessons, draw, {5, naming::by_name});
  // Coming along is only the start of an outing.
  return row && !(row->told && row->told->in_chronicle == apprentice_came_along);
}

}  // namespace annals::companion
