#include "screens/widgets.h"

#include "support/game_fixture.h"

namespace annals {
namespace {

struct widgets : game_fixture {
  widgets() { launch(); }
};

TEST_F(widgets, numbers_change_their_unit_at_ten_thousand) {
  EXPECT_EQ(shownum(9999), "9999");
  EXPECT_EQ(shownum(12345), "1.23万");
  EXPECT_EQ(shownumf(9999.9f), "9999.90");
  EXPECT_EQ(shownumf(10000), "1.00万");
}

TEST_F(widgets, numerals_skip_their_zeros) {
  EXPECT_EQ(renum(2305), "二千三百五");
  EXPECT_EQ(renum(1010), "一千一十");
  EXPECT_EQ(renum(0), "");
  EXPECT_EQ(renum(-12), "");
}

TEST_F(widgets, a_value_label_follows_its_key_until_it_is_destroyed) {
  const node label = at("rrect").add("text0");
  g->window.tasks().start(showfloatstoint(label, w().floats, key::exp));
  EXPECT_EQ(label.text(), "0");
  w().floats.set(key::exp, 9999.9f);
  robot().step();
  EXPECT_EQ(label.text(), "9999");
  label.destroy();
  w().floats.set(key::exp, 1);
  robot().step();
}

TEST_F(widgets, the_load_test_stops_at_a_thousand_copies) {
  const node list = at("rrect").add("event1", "Text1");
  at("rrect").show();
  g->window.tasks().start(cfile(at("rrect")));
  robot().step(1010);
  const std::vector<node> copies = list.children();
  ASSERT_EQ(copies.size(), 1000u);
  EXPECT_EQ(std::ranges::count_if(copies, [](const node& one) { return one.find("b0").shown(); }),
            2);
}

TEST_F(widgets, a_delayed_action_runs_after_its_wait) {
  action_table actions;
  std::string heard;
  actions.bind_reply("hear", [&](const std::string& reply) { heard = reply; });
  g->window.tasks().start(waittime0(0.5f, actions, {"hear", "late"}, at("rrect")));
  robot().wait(0.4);
  EXPECT_EQ(heard, "");
  robot().wait(0.2);
  EXPECT_EQ(heard, "late");
}

}  // namespace
}  // namespace annals
