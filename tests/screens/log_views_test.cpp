#include "support/game_fixture.h"

namespace annals {
namespace {

struct logs : game_fixture {
  logs() { begin_paused(); }

  static std::string years(int first, int last) {
    return platform::cat(first, dns::af["date1"], "-", last, dns::af["date1"]);
  }
  std::size_t lines(const std::string& view) {
    return at(view + "/rect/content").children().size();
  }
  std::string turn(const std::string& view, const char* button) {
    click(view + "/" + button);
    return text(view + "/pagetext");
  }
  void write(int year, int count, const entry& what) {
    w().ints.set(key::year, year);
    for (int n = 0; n < count; ++n) w().chronicle.historylistall.push_back(0, year, what);
  }
};

TEST_F(logs, the_world_log_holds_two_years_to_a_page_and_wraps_around) {
  for (int year = 3; year <= 7; ++year) write(year, year, {event::life_began});
  click("rrect/logbt");
  EXPECT_EQ(text("log/pagetext"), years(6, 7));
  EXPECT_EQ(lines("log"), 6u + 7u);
  EXPECT_EQ(turn("log", "nextbt"), years(0, 1));
  EXPECT_EQ(turn("log", "prebt"), years(6, 7));
  EXPECT_EQ(turn("log", "prebt"), years(4, 5));
  EXPECT_EQ(lines("log"), 4u + 5u);
}

TEST_F(logs, her_story_leaves_out_what_concerns_only_others) {
  ASSERT_TRUE(dns::npclog(event::wound_healed));
  write(2, 3, {event::wound_healed, meet().titled()});
  write(2, 1, {event::life_began});
  click("lrect/content/face");
  EXPECT_EQ(lines("log"), 1u);
  click("backbt/bt0");
  click("rrect/logbt");
  EXPECT_EQ(lines("log"), 4u);
}

TEST_F(logs, a_long_page_grows_by_a_batch_at_each_arrival_at_its_end) {
  write(2, 100, {event::life_began});
  click("rrect/logbt");
  for (const std::size_t expected : {40, 80, 100, 100}) {
    robot().step(3);
    EXPECT_EQ(lines("log"), expected);
    robot().wheel(at("log/rect"), 100);
  }
  turn("log", "nextbt");
  turn("log", "nextbt");
  robot().step(3);
  EXPECT_EQ(lines("log"), 40u);
}

TEST_F(logs, a_history_pages_between_its_first_and_its_last_record) {
  person& p = meet();
  p.history.clear();
  g->game.view().showinfo(p.id);
  click("info/content/historybt");
  EXPECT_THAT(text("infolog/rect/content/infoevent0/text1"),
              testing::HasSubstr(dns::af["noevent"]));
  EXPECT_FALSE(at("infolog/nextbt").interactable());
  click("infobackbt/bt0");

  for (const int year : {25, 60, 79}) p.history.push_back(p.id, year, {event::life_began});
  click("info/content/historybt");
  EXPECT_EQ(text("infolog/pagetext"), years(60, 79));
  EXPECT_EQ(lines("infolog"), 2u);
  EXPECT_EQ(turn("infolog", "nextbt"), years(20, 39));
  EXPECT_EQ(turn("infolog", "prebt"), years(60, 79));
  EXPECT_EQ(turn("infolog", "prebt"), years(40, 59));
  EXPECT_THAT(text("infolog/rect/content/infoevent0/text1"),
              testing::HasSubstr(dns::af["noevent"]));
}

TEST_F(logs, a_history_pages_by_the_records_that_give_lines_and_not_those_too_short_for_one) {
  // A save may keep such records at either end: they give no line and have no page.
  person& p = meet();
  p.history.clear();
  p.history.push_back(std::vector{p.id});
  for (const int year : {25, 60, 79}) p.history.push_back(p.id, year, {event::life_began});
  p.history.push_back(std::vector{p.id, 90});
  p.history.push_back(std::vector{p.id});
  g->game.view().showinfo(p.id);
  click("info/content/historybt");
  EXPECT_EQ(text("infolog/pagetext"), years(60, 79));
  EXPECT_EQ(lines("infolog"), 2u);
  EXPECT_EQ(turn("infolog", "nextbt"), years(20, 39));
  EXPECT_EQ(turn("infolog", "prebt"), years(60, 79));
  EXPECT_EQ(turn("infolog", "prebt"), years(40, 59));
  EXPECT_EQ(turn("infolog", "prebt"), years(20, 39));
  EXPECT_EQ(turn("infolog", "prebt"), years(60, 79));
}

TEST_F(logs, a_history_of_years_that_no_world_reaches_pages_from_the_first_year_to_the_last) {
  person& p = meet();
  p.history.clear();
  for (const int year : {INT_MIN, 30, INT_MAX})
    p.history.push_back(p.id, year, {event::life_began});
  g->game.view().showinfo(p.id);
  click("info/content/historybt");
  const int last_page = largest_stored_int / 20 * 20;
  EXPECT_EQ(text("infolog/pagetext"), years(last_page, last_page + 19));
  EXPECT_EQ(lines("infolog"), 1u);
  EXPECT_EQ(turn("infolog", "nextbt"), years(0, 19));
  EXPECT_EQ(lines("infolog"), 1u);
  EXPECT_EQ(turn("infolog", "prebt"), years(last_page, last_page + 19));
}

}  // namespace
}  // namespace annals
