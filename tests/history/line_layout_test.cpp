/*
 * Checks how lay_out breaks spans of text and names into rows, with a ruler of fixed widths so
 * that positions can be worked out by hand. Where only the breaks matter, a case goes through
 * rows, which calls lay and folds the boxes into one string for each row. One sweep tries many
 * joints of text, name and closing marks against general rules instead of expected rows.
 */
#include "history/line_layout.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/core/markup.h"
#include "platform/core/text.h"

namespace annals {
namespace {

using testing::ElementsAre;

/// A Latin letter is 10 wide and any other character 30.
float ruler(std::string_view plain) {
  float width = 0;
  // A UTF-8 lead byte counts for the whole character and the continuation bytes 0x80 to 0xbf for
  // nothing, so 青 with its three bytes measures 30 and not 90.
  for (const unsigned char byte : plain) width += byte < 0x80 ? 10 : byte >= 0xc0 ? 30 : 0;
  return width;
}

/// A row of this width has room for 200.
line_layout lay(const std::vector<line_span>& spans) { return lay_out(spans, 224, ruler); }

/// Each row as one text, with its names in brackets.
std::vector<std::string> rows(const std::vector<line_span>& spans) {
  std::vector<std::string> texts;
  for (const line_box& box : lay(spans).boxes) {
    // The division drops the top margin: y 8 gives row 0 and y 48 gives row 1. Boxes must come
    // from top to bottom, since a box of a higher row would shrink the list and lose the rows
    // below it.
    texts.resize(static_cast<std::size_t>(box.y / line_layout::row_height) + 1);
    texts.back() += box.person ? "[" + box.text + "]" : box.text;
  }
  return texts;
}

TEST(line_layout, places_a_name_right_after_the_text_before_it) {
  // The name starts at 68, the margin of 8 plus two characters of 30. The text's box is 200 wide
  // for its 60, so a box's width does not tell where its text ends.
  const line_layout line = lay({{"遇见"}, {"李青★", 7}});
  EXPECT_THAT(line.boxes,
              ElementsAre(line_box{"遇见", {}, 8, 8, 200}, line_box{"李青★", 7, 68, 8, 96}));
  EXPECT_EQ(line.height, 64);
  EXPECT_EQ(lay({}).height, 24);
}

TEST(line_layout, ends_a_chinese_row_after_the_character_that_fills_it) {
  EXPECT_THAT(rows({{"一二三四五六七八"}}), ElementsAre("一二三四五六", "七八"));
  EXPECT_THAT(rows({{"一二三四五六"}, {"李青", 1}}), ElementsAre("一二三四五六", "[李青]"));
  // A row that is just filled opens no empty row after it.
  EXPECT_EQ(lay({{"一二三四五六"}}).height, 64);
  EXPECT_THAT(rows({{"一二三四五"}, {"欧阳青", 1}, {"来"}}),
              ElementsAre("一二三四五[欧]", "[阳青]来"));
  // Five characters and two digits come to 170, and the row ends there although the 3 would still
  // fit into 200.
  EXPECT_THAT(rows({{"一二三四五12345年"}}), ElementsAre("一二三四五12", "345年"));
}

TEST(line_layout, hangs_one_closing_mark_that_would_begin_a_row_and_takes_a_longer_run_down) {
  // A run of two or more marks pulls the character or the whole name before it down instead of
  // hanging. The run is counted across the border of two spans, as with ？ and ”, and through a
  // colour tag.
  const struct {
    std::vector<line_span> spans;
    std::vector<std::string> rows;
  } cases[] = {
      {{{"一二三四五六，七八"}}, {"一二三四五六，", "七八"}},
      {{{"一二三四五六。」七"}}, {"一二三四五", "六。」七"}},
      {{{"一二三四五六”七"}}, {"一二三四五六”", "七"}},
      {{{"一二三四五六！）七"}}, {"一二三四五", "六！）七"}},
      {{{"一二三四五六,七"}}, {"一二三四五六,", "七"}},
      {{{"一二三四"}, {"李青", 1}, {"，来了"}}, {"一二三四[李青]，", "来了"}},
      {{{"一二三四"}, {"李青", 1}, {"：、来"}}, {"一二三四", "[李青]：、来"}},
      {{{"一二三四五六"}, {"；七"}}, {"一二三四五六；", "七"}},
      {{{"一二三四五六？"}, {"”七"}}, {"一二三四五", "六？”七"}},
      {{{"一二三四五六<color=#FFD1D1FF>。。。。</color>七"}},
       {"一二三四五", "六<color=#FFD1D1FF>。。。。</color>七"}},
      {{{"abcdefghijklmnopq"}, {", and on"}}, {"abcdefghijklmnopq,", "and on"}},
  };
  for (const auto& [spans, expected] : cases) {
    EXPECT_THAT(rows(spans), testing::ElementsAreArray(expected)) << spans.front().text;
  }
  const line_layout hung = lay({{"一二三四五六，七八"}});
  EXPECT_EQ(hung.boxes.at(0).width, 210) << "wide enough for all that it shows";
  EXPECT_EQ(hung.height, 104);
}

/// Lays out a filler, then a run of closing marks and what follows them, in each of the ways that a
/// line can bring them together. No row may end more than one mark past its room, and no row but
/// the first may begin with a mark; nothing may be lost.
TEST(line_layout, lets_no_more_than_one_closing_mark_hang_past_a_row) {
  constexpr float end_of_room = 224 - 16;
  const struct {
    std::string_view filler, name, after;
    std::vector<std::string_view> runs;
  } languages[] = {
      {"一二三四五六七八九十甲乙丙丁戊己庚",
       "李青",
       "七八",
       {"，", "？”", "！”", "”，", "」，", "。」”", "。。。", "。。。。", "？！”」"}},
      {"the hills and the rivers of the north",
       "Li Zimo",
       " and on",
       {",", "?”", "!”", ",”", "?”’", "!”),", "....", ".”’,"}},
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "Li Zimo", " and on", {"?”", ",”’", "!”),"}},
  };
  const auto glyphs_of = [](std::string_view text) {
    std::vector<std::string> all;
    for (const platform::glyph& one : platform::to_glyphs(text)) all.emplace_back(one.bytes);
    return all;
  };
  const auto without_spaces = [](std::string text) {
    std::erase(text, ' ');
    return text;
  };
  for (const auto& [filler, name, after, runs] : languages) {
    const std::vector<std::string> filling = glyphs_of(filler);
    for (const std::string_view run : runs) {
      const std::vector<std::string> marks = glyphs_of(run);
      float widest_mark = 0;
      // A Latin comma is 10 wide and a curly quote 30, so the allowance for a hanging mark comes
      // from the run itself.
      for (const std::string& mark : marks) widest_mark = std::max(widest_mark, ruler(mark));
      // One more glyph of filler each time moves the joint through every position in a row. At
      // length 0 the line begins with the marks.
      for (std::size_t length = 0; length <= filling.size(); ++length) {
        std::string before;
        for (std::size_t n = 0; n < length; ++n) before += filling[n];
        for (const std::string_view tail : {std::string_view(), after}) {
          const std::string rest = platform::cat(run, tail);
          const std::vector<line_span> ways[] = {
              {{before + rest}},
              {{before}, {rest}},
              {{before}, {std::string(name), 1}, {rest}},
          };
          for (const std::vector<line_span>& spans : ways) {
            std::string all, laid;
            for (const line_span& span : spans) all += span.text;
            SCOPED_TRACE(platform::cat(spans.size(), " spans: ", all));
            // Keyed by y, so that the loop below goes from the top row down and laid comes
            // together in reading order.
            std::map<float, std::vector<line_box>> rows;
            for (const line_box& box : lay(spans).boxes) rows[box.y].push_back(box);
            for (const auto& [y, boxes] : rows) {
              const line_box& last = boxes.back();
              const std::string first = glyphs_of(boxes.front().text).at(0);
              EXPECT_LE(last.x + ruler(platform::plain_text(platform::to_glyphs(last.text))),
                        end_of_room + widest_mark)
                  << "row at " << y;
              if (y > rows.begin()->first) {
                EXPECT_EQ(std::ranges::count(marks, first), 0) << "row at " << y;
              }
              for (const line_box& box : boxes) laid += box.text;
            }
            // A break may swallow the space that it falls on, so spaces are left out of the
            // comparison.
            EXPECT_EQ(without_spaces(laid), without_spaces(all));
          }
        }
      }
    }
  }
}

TEST(line_layout, carries_a_colour_over_the_end_of_a_row) {
  EXPECT_THAT(
      rows({{"一二三四<color=#FFD1D1FF>五六七</color>八"}}),
      ElementsAre("一二三四<color=#FFD1D1FF>五六</color>", "<color=#FFD1D1FF>七</color>八"));
}

TEST(line_layout, measures_a_bracket_that_opens_no_colour_as_text) {
  // The three characters of <b> measure 30, so the first row holds 120 + 30 and one more
  // character.
  EXPECT_THAT(rows({{"一二三四<b>五六七"}}), ElementsAre("一二三四<b>五", "六七"));
}

TEST(line_layout, keeps_latin_words_and_names_whole) {
  EXPECT_THAT(rows({{"she crossed the mountains"}}), ElementsAre("she crossed the ", "mountains"));
  // The comma belongs to its word and takes it down, while without it the word stays in the first
  // row.
  EXPECT_THAT(rows({{"over the mountain, alone"}}), ElementsAre("over the ", "mountain, alone"));
  EXPECT_THAT(rows({{"over the mountain alone"}}), ElementsAre("over the mountain", "alone"));
  EXPECT_THAT(rows({{"walked on with "}, {"Li Zimo", 1}}),
              ElementsAre("walked on with ", "[Li Zimo]"));
  // Text and name take 130 + 70, so 's no longer fits and pulls the name down with it. After
  // "slept near " the sum is 110 + 70 + 20, exactly 200, and all of it stays.
  EXPECT_THAT(rows({{"mended it in "}, {"Li Zimo", 1}, {"'s hut"}}),
              ElementsAre("mended it in ", "[Li Zimo]'s hut"));
  EXPECT_THAT(rows({{"slept near "}, {"Li Zimo", 1}, {"'s hut"}}),
              ElementsAre("slept near [Li Zimo]'s", "hut"));
}

TEST(line_layout, cuts_what_is_wider_than_a_row_and_gives_up_after_a_hundred_rows) {
  EXPECT_THAT(rows({{"Abcdefghijklmnopqrstuvwxyz", 1}}),
              ElementsAre("[Abcdefghijklmnopqrst]", "[uvwxyz]"));
  // At 20 letters a row these would need 250 rows.
  EXPECT_EQ(rows({{std::string(5000, 'x')}}).size(), 100u);
}

}  // namespace
}  // namespace annals
