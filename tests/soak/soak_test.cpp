#include <gtest/gtest.h>

#include "autoplay/playthrough.h"
#include "history/history.h"
#include "platform/core/log.h"
#include "startup/saves/checksum.h"
#include "startup/saves/plausibility.h"
#include "tables/dns.h"
#include "tables/lists.h"
#include "tables/texts.h"
#include "world/faces.h"

namespace annals {
namespace {

/// A crowded world, played at random.
struct played_world {
  explicit played_world(std::uint64_t seed) : dice(seed), player(w, seed) {
    dns::init(dns::english);
    begin_life(w);
    fill_world(w, 130);
  }

  void play(int years) { play_days(w, player, years * 365); }

  platform::random_source dice;
  simulation w{dice};
  random_player player;
};

void expect_sound_relations(const simulation& w, const person& p) {
  const auto known = [&w](int id) { return w.persons.contains(id); };
  for (const int id : {p.fa, p.mo, p.en0, p.par0}) EXPECT_TRUE(known(id) || id == nobody);
  for (const int id : {p.ma, p.par}) EXPECT_TRUE(known(id) || id == nobody || id == the_player);
  for (const id_set* set : {&p.cds, &p.apps, &p.frs, &p.frs1, &p.refrs}) {
    EXPECT_TRUE(std::ranges::all_of(*set, known));
  }
  for (const int id : p.ens) EXPECT_TRUE(known(id) || id == the_player);
}

void expect_values_in_range(const person& p) {
  EXPECT_TRUE(dns::is_level(p.standing()));
  for (const float percent : {p.love(), p.lust(), p.lvups}) {
    EXPECT_TRUE(percent >= 0 && percent <= 100);
  }
  EXPECT_GE(std::ranges::min(p.dans), 0);
  EXPECT_GE(std::ranges::min(p.gs), 0);
  EXPECT_GE(std::ranges::min(p.rs), 0);
  EXPECT_FALSE(p.live() && p.leave() && p.evtime < 1) << "away for ever";
}

/// Play draws each part of a face from those that the atlas of its sex holds.
void expect_parts_in_their_atlas(const facerecord& face) {
  const sex_code sex = face.sex;
  const std::pair<int, int> parts[] = {
      {face.body, dns::c_bodyn[sex]},
      {static_cast<int>(face.ear), static_cast<int>(ear_shape::hare)},
      {face.brow, dns::c_brown[sex]},
      {face.eye, dns::c_eyen[sex]},
      {face.mouth, dns::c_moun[sex]},
      {face.back_hair, dns::c_bhairn[sex]},
      {face.front_hair, dns::c_fhairn[sex]},
      {face.cloth, std::max(dns::c_clothn[sex], rare_wanderer_robe)}};
  for (const auto& [part, last] : parts) {
    EXPECT_TRUE(part >= 0 && part <= last) << part << " of " << last;
  }
}

void expect_sound(const simulation& w) {
  for (int id = 0; id < w.persons.size(); ++id) {
    SCOPED_TRACE(platform::cat("person ", id));
    EXPECT_EQ(w.persons[id].id, id);
    EXPECT_TRUE(w.personsface.contains(id));
    expect_sound_relations(w, w.persons[id]);
    expect_values_in_range(w.persons[id]);
    EXPECT_NO_THROW(plausible::check_face(w.personsface[id]));
    expect_parts_in_their_atlas(w.personsface[id]);
  }
  EXPECT_NO_THROW(plausible::check_persons(w.persons));
  EXPECT_NO_THROW(plausible::check_ints(w.ints));
  EXPECT_NO_THROW(plausible::check_floats(w.floats));
  EXPECT_TRUE(dns::is_level(w.player.standing()));
  EXPECT_TRUE(w.act() < 0 || w.persons[w.act()].live());
  for (const historyrecord record : w.chronicle.historylistall) {
    ASSERT_TRUE(history::re(record, w)) << list_to_json(record);
  }
}

TEST(soak, a_long_life_and_the_next_stay_sound_and_swallow_no_error) {
  const int errors_before = platform::swallowed_errors();
  played_world game(3);
  game.play(120);
  expect_sound(game.w);
  EXPECT_GT(game.w.chronicle.historylistall.size(), 2000);

  begin_life(game.w);
  game.play(40);
  expect_sound(game.w);
  EXPECT_EQ(platform::swallowed_errors(), errors_before);
}

TEST(soak, a_seed_gives_one_history) {
  const auto history_of = [](std::uint64_t seed) {
    played_world game(seed);
    game.play(10);
    return checksum(game.w);
  };
  EXPECT_EQ(history_of(1), history_of(1));
  EXPECT_NE(history_of(1), history_of(2));
}

}  // namespace
}  // namespace annals
