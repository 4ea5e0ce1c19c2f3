#include <filesystem>
#include <fstream>
#include <map>

#include "startup/saves/record_file.h"
#include "support/game_fixture.h"

namespace annals {
namespace {

using numbers = std::vector<int>;
using page_lines = std::vector<std::vector<std::string>>;

/// What a line of a log says, its names included.
std::string said(const node& line) {
  std::string words;
  for (const node& part : line.children()) {
    words += (part.name() == "namebt0" ? part.find("Text") : part).text();
  }
  return words;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The records of a file of records.
std::vector<numbers> records_in(const std::string& text) {
  std::vector<numbers> records;
  record_file::reader reading(
      [&](std::span<const int> record) { records.emplace_back(record.begin(), record.end()); });
  reading.feed(text);
  reading.finish();
  return records;
}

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

  /// What the lines of each page of the world log say, from the first page to the last. Every page
  /// must fit in one batch.
  page_lines world_log_pages() {
    page_lines pages;
    click("rrect/logbt");
    turn("log", "nextbt");
    for (int page = 0; page <= w().ints[key::year]; page += dns::logpagenum) {
      EXPECT_EQ(text("log/pagetext"), years(page, page + dns::logpagenum - 1));
      std::vector<std::string> lines;
      for (const node& line : at("log/rect/content").children()) lines.push_back(said(line));
      EXPECT_LT(lines.size(), static_cast<std::size_t>(dns::infonum));
      pages.push_back(std::move(lines));
      turn("log", "nextbt");
    }
    click("backbt/bt0");
    return pages;
  }

  /// The files of the world's chronicle in every generation, by their paths, the current one first.
  std::map<std::filesystem::path, std::string> chronicle_files() const {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
      if (file.path().filename().string().starts_with("log_value")) {
        files[file.path()] = read_file(file.path());
      }
    }
    return files;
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

TEST_F(logs, records_that_give_no_line_take_no_room_in_a_batch) {
  // A list too short to scroll asks for no more, so a batch of them would hide the lines after it.
  constexpr int no_such_event = 9998;
  person& p = meet();
  p.history.clear();
  w().ints.set(key::year, 2);
  for (int n = 0; n < dns::infonum; ++n) {
    w().chronicle.historylistall.push_back(std::vector{0, 2, no_such_event});
    p.history.push_back(std::vector{p.id, 2, no_such_event});
  }
  write(2, 3, {event::life_began});
  for (int n = 0; n < 3; ++n) p.history.push_back(p.id, 2, {event::life_began});
  click("rrect/logbt");
  robot().step(3);
  EXPECT_EQ(lines("log"), 3u);
  click("backbt/bt0");
  g->game.view().showinfo(p.id);
  click("info/content/historybt");
  robot().step(3);
  EXPECT_EQ(lines("infolog"), 3u);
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

TEST_F(logs, a_history_pages_by_the_records_that_give_lines_and_not_by_those_that_give_none) {
  // A save may keep such records anywhere: too short for a line, or of an event that has none.
  constexpr int no_such_event = 9998;
  person& p = meet();
  p.history.clear();
  p.history.push_back(std::vector{p.id});
  p.history.push_back(std::vector{p.id, 3, no_such_event});
  for (const int year : {25, 60, 79}) p.history.push_back(p.id, year, {event::life_began});
  p.history.push_back(std::vector{p.id, 45, no_such_event});
  p.history.push_back(std::vector{p.id, 90});
  p.history.push_back(std::vector{p.id, 95, no_such_event});
  p.history.push_back(std::vector{p.id});
  g->game.view().showinfo(p.id);
  click("info/content/historybt");
  EXPECT_EQ(text("infolog/pagetext"), years(60, 79));
  EXPECT_EQ(lines("infolog"), 2u);
  EXPECT_EQ(turn("infolog", "nextbt"), years(20, 39));
  EXPECT_EQ(turn("infolog", "prebt"), years(60, 79));
  EXPECT_EQ(turn("infolog", "prebt"), years(40, 59));
  EXPECT_THAT(text("infolog/rect/content/infoevent0/text1"),
              testing::HasSubstr(dns::af["noevent"]));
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

TEST_F(logs, records_that_no_page_can_show_change_no_page_of_the_world_log) {
  for (int year = 2; year < 42; ++year) {
    w().ints.set(key::year, year);
    for (int n = 0; n < year % 5 + 1; ++n) w().addhistory({event::life_began});
  }
  // Twice, so that the backup holds them too.
  for (int save = 0; save < 2; ++save) g->game.life().saves().qsavegame();
  g.reset();
  const auto saved = chronicle_files();
  const int in_file = static_cast<int>(records_in(saved.begin()->second).size());
  // A catch-up adds records behind those of the file.
  constexpr std::chrono::seconds away(90);
  load_paused(away);
  const int loaded = w().chronicle.historylistall.size();
  ASSERT_GT(loaded, in_file);
  const page_lines expected = world_log_pages();
  g.reset();

  // Records that name a year but no event, one that names nothing, one of an event that has no
  // line, and events of years that the world has not reached, or never will.
  const auto began = static_cast<int>(event::life_began);
  constexpr int no_such_event = 9998;
  const std::vector<numbers> untold{{0, 2},  {0},           {0, 923, began}, {0, 30, no_such_event},
                                    {0, 30}, {0, -3, began}};
  const int untold_count = static_cast<int>(untold.size());
  // Where the search first looks, once they are loaded and the days away are caught up, is the
  // one in their middle.
  const int middle = (loaded + untold_count) / 2 - untold_count / 2;
  for (const int place : {0, middle, in_file}) {
    SCOPED_TRACE(place);
    std::vector<numbers> records = records_in(saved.begin()->second);
    records.insert(records.begin() + place, untold.begin(), untold.end());
    std::string changed;
    for (const numbers& record : records) record_file::write(changed, record);
    for (const auto& file : saved) std::ofstream(file.first, std::ios::binary) << changed;
    load_paused(away);
    const record_list& chronicle = w().chronicle.historylistall;
    ASSERT_EQ(chronicle.size(), loaded + untold_count);
    if (place == middle) {
      EXPECT_TRUE(std::ranges::equal(chronicle[chronicle.size() / 2], untold[untold_count / 2]));
    }
    EXPECT_EQ(world_log_pages(), expected);
    g.reset();
  }
}

}  // namespace
}  // namespace annals
