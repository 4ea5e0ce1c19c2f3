/*
 * Turns a record into spans of text and names, then lays those out as nodes. Wording and drawing
 * are separate steps: `word` looks up names and stars at that moment, and `add` draws the result
 * without asking the world again. Questions skip the stored form and go straight from pieces to
 * nodes through `showtextwithbt`.
 */
#include "screens/lines.h"

#include <algorithm>

#include "history/history.h"
#include "world/names.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// By mode. The template of a plain line ends in 0, that of a line with names in 1.
constexpr table template_stems{"event", "infoevent", "allevent"};

}  // namespace

std::optional<worded_line> chronicle_lines::word(historyrecord record) const {
  return word(record, [this](int id) { return w_.persons.peek(id).onstar(); });
}

// Stars come from the line and not from the people, so one given or taken since does not alter an
// old line.
std::optional<worded_line> chronicle_lines::reword(const worded_line& line) const {
  return word(line.record, [&](int id) { return std::ranges::count(line.starred, id) > 0; });
}

std::optional<worded_line> chronicle_lines::word(historyrecord record,
                                                 const star_test& starred) const {
  const auto pieces = history::re(record, w_);
  if (!pieces) return std::nullopt;
  worded_line line{.record = {record.begin(), record.end()}};
  // A single piece is taken as plain text, without a search for a linked person, and its `starred`
  // list stays empty.
  if (pieces->size() == 1) {
    line.spans = {{pieces->front()}};
    line.plain = true;
    return line;
  }
  line.spans = spans_of(*pieces, starred);
  for (const line_span& span : line.spans) {
    // A person named twice is listed twice, which does no harm, as `reword` only asks whether the
    // id occurs.
    if (span.person && starred(*span.person)) line.starred.push_back(*span.person);
  }
  return line;
}

node chronicle_lines::add(const node& list, const worded_line& line, line_mode mode) const {
  return line.plain ? gethistoty0(list, line.spans.at(0).text, mode)
                    : gethistoty1(list, line.spans, mode);
}

void chronicle_lines::showtextwithbt(const node& area, const historypieces& text,
                                     opened_from source) const {
  lay_into(area, spans_of(text, [this](int id) { return w_.persons.peek(id).onstar(); }), source);
}

std::vector<line_span> chronicle_lines::spans_of(const historypieces& text,
                                                 const star_test& starred) const {
  std::vector<line_span> spans;
  for (const std::string& piece : text) {
    // A piece that links to an id no longer among the persons is dropped, and the line goes on
    // without it.
    const std::optional<int> id = linked_person(piece);
    if (!id) {
      spans.push_back({piece});
    } else if (w_.persons.contains(*id)) {
      spans.push_back({rename(w_, *id) + (starred(*id) ? "★" : ""), id});
    }
  }
  return spans;
}

node chronicle_lines::gethistoty0(const node& list, const std::string& text, line_mode mode) const {
  const node line = list.add(platform::cat(template_stems[mode], 0));
  const node label = line.find("text1");
  label.set_text(text);
  // The height depends on how the label wraps, so it is read after the text is set.
  line.set_height(label.preferred_height() + line_layout::bottom_margin);
  return line;
}

node chronicle_lines::gethistoty1(const node& list, std::span<const line_span> spans,
                                  line_mode mode) const {
  const node line = list.add(platform::cat(template_stems[mode], 1));
  lay_into(line, spans, opened_from::elsewhere);
  return line;
}

void chronicle_lines::lay_into(const node& area, std::span<const line_span> spans,
                               opened_from source) const {
  // The spans are broken to the width of `area`, which must therefore have its final width before
  // this call.
  const line_layout layout =
      lay_out(spans, area.width(), [this](auto plain) { return scene_.line_width(plain); });
  for (const line_box& box : layout.boxes) {
    const node part = area.add(box.person ? "namebt0" : "text0");
    part.set_position(box.x, box.y);
    part.set_width(box.width);
    part.set_height(line_layout::row_height);
    if (box.person) {
      // The id is copied into the handler, because `layout` and its boxes are gone by the time of
      // a click.
      scene_.set_button(part, box.text, [=, this, id = *box.person] { showinfo_(id, source); });
    } else {
      part.set_text(box.text);
    }
  }
  area.set_height(layout.height);
}

}  // namespace annals
