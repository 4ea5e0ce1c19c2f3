/*
 * Lets one daily draw decide whether a person's sweetheart brings a gift, an obstacle, an outing
 * or courtship. The public function at the bottom weeds out those who cannot take part, then cuts
 * the draw into four bands, each 3e-4 wide. The helper for a band gets the same draw and compares
 * it with a bound inside that band, so a bound here only makes sense together with the band's
 * edges. A helper that returns false has changed and recorded nothing.
 */
#include <algorithm>

#include "person/events/events.h"

namespace annals::events {
namespace {

// Below, `mood` is the day's one draw: its band says what happens, its place in the band how well.

[[gnu::cold]] bool gives_a_gift(person& p, person& q, float mood, society& s) {
  const auto present = p.give(q, generosity::lavish);
  if (!present) return false;
  // Gifts come at draws below 3e-4, so about one gift in three also wins q's heart.
  if (mood < 1e-4f) q.fallin(p.id);
  s.record({event::sweetheart_gift, p.titled(), q.titled(), *present}, {own(p), own(q), world});
  return true;
}

void leaves_demonic_sweetheart(person& p, person& q, bool gladly, society& s) {
  p.add_feel(gladly ? 30 : -5);
  p.defriend(q.id);
  s.record({gladly ? event::renounced_demonic_sweetheart : event::left_demonic_sweetheart,
            p.titled(), q.titled()},
           {own(p), own(q), world});
}

void carries_off(person& p, person& q, society& s) {
  // Recorded first, while titled still gives the sect and rank that p is about to lose.
  s.record({event::carried_off_sweetheart, p.titled(), q.id}, {world, own(p), own(q)});
  p.turn_demonic();
  p.yang = false;
  s.leaveevent(absence::carried_off, q);
  q.par0 = p.id;
  // Marks q as away and sends the news to those close to q, passing over p.
  q.leavec(p.id);
}

/// Something stands between them: the paths, the bond of teaching, or a marriage.
[[gnu::cold]] bool is_thwarted(person& p, person& q, float mood, society& s) {
  if (!p.demonic() && q.demonic()) {
    // The band begins at 3e-4, so only its first tenth, up to 3.3e-4, is a glad parting.
    leaves_demonic_sweetheart(p, q, mood < 3.3e-4f, s);
  } else if ((p.ma == q.id || q.ma == p.id) && p.fami() != sect::wanderers) {
    p.add_feel(-10);
    s.record(
        {p.ma == q.id ? event::pined_for_master : event::pined_for_apprentice, p.titled(), q.id},
        {own(p), own(q), world});
  } else if (q.par < 0 || q.par == p.id) {
    return false;
  } else if (!p.demonic() && mood < 3.1e-4f && q.level_l() < p.level_l()) {
    // Only the first thirtieth of the band leads here: at 3.05e-4 a p of higher realm abducts q,
    // at 3.2e-4 the same p merely pines.
    carries_off(p, q, s);
  } else {
    p.add_feel(-5);
    s.record({event::pined_for_the_married, p.titled(), q.id}, {world, own(p), own(q)});
  }
  return true;
}

/// How each sect spends a day with a sweetheart, and what the sweetheart has of it.
struct outing {
  sect fami;
  event told;
  void (*treat)(person&) = nullptr;
};

constexpr outing outings[] = {
    {sect::wanderers, event::wanderer_date},
    {sect::forge, event::forge_date},
    {sect::healers, event::healer_date, [](person& q) { q.set_atk(q.atkmax); }},
    {sect::stargazers, event::stargazer_date, [](person& q) { q.add_feel(1); }},
    {sect::swords, event::sword_date},
    {sect::talismans, event::talisman_date, [](person& q) { count_up(q.dans[pill::talisman]); }},
    {sect::beasts, event::beast_date, [](person& q) { q.set_exp(q.exp() + 100); }},
    {sect::houses, event::house_date},
    {sect::demonic, event::demonic_date},
};

bool spoken_for_by_another(const person& q, const person& suitor, const society& s) {
  const bool taken = q.par != nobody || (s.ismale(q.id) && q.love() >= 70);
  // Being married to the suitor is no obstacle, and the fickle are never spoken for.
  return taken && q.par != suitor.id && !q.has(trait::fickle);
}

/// Wanderers do not marry; where love is returned they meditate together all the same.
void shares_yang(person& p, person& q, society& s) {
  if (p.fami() != sect::wanderers && q.fami() != sect::wanderers) return;
  if (!p.frs.contains(q.id) || !q.frs.contains(p.id)) return;
  for (person* giver : {&p, &q}) {
    // The return below ends the loop, so one outing spends at most one reserve, and p's goes
    // before q's.
    if (!s.ismale(giver->id) || !giver->yang) continue;
    giver->yang = false;
    return giver->addhistory({event::yang_shared_own});
  }
}

[[gnu::cold]] bool asks_out(person& p, person& q, float mood, society& s) {
  if (q.ens.contains(p.id)) return false;
  // Even one who is spoken for agrees one time in five.
  if (spoken_for_by_another(q, p, s) && s.chance(0.8f)) {
    s.record({event::date_declined, q.titled(), p.titled()}, {world, own(p), own(q)});
    return true;
  }
  const outing* date = std::ranges::find(outings, p.fami(), &outing::fami);
  // A sect without a row above has no outing.
  if (date == std::end(outings)) return false;
  if (date->treat) date->treat(q);
  if (mood < 6.3e-4f) q.fallin(p.id);
  s.record({date->told, p.titled(), q.id}, {world, own(p), own(q)});
  shares_yang(p, q, s);
  return true;
}

}  // namespace

/// A day with one of the person's sweethearts, who need not return the feeling.
bool sweethearts(person& p, society& s) {
  if (p.frs.empty() || !p.adult() || p.has(flag::unfeeling)) return false;
  const float mood = s.roll();
  const int id = s.pick_from(p.frs);
  if (!s.checklive(id) || id == s.act()) return false;
  if (!s.persons.peek(id).adult()) return true;
  if (mood >= 0.0012f) return false;

  // Fetched as mutable only now, because that marks the person as changed and so due for saving;
  // the checks above only peek.
  person& q = s.persons[id];
  if (mood < 3e-4f) return gives_a_gift(p, q, mood, s);
  if (mood < 6e-4f) return is_thwarted(p, q, mood, s);
  if (mood < 9e-4f) return asks_out(p, q, mood, s);
  return courtship(p, q, s);
}

}  // namespace annals::events
