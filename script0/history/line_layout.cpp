#include "history/line_layout.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "platform/core/markup.h"

namespace annals {
namespace {

using platform::glyph;
using platform::glyphs;

constexpr float margin = 8;
constexpr float right_margin = 16;
/// A row ends when less than this would be left of it.
constexpr float least_room = 32;
constexpr float name_padding = 6;
constexpr int most_rows_of_a_span = 100;

bool is_space(const glyph& one) { return one.bytes == " "; }

/// A Latin letter or a digit. UTF-8 sorts as the code points do.
bool is_latin(const glyph& one) {
  if (one.bytes.size() == 1) return std::isalnum(static_cast<unsigned char>(one.bytes[0]));
  return one.bytes >= "\u00c0" && one.bytes <= "\u024f";
}

/// What a Latin word is made of, with the punctuation that clings to it.
bool is_wordlike(const glyph& one) {
  constexpr std::string_view punctuation = ".,;:!?%'\"()[]<>/-‘’“”…—";
  return is_latin(one) || punctuation.find(one.bytes) != punctuation.npos;
}

glyphs first_word(glyphs run) { return {run.begin(), std::ranges::find_if_not(run, is_wordlike)}; }

/// What may not begin a row, in either language. It hangs at the end of the row before.
bool is_closing(const glyph& one) {
  constexpr std::string_view closing[] = {"，", "。", "、", "；", "：", "？", "！",
                                          "）", "》", "」", "』", "”",  "’",  ",",
                                          ".",  ";",  ":",  "?",  "!",  ")"};
  return std::ranges::find(closing, one.bytes) != std::end(closing);
}

/// The closing marks that would begin a row if one ended before `run`, with the spaces before them,
/// which a row drops at its start; or nothing.
glyphs leading_closers(glyphs run) {
  const auto first = std::ranges::find_if_not(run, is_space);
  const auto end = std::find_if_not(first, run.end(), is_closing);
  return first == end ? glyphs() : glyphs(run.begin(), end);
}

class typesetter {
 public:
  typesetter(float width, const text_ruler& ruler) : limit_(width - right_margin), ruler_(ruler) {}

  /// `following` is the text after the name, whose first word may have to stay with it.
  void add_name(glyphs name, int person, glyphs following) {
    const bool latin = std::ranges::any_of(name, is_latin);
    const glyphs clinging = latin ? first_word(following) : glyphs();
    const float whole = measure(name);
    const bool stays = latin ? whole + measure(clinging) <= room()
                             : may_follow(whole, {}, leading_closers(following));
    if (!stays && whole <= limit_ - margin) start_row();
    for (int rows = 0; !name.empty() && rows < most_rows_of_a_span; ++rows) {
      take_due_row();
      const glyphs shown = name.first(std::max<std::size_t>(1, fitting(name, room())));
      name = name.subspan(shown.size());
      const float width = measure(shown);
      layout_.boxes.push_back({plain_text(shown), person, x_, y_, width + name_padding});
      x_ += width;
      row_due_ = !name.empty() || (room() < least_room && clinging.empty());
    }
    after_latin_name_ = latin;
  }

  /// `following` is the text after this one, whose closing marks may have to hang on this row.
  void add_text(glyphs text, glyphs following) {
    if (const glyphs hanging = leading_closers(text); row_due_ && !hanging.empty()) {
      const glyphs hung = hanging.first(hanging_part(hanging, 0, hanging.size()));
      const float width = measure(hung);
      if (!hung.empty()) {
        layout_.boxes.push_back({tagged_text(hung), {}, x_, y_, std::max(room(), width)});
      }
      x_ += width;
      text = text.subspan(hung.size());
    }
    for (int rows = 0; rows < most_rows_of_a_span && !text.empty(); ++rows) {
      take_due_row();
      while (x_ == margin && !text.empty() && is_space(text.front())) {
        text = text.subspan(1);
      }
      if (text.empty()) break;
      const std::size_t fit = fitting(text, room() - least_room);
      const bool full = fit < text.size();
      const std::size_t cut = row_end(text, full ? mended_cut(text, fit + 1) : fit, following);
      if (cut == 0) {
        start_row();
        continue;
      }
      const glyphs shown = text.first(cut);
      text = text.subspan(cut);
      const float width = measure(shown);
      layout_.boxes.push_back({tagged_text(shown), {}, x_, y_, std::max(room(), width)});
      x_ += width;
      row_due_ = full || !text.empty();
      after_latin_name_ = false;
    }
  }

