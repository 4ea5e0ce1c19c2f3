#include "support/game_fixture.h"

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
    w().ints.set(key, 0);
    press(cat(name, "/lbt"));
    EXPECT_EQ(w().ints[key], last) << name;
    const auto before = preview();
    press(cat(name, "/rbt"));
    EXPECT_EQ(w().ints[key], 0) << name;
    EXPECT_TRUE(preview() != before) << name;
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
