#include <functional>

#include "support/saved_world.h"

namespace annals {
namespace {

using ::testing::_;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using loaded = std::optional<std::string>;

struct crash : ::testing::Test {
  captured_log log;
  three_generations saved;
  platform::random_source luck{1};

  /// All that the next start might find: after a kill, and after power cuts of several kinds.
  std::set<disk_image> aftermaths(const platform::memory_files& disk) {
    std::set<disk_image> images{disk.all()};
    for (const float names : {0.0f, 0.5f, 1.0f}) {
      for (const float data : {0.0f, 0.5f}) images.insert(disk.after_power_cut(names, data, luck));
    }
    for (const char* name : {"ints_key.sa", "log_value.sa"}) images.insert(disk.after_losing(name));
    return images;
  }

  void expect_either(const platform::memory_files& disk, const loaded& one, const loaded& other) {
    for (const disk_image& image : aftermaths(disk)) {
      EXPECT_THAT(state_in(image), AnyOf(one, other));
    }
  }

  using step = std::function<void(saved_world&)>;
  using verdict = std::function<void(saved_world&, bool succeeded)>;

  /// Runs `work` again and again, with `failures` operations failing from each in turn.
  void at_each_operation(const disk_image& image, int failures, const step& prepare,
                         const step& work, const verdict& judge) {
    for (int good = 0; !HasFailure(); ++good) {
      SCOPED_TRACE(platform::cat("after ", good, " operations"));
      saved_world game(image);
      prepare(game);
      game.disk.fail_after(good, failures);
      const bool succeeded = platform::swallow("the work", [&] { work(game); });
      const bool disturbed = game.disk.has_failed();
      game.disk.heal();
      judge(game, succeeded);
      if (disturbed) continue;
      EXPECT_TRUE(succeeded);
      EXPECT_GT(good, 16);
      return;
    }
  }

  /// The next save succeeds, survives a power cut, and holds each record once.
  void expect_recovery(saved_world& game) {
    game.move_on();
    const std::string now = game.save();
    EXPECT_EQ(state_in(game.disk.after_power_cut(0, 0, luck)), now);
  }