  line_layout finish() && {
    start_row();
    layout_.height = y_ + line_layout::bottom_margin;
    return std::move(layout_);
  }

 private:
  float room() const { return limit_ - x_; }
  float measure(glyphs run) const { return run.empty() ? 0 : ruler_(plain_text(run)); }

  void start_row() {
    if (x_ > margin) y_ += line_layout::row_height;
    x_ = margin;
    row_due_ = false;
  }

  /// A full row ends only once it is known that what comes next may begin a row.
  void take_due_row() {
    if (row_due_) start_row();
  }

  /// Whether closing marks, `ahead` of them on the row and `beyond` them in the text that follows,
  /// may come after what is `used` of the room: all but the last must fit, so that at most one
  /// hangs past the row.
  bool may_follow(float used, glyphs ahead, glyphs beyond) const {
    if (beyond.empty() && ahead.empty()) return true;
    const float before_last = beyond.empty()
                                  ? measure(ahead.first(ahead.size() - 1))
                                  : measure(ahead) + measure(beyond.first(beyond.size() - 1));
    return used + before_last <= room();
  }

  /// How many of `marks`, from `from` up to `to`, stay on this row: those that begin within it.
  std::size_t hanging_part(glyphs marks, std::size_t from, std::size_t to) const {
    while (from < to && measure(marks.first(from)) <= room()) ++from;
    return from;
  }

  /// Where this row's part of `text` ends, given that it would end at `cut`. The closing marks that
  /// follow hang on this row when they may; when more would have to, the character that they follow
  /// goes down with them and the row ends short. Returns 0 when all that is left goes down.
  std::size_t row_end(glyphs text, std::size_t cut, glyphs following) const {
    const glyphs after = text.subspan(cut);
    const std::size_t hanging = leading_closers(after).size();
    const bool rest_is_space = std::ranges::all_of(after, is_space);
    const std::size_t end = rest_is_space ? text.size() : cut + hanging;
    const glyphs beyond = end == text.size() ? leading_closers(following) : glyphs();
    if (hanging == 0 && beyond.empty()) return cut;
    std::size_t start = cut;  // of the run of marks
    while (start > 0 && (is_closing(text[start - 1]) || is_space(text[start - 1]))) --start;
    if (may_follow(measure(text.first(start)), text.subspan(start, end - start), beyond)) {
      return end;
    }
    if (start > 0) {
      // A Latin word goes down whole, unless it is all that the row holds.
      std::size_t word = start - 1;
      if (is_latin(text[word])) {
        while (word > 0 && is_wordlike(text[word - 1])) --word;
        while (is_closing(text[word])) ++word;
      }
      if (word > 0 || x_ > margin) return word;
      if (start > 1) return start - 1;
    }
    // What the marks follow cannot leave the row, so they hang as far as they may.
    return hanging_part(text, cut, end);
  }

  /// How many glyphs from the front are together no wider than `space`.
  std::size_t fitting(glyphs run, float space) const {
    const auto fits = [&](std::size_t last) { return measure(run.first(last + 1)) <= space; };
    if (fits(run.size() - 1)) return run.size();
    return *std::ranges::partition_point(std::views::iota(std::size_t{0}, run.size()), fits);
  }

  /// Moves a cut that would fall inside a Latin word.
  std::size_t mended_cut(glyphs text, std::size_t cut) const {
    if (cut == text.size() || !is_wordlike(text[cut])) return cut;
    std::size_t start = cut;
    while (start > 0 && is_wordlike(text[start - 1])) --start;
    if (start > 0) return is_space(text[start - 1]) ? start : cut;
    // The word belongs to the name before it, which has left it room.
    const glyphs word = first_word(text);
    return after_latin_name_ && measure(word) <= room() ? word.size() : cut;
  }

  float limit_;
  const text_ruler& ruler_;
  float x_ = margin;
  float y_ = margin;
  bool after_latin_name_ = false;
  bool row_due_ = false;
  line_layout layout_;
};

}  // namespace

line_layout lay_out(std::span<const line_span> spans, float width, const text_ruler& measure) {
  std::vector<std::vector<glyph>> runs;
  for (const line_span& span : spans) runs.push_back(platform::to_glyphs(span.text));

  typesetter page(width, measure);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const bool text_follows = i + 1 < spans.size() && !spans[i + 1].person;
    const glyphs following = text_follows ? glyphs(runs[i + 1]) : glyphs();
    if (spans[i].person) {
      page.add_name(runs[i], *spans[i].person, following);
    } else {
      page.add_text(runs[i], following);
    }
  }
  return std::move(page).finish();
}

}  // namespace annals
