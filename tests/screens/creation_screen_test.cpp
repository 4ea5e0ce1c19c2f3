/*
 * Drives the creation of a character by clicks and compares the values in the world, the labels
 * and the preview picture. The fixture launches the game and picks English, which leads to the
 * controls below startgame/content. Values are often set directly in the world first, and the
 * press that follows works from them. The rebirth test also goes through a whole cycle of saving,
 * loading and restarting for each of its rows.
 */
#include <filesystem>

#include "screens/portrait.h"
#include "support/game_fixture.h"
#include "world/faces.h"

namespace annals {
namespace {

using platform::cat;

struct creation : game_fixture {
  creation() {
    launch();
    click(cat("canvas3/lanchoose/bt", dns::english));
  }

  node control(std::string_view path) { return at("startgame/content").find(path); }
  void press(std::string_view path) { robot().click(control(path)); }
  auto preview() { return control("face").shown_picture().pixels; }
};

TEST_F(creation, every_arrow_wraps_around_and_changes_the_preview) {
  const std::tuple<const char*, int_key, int> rows[] = {
      {"face0", key::body, 3},        {"face1", key::skin_color, 7}, {"face2", key::eye, 12},
      {"face3", key::eye_color, 8},   {"face4", key::brow, 7},       {"face5", key::mouth, 14},
      {"face6", key::front_hair, 24}, {"face8", key::back_hair, 18}};
  for (const auto& [name, key, last] : rows) {
    // Zero is the low end, so the left arrow must land on `last` and the right arrow must come
    // back from there: eyes go from 0 to 12 and then to 0. The picture is taken between the two
    // presses, so it is the last look that gets compared with the first.
    w().ints.set(key, 0);
    press(cat(name, "/lbt"));
    EXPECT_EQ(w().ints[key], last) << name;
    const auto before = preview();
    press(cat(name, "/rbt"));
    EXPECT_EQ(w().ints[key], 0) << name;
    EXPECT_TRUE(preview() != before) << name;
  }
}

TEST_F(creation, a_rebirth_draws_and_steps_her_saved_looks_past_the_range_of_the_arrows) {
  struct look {
    const char* row;
    const int_key& key;
    int facerecord::*part;
    int saved;
    int drawn;  ///< What the portrait draws: the hair that the atlas lacks falls back to the first.
    // A left step wraps only below 0 and a right step only past the last look. Back hair ends at
    // 18, yet 40 steps left to 39, and right to 0. Eyes end at 12, so -13 steps left to 12 but
    // right to -12.
    int after_left, after_right;
  };
  const look looks[] = {
      {"face8", key::back_hair, &facerecord::back_hair, 40, 0, 39, 0},
      {"face2", key::eye, &facerecord::eye, 13, 13, 12, 0},
      {"face0", key::body, &facerecord::body, 4, 4, 3, 0},
      {"face6", key::front_hair, &facerecord::front_hair, 30, 0, 29, 0},
      {"face8", key::back_hair, &facerecord::back_hair, -1, 0, 18, 0},
      {"face2", key::eye, &facerecord::eye, -13, -13, 12, -12},
  };
  portrait_painter painter;
  // Takes the other parts of the face from the world as it is at the time of the call, so it has
  // to be called after the load or the restart that it is compared with.
  const auto as_drawn = [&](const look& each) {
    facerecord face = player_face(w());
    face.*each.part = each.drawn;
    return painter.paint({face});
  };
  // Each pass needs a life under way to save. This begins the first one, and the last line of the
  // loop begins the one for the next row.
  g->confirm_creation("Lian");
  for (const look& each : looks) {
    SCOPED_TRACE(cat(each.row, " ", each.saved));
    w().ints.set(each.key, each.saved);
    g->game.life().saves().qsavegame();
    // From here until load_paused there is no game to ask, and the files can be changed without it
    // writing over them.
    g.reset();
    // In every generation, so that no older one can be loaded in its stead.
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
      const std::string name = file.path().filename().string();
      // The iterator may or may not come upon the copies made in this loop, so backups are passed
      // over by name. A file "x.sa" has the stem "x" and is copied to "x_backup.sa" and
      // "x_backup1.sa".
      if (!name.ends_with(".sa") || name.find("_backup") != std::string::npos) continue;
      const std::string stem = name.substr(0, name.size() - 3);
      for (const char* older : {"_backup.sa", "_backup1.sa"}) {
        std::filesystem::copy_file(file.path(), folder.path / (stem + older),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }

    load_paused();
    ASSERT_EQ(w().ints[each.key], each.saved);
    robot().step(30);
    EXPECT_EQ(at("lrect/content/face/Image").shown_picture(), as_drawn(each));

    click("sysbt/bt2");
    click("config/content/restartbt");
    click("yesorno/Image/yesbt");
    robot().step(3);
    ASSERT_EQ(w().ints[each.key], each.saved);
    EXPECT_EQ(control(cat(each.row, "/Text")).text(), cat(each.saved));
    EXPECT_EQ(control("face").shown_picture(), as_drawn(each));
    press(cat(each.row, "/lbt"));
    EXPECT_EQ(w().ints[each.key], each.after_left);
    // The left arrow has moved the value, and the right one is to start from the saved look as
    // well.
    w().ints.set(each.key, each.saved);
    press(cat(each.row, "/rbt"));
    EXPECT_EQ(w().ints[each.key], each.after_right);
    g->confirm_creation("Lian");
  }
}

TEST_F(creation, the_sliders_tint_her_hair) {
  for (const auto& [name, key] :
       {std::pair{"face7", key::hhue}, {"face9", key::hsat}, {"face10", key::hval}}) {
    const node slider = control(name).find("Slider");
    const int old = w().ints[key];
    const auto before = preview();
    EXPECT_EQ(slider.value(), old) << name;
    robot().press(slider, 0.3f);
    robot().release();
    // The world keeps whole numbers, so the fraction of the slider is cut off: 118.6 would be
    // stored as 118.
    EXPECT_EQ(w().ints[key], static_cast<int>(slider.value())) << name;
    EXPECT_TRUE(preview() != before) << name;
  }
}

TEST_F(creation, the_birthday_is_always_a_day_of_the_calendar) {
  struct row {
    int month, day;
    const char* button;
    std::string after;
  };
  // A change of month pulls the day back to the end of a shorter month, so 1/31 becomes 2/28. A
  // change of day wraps to 1 after the last day, which in February is the 28th.
  const row rows[] = {
      {12, 31, "text2/mbt", "1/31"},
      {1, 31, "text2/mbt", "2/28"},
      {2, 28, "text2/dbt", "2/1"},
      {4, 29, "text2/dbt", "4/30"},
      {12, 31, "text2/dbt", "12/1"},
      // What the game never writes still steps as the arrows say.
      {2, 30, "text2/dbt", "2/1"},
      {13, 5, "text2/mbt", "1/5"},
  };
  for (const auto& [month, day, button, after] : rows) {
    w().ints.set(key::birm, month);
    w().ints.set(key::bird, day);
    press(button);
    EXPECT_EQ(control("text2/mbt/Text").text() + "/" + control("text2/dbt/Text").text(), after)
        << month << "/" << day << " " << button;
  }
}

TEST_F(creation, the_offered_name_fits_and_an_empty_one_is_refused) {
  const std::string offered = control("input0/InputField").text();
  control("input0/InputField").set_text("");
  press("enterbt");
  EXPECT_EQ(take_tip(), dns::af["noname1"]);
  // The name is taken over unchanged, so an offered name that was too long would show up as a
  // difference in the next line.
  g->confirm_creation(offered);
  EXPECT_EQ(text("lrect/content/face/Text"), offered);
  EXPECT_TRUE(preview().empty());
}

TEST_F(creation, a_name_pasted_with_the_end_of_its_line_begins_a_life) {
  robot().type(control("input0/InputField"), "苏晚\n");
  press("enterbt");
  EXPECT_EQ(take_tip(), "");
  EXPECT_FALSE(shown("startgame"));
  EXPECT_EQ(text("lrect/content/face/Text"), "苏晚");
}

}  // namespace
}  // namespace annals