  static constexpr int one = 1, all_further = INT_MAX;
  const step resume = [](saved_world& game) { game.saves.load(), game.move_on(); };
  const step save = [](saved_world& game) { game.save(); };
};

TEST_F(crash, a_save_that_is_cut_off_leaves_the_last_state_or_the_new_one) {
  at_each_operation(saved.image, all_further, resume, save, [&](saved_world& game, bool succeeded) {
    expect_either(game.disk, succeeded ? game.state() : saved.newest, game.state());
    expect_recovery(game);
  });
}

TEST_F(crash, a_save_that_fails_puts_the_last_one_back_and_keeps_its_records_pending) {
  at_each_operation(saved.image, one, resume, save, [&](saved_world& game, bool succeeded) {
    if (!succeeded) {
      EXPECT_EQ(generation_in(game.disk.all(), generation::current),
                generation_in(saved.image, generation::current));
      EXPECT_EQ(game.w.chronicle.savehistory.size(), 1);
    }
    const std::string expected = succeeded ? game.state() : saved.newest;
    expect_either(game.disk, expected, expected);
    expect_recovery(game);
  });
}

TEST_F(crash, a_save_after_one_that_could_not_be_undone_keeps_the_backup) {
  const step fail_badly = [&](saved_world& game) {
    resume(game);
    game.disk.fail_on("persons_value.sa");
    EXPECT_FALSE(game.try_save());
    game.disk.heal();
    EXPECT_FALSE(game.disk.exists("ints_key.sa"));
  };
  at_each_operation(saved.image, all_further, fail_badly, save, [&](saved_world& game, bool) {
    expect_either(game.disk, saved.newest, game.state());
  });
}

TEST_F(crash, a_disk_that_fills_up_at_any_point_costs_nothing_that_was_saved) {
  int failures = 0;
  for (std::size_t shortage = 0; shortage < 30000; shortage += 500) {
    saved_world game(saved.image);
    resume(game);
    game.disk.limit_to(game.disk.bytes() + 6000 - shortage);
    const bool succeeded = game.try_save();
    failures += !succeeded;
    EXPECT_EQ(state_in(game.disk.all()), succeeded ? game.state() : saved.newest) << shortage;
    game.disk.heal();
    expect_recovery(game);
  }
  EXPECT_THAT(failures, ::testing::AllOf(::testing::Gt(10), ::testing::Lt(60)));
}

TEST_F(crash, a_new_world_that_is_cut_off_leaves_the_last_life_or_the_new_one) {
  const step load = [](saved_world& game) { game.saves.load(); };
  const step start_anew = [](saved_world& game) {
    platform::swallow("setting aside", [&] { game.saves.set_aside(); });
    make_world(game.w);
    game.save();
  };
  for (const int failures : {one, all_further}) {
    at_each_operation(saved.image, failures, load, start_anew, [&](saved_world& game, bool done) {
      expect_either(game.disk, done ? game.state() : saved.newest, game.state());
      if (failures == one && !done) {
        EXPECT_THAT(generation_in(game.disk.all(), generation::current), ::testing::IsEmpty());
      }
      expect_recovery(game);
    });
  }
}

TEST_F(crash, a_new_life_that_is_cut_off_loses_no_file_of_the_one_that_could_not_be_read) {
  disk_image image = saved.image;
  image["preferences.ini"] = "uuid=" + another_uuid + "\n";
  // Its last save was cut off too, before the mark took its place.
  const std::string mark = file_name(mark_stem, generation::current);
  image[platform::files::draft_of(mark)] = image.at(mark);
  image.erase(mark);
  const step fail_to_load = [](saved_world& game) { EXPECT_FALSE(game.saves.load()); };
  const step start_anew = [](saved_world& game) {
    game.saves.set_aside();
    make_world(game.w);
    game.save();
  };
  const auto expect_all_kept = [&](const disk_image& now) {
    EXPECT_THAT(lost_saves(image, now), IsEmpty());
  };
  for (const int failures : {one, all_further}) {
    at_each_operation(image, failures, fail_to_load, start_anew, [&](auto& game, bool) {
      expect_either(game.disk, std::nullopt, game.state());
      // A file that is moved is at its old name or at its new one, whenever the power goes.
      for (const float names : {0.0f, 1.0f}) {
        expect_all_kept(game.disk.after_power_cut(names, 0, luck));
      }

      saved_world next(game.disk.all());
      if (!next.saves.load()) start_anew(next);
      expect_all_kept(next.disk.all());
      if (failures == all_further) return;
      expect_recovery(game);
      EXPECT_THAT(moved_aside(game.disk.all()), ElementsAre(Pair(_, saves_in(image))));
    });
  }
}

TEST_F(crash, a_settings_save_is_all_or_nothing) {
  for (const char* changed : {"gamespeed", "bk"}) {
    const step change = [&](saved_world& game) {
      game.saves.load();
      game.w.sf.set(setting::savetime, 3);
      game.w.sf.set(int_key(changed), 2);
    };
    const step save_settings = [](saved_world& game) { game.saves.save_settings(); };
    for (const int failures : {one, all_further}) {
      at_each_operation(saved.image, failures, change, save_settings, [&](auto& game, bool done) {
        expect_either(game.disk, done ? game.state() : saved.newest, game.state());
        expect_recovery(game);
      });
    }
  }
}

TEST_F(crash, a_load_that_is_cut_off_loses_nothing) {
  disk_image damaged = saved.image;
  damaged["persons_face.sa"] = "";
  for (const auto& [image, state] :
       {std::pair(saved.image, saved.newest), {damaged, saved.previous}}) {
    at_each_operation(
        image, all_further, [](saved_world&) {}, [](saved_world& game) { game.saves.load(); },
        [&, state = state](saved_world& game, bool) { expect_either(game.disk, state, state); });
  }
}

TEST_F(crash, a_load_that_fails_once_gives_a_whole_state_that_can_be_saved_again) {
  disk_image damaged = saved.image;
  damaged["persons_face.sa"] = "";
  for (const auto& [image, best, next_best] :
       {std::tuple(saved.image, saved.newest, saved.previous),
        {damaged, saved.previous, saved.oldest}}) {
    const auto whole = AnyOf(best, next_best);
    at_each_operation(
        image, one, [](saved_world&) {}, [](saved_world& game) { EXPECT_TRUE(game.saves.load()); },
        [&](saved_world& game, bool) {
          EXPECT_THAT(game.state(), whole);
          expect_either(game.disk, game.state(), game.state());
          expect_recovery(game);
          EXPECT_THAT(generation_in(game.disk.all(), generation::backup)["persons_face"],
                      ::testing::Not(""));
        });
  }
}

}  // namespace
}  // namespace annals
