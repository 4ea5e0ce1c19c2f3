/*
 * Passes an office on when its holder gives it up, and marks those who take the greatest ones. The
 * heir first hands on the office it already holds, so one vacancy can run down a chain of people.
 * Every heir found or created joins the same sect, and the old holder's job is left for the caller
 * to change.
 */
#include <optional>
#include <ranges>

#include "person/society.h"
#include "tables/dns.h"

namespace annals {
namespace {

/// The three greatest offices may change whoever takes them.
struct office_mark {
  sect fami;
  rank job;
  trait gained;
  event told;
  hsv hair, skin;
  // Empty keeps the eye colour the heir already has.
  std::optional<hsv> eyes;
};

constexpr office_mark office_marks[] = {
    {sect::swords, rank::paragon, trait::sword_paragon, event::became_sword_saint, dns::white,
     dns::fair_skin},
    {sect::monks, rank::paragon, trait::monk_paragon, event::became_holy_monk, dns::black,
     dns::pale_skin},
    {sect::demonic, rank::leader, trait::demon_sovereign, event::became_demon_lord, dns::black,
     dns::pale_skin, dns::crimson},
};

void leave_mark(const office_mark& mark, person& heir, society& s) {
  heir.addtag(mark.gained);
  facerecord face = s.personsface[heir.id];
  face.hair_color = mark.hair;
  face.skin_color = mark.skin;
  face.eye_color = mark.eyes.value_or(face.eye_color);
  s.personsface.savenewface(face);
  s.record({mark.told, heir.id}, {own(heir), world});
}

}  // namespace

/// Children come before apprentices, and those before the rest of the sect.
person& person::successor(int excluded) {
  const auto strongest = [this](auto&& candidates, int passed_over) {
    int best = nobody;
    for (const int candidate : candidates) {
      const person& p = home_.persons.peek(candidate);
      if (p.fami_ != fami_ || p.level_l_ < senior_realm || p.job >= job) continue;
      if (candidate == passed_over || !home_.checklive(candidate)) continue;
      // The comparison is strict, so among equals the earlier candidate stays.
      if (best == nobody || home_.checklevel(candidate, best)) best = candidate;
    }
    return best;
  };
  int heir = strongest(cds, nobody);
  if (heir == nobody) heir = strongest(apps, nobody);
  if (heir == nobody) heir = strongest(std::views::iota(0, home_.persons.size()), excluded);
  if (heir != nobody) return home_.persons[heir];
  return home_.creatperson({.sex = home_.random_sex(), .fami = fami_, .realm = senior_realm});
}

void person::changejob(int excluded) {
  if (job < rank::elder) return;
  person& heir = successor(excluded);
  // This has to come before the heir's job is overwritten, because it hands on the old one.
  // Candidates must rank below the office, so the chain descends and stops below elder.
  heir.changejob(id);
  heir.job = job;
  home_.record({event::office_inherited, fami_, heir.id, id, job}, {world, own(heir), own(*this)});
  for (const office_mark& mark : office_marks) {
    if (mark.fami == fami_ && mark.job == job && home_.chance(0.5f)) leave_mark(mark, heir, home_);
  }
}

void person::turn_demonic() {
  // The office goes first, while fami_ still names the old sect in which successor searches.
  changejob(nobody);
  set_fami(sect::demonic);
  job = rank::member;
  addtag(trait::demonic_arts);
}

}  // namespace annals
