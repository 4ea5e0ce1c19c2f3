// The counts that play keeps adding to stop where a save still holds them.

#include <functional>

#include "support/world_fixture.h"
#include "tables/counts.h"
#include "world/practice.h"
#include "world/spirits.h"

namespace annals {
namespace {

// One count and the way play adds to it. at_the_bound puts it at its bound and prepares whatever
// grow needs, grow does one more step of play, and count reads the result, from the person or from
// the world.
struct count_case {
  const char* what;
  std::function<void(small_world&, person&)> at_the_bound, grow;
  std::function<int(const small_world&, const person&)> count;
  int bound;
};

// Moves the person's birthday to today's date in the world, so that addday takes this day for a
// birthday. Both the age and the years without a breakthrough grow on it.
void give_a_birthday(small_world& world, person& p) {
  p.birthm = world.w.ints[key::month];
  p.birthd = world.w.ints[key::day];
  p.addday();
}

TEST(counts, that_play_adds_to_stop_at_the_bound_that_a_save_holds) {
  // A row proves something only if grow would really move the count below its bound. If a rule of
  // play gains a new condition, the setup of its row has to meet it, or the row passes without
  // testing anything.
  const count_case cases[] = {
      {"days since they met", [](small_world&, person& p) { p.bday = most_counted; },
       [](small_world&, person& p) { p.addday(); },
       [](const small_world&, const person& p) { return p.bday; }, most_counted},
      {"years of age", [](small_world&, person& p) { p.age = most_counted; }, give_a_birthday,
       [](const small_world&, const person& p) { return p.age; }, most_counted},
      {"years without a breakthrough", [](small_world&, person& p) { p.lvuptime = most_counted; },
       give_a_birthday, [](const small_world&, const person& p) { return p.lvuptime; },
       most_counted},
      {"days of practice",
       [](small_world& world, person& p) {
         // The rest of this setup makes him a partner she can practise with: devoted, with exp1
         // full, and chosen as her activity.
         p.sday = most_counted;
         p.set_ftype(disposition::devoted);
         p.yang = false;
         p.set_exp1(p.exp1max());
         world.w.set_act(p.id);
       },
       [](small_world& world, person& p) { practise_with(world.w, p); },
       [](const small_world&, const person& p) { return p.sday; }, most_counted},
      {"talismans readied", [](small_world&, person& p) { p.set_fu(most_counted); },
       [](small_world&, person& p) { p.set_fu(p.fu() + 1); },
       [](const small_world&, const person& p) { return p.fu(); }, most_counted},
      {"pills taken", [](small_world&, person& p) { p.set_dan(most_pills); },
       [](small_world&, person& p) { p.set_dan(p.dan() + 1); },
       [](const small_world&, const person& p) { return p.dan(); }, most_pills},
      {"gems", [](small_world&, person& p) { p.gs[2] = most_counted; },
       [](small_world&, person& p) {
         p.addgift({gift_kind::gem, 2});
       },
       [](const small_world&, const person& p) { return p.gs[2]; }, most_counted},
      {"her lifespan pills",
       [](small_world& world, person&) {
         world.w.player.set_agedrug(most_pills);
         // useyang_age needs yang to use, so she is given one.
         world.w.player.set_yang(1);
       },
       [](small_world& world, person&) { world.w.player.useyang_age(); },
       [](const small_world& world, const person&) { return world.w.player.agedrug(); },
       most_pills},
      // The map of ints stops what play counts down as well.
      {"lovers still to come",
       [](small_world& world, person& p) {
         // This count goes down, so its bound is the smallest int that the map stores. The
         // predestined flag is what ties the person to it when set_d is called.
         world.w.ints.set(key::prelovers, smallest_stored_int);
         p.addflag(flag::predestined);
       },
       [](small_world&, person& p) { p.set_d(true); },
       [](const small_world& world, const person&) { return world.w.ints[key::prelovers]; },
       smallest_stored_int},
      {"days until the pet has a soul",
       [](small_world& world, person&) {
         // The days are counted for a pet she has, hence the flag.
         world.w.flags.set(key::pet, true);
         world.w.ints.set(key::petd, smallest_stored_int);
       },
       [](small_world& world, person&) { tend_spirits(world.w); },
       [](const small_world& world, const person&) { return world.w.ints[key::petd]; },
       smallest_stored_int},
  };
  for (const auto& [what, at_the_bound, grow, count, bound] : cases) {
    // Names the row in a failure, since the rows share one expectation.
    SCOPED_TRACE(what);
    small_world world;
    person& p = world.add_man();
    // With no events left to chance, grow alone can change the count.
    world.script({});
    at_the_bound(world, p);
    grow(world, p);
    EXPECT_EQ(count(world, p), bound);
  }
}

TEST(counts, stop_at_their_bound_however_much_is_added) {
  // With 4 added, most_counted - 4 lands exactly on the bound and most_counted - 3 would pass it
  // by one and is held. Adding the bound to itself must stop there too. The last row goes past
  // most_pills, because count_up knows only the general bound unless it is given another.
  for (const auto& [count, amount, sum] : {std::tuple{0, 4, 4},
                                           {most_counted - 4, 4, most_counted},
                                           {most_counted - 3, 4, most_counted},
                                           {most_counted, most_counted, most_counted},
                                           {most_pills, 1, most_pills + 1}}) {
    int counted = count;
    count_up(counted, amount);
    EXPECT_EQ(counted, sum) << count << " + " << amount;
  }
  int pills = most_pills;
  // The third argument is the lower bound, and with it the same step from most_pills stays where
  // it is.
  count_up(pills, 1, most_pills);
  EXPECT_EQ(pills, most_pills);
}

}  // namespace
}  // namespace annals
