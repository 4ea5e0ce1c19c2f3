#include "history/line_layout.h"

#include <gmock/gmock.h>

namespace annals {
namespace {

using testing::ElementsAre;

/// A Latin letter is 10 wide and any other character 30.
float ruler(std::string_view plain) {
  float width = 0;
  for (const unsigned char byte : plain) width += byte < 0x80 ? 10 : byte >= 0xc0 ? 30 : 0;
  return width;
}

/// A row of this width has room for 200.
line_layout lay(const std::vector<line_span>& spans) { return lay_out(spans, 224, ruler); }

/// Each row as one text, with its names in brackets.
std::vector<std::string> rows(const std::vector<line_span>& spans) {
  std::vector<std::string> texts;
  for (const line_box& box : lay(spans).boxes) {
    texts.resize(static_cast<std::size_t>(box.y / line_layout::row_height) + 1);
    texts.back() += box.person ? "[" + box.text + "]" : box.text;
  }
  return texts;
}

TEST(line_layout, places_a_name_right_after_the_text_before_it) {
  const line_layout line = lay({{"遇见"}, {"李青★", 7}});
  EXPECT_THAT(line.boxes,
              ElementsAre(line_box{"遇见", {}, 8, 8, 200}, line_box{"李青★", 7, 68, 8, 96}));
  EXPECT_EQ(line.height, 64);
  EXPECT_EQ(lay({}).height, 24);
}

TEST(line_layout, ends_a_chinese_row_after_the_character_that_fills_it) {
  EXPECT_THAT(rows({{"一二三四五六七八"}}), ElementsAre("一二三四五六", "七八"));
  EXPECT_THAT(rows({{"一二三四五六"}, {"李青", 1}}), ElementsAre("一二三四五六", "[李青]"));
  EXPECT_EQ(lay({{"一二三四五六"}}).height, 64);
  EXPECT_THAT(rows({{"一二三四五"}, {"欧阳青", 1}, {"来"}}),
              ElementsAre("一二三四五[欧]", "[阳青]来"));
  EXPECT_THAT(rows({{"一二三四五12345年"}}), ElementsAre("一二三四五12", "345年"));
}

TEST(line_layout, hangs_closing_punctuation_at_the_end_of_a_row_that_it_would_begin) {
  const struct {
    std::vector<line_span> spans;
    std::vector<std::string> rows;
  } cases[] = {
      {{{"一二三四五六，七八"}}, {"一二三四五六，", "七八"}},
      {{{"一二三四五六。」七"}}, {"一二三四五六。」", "七"}},
      {{{"一二三四五六”七"}}, {"一二三四五六”", "七"}},
      {{{"一二三四五六！）七"}}, {"一二三四五六！）", "七"}},
      {{{"一二三四五六,七"}}, {"一二三四五六,", "七"}},
      {{{"一二三四"}, {"李青", 1}, {"，来了"}}, {"一二三四[李青]，", "来了"}},
      {{{"一二三四"}, {"李青", 1}, {"：、来"}}, {"一二三四[李青]：、", "来"}},
      {{{"一二三四五六"}, {"；七"}}, {"一二三四五六；", "七"}},
      {{{"abcdefghijklmnopq"}, {", and on"}}, {"abcdefghijklmnopq,", "and on"}},
  };
  for (const auto& [spans, expected] : cases) {
    EXPECT_THAT(rows(spans), testing::ElementsAreArray(expected)) << spans.front().text;
  }
  const line_layout hung = lay({{"一二三四五六，七八"}});
  EXPECT_EQ(hung.boxes.at(0).width, 210) << "wide enough for all that it shows";
  EXPECT_EQ(hung.height, 104);
}

TEST(line_layout, carries_a_colour_over_the_end_of_a_row) {
  EXPECT_THAT(
      rows({{"一二三四<color=#FFD1D1FF>五六七</color>八"}}),
      ElementsAre("一二三四<color=#FFD1D1FF>五六</color>", "<color=#FFD1D1FF>七</color>八"));
}

TEST(line_layout, measures_a_bracket_that_opens_no_colour_as_text) {
  EXPECT_THAT(rows({{"一二三四<b>五六七"}}), ElementsAre("一二三四<b>五", "六七"));
}

TEST(line_layout, keeps_latin_words_and_names_whole) {
  EXPECT_THAT(rows({{"she crossed the mountains"}}), ElementsAre("she crossed the ", "mountains"));
  EXPECT_THAT(rows({{"over the mountain, alone"}}), ElementsAre("over the ", "mountain, alone"));
  EXPECT_THAT(rows({{"over the mountain alone"}}), ElementsAre("over the mountain", "alone"));
  EXPECT_THAT(rows({{"walked on with "}, {"Li Zimo", 1}}),
              ElementsAre("walked on with ", "[Li Zimo]"));
  EXPECT_THAT(rows({{"mended it in "}, {"Li Zimo", 1}, {"'s hut"}}),
              ElementsAre("mended it in ", "[Li Zimo]'s hut"));
  EXPECT_THAT(rows({{"slept near "}, {"Li Zimo", 1}, {"'s hut"}}),
              ElementsAre("slept near [Li Zimo]'s", "hut"));
}

TEST(line_layout, cuts_what_is_wider_than_a_row_and_gives_up_after_a_hundred_rows) {
  EXPECT_THAT(rows({{"Abcdefghijklmnopqrstuvwxyz", 1}}),
              ElementsAre("[Abcdefghijklmnopqrst]", "[uvwxyz]"));
  EXPECT_EQ(rows({{std::string(5000, 'x')}}).size(), 100u);
}

}  // namespace
}  // namespace annals
