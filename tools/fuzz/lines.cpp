// Any record gives a whole line or none, and any line can be laid out.

#include <cmath>
#include <memory>

#include "history/history.h"
#include "history/line_layout.h"
#include "history/samples.h"
#include "history/templates.h"
#include "install.h"
#include "platform/core/markup.h"
#include "tables/lists.h"
#include "tables/texts.h"
#include "target.h"

namespace annals::fuzz {
namespace {

using platform::cat;

/// A small world with sound records of every type, told in each language in turn.
struct library : install {
  library() {
    history::cast_sample_world(w);
    for (const auto& [type, form] : history::templates()) {
      samples.push_back(history::sample_records(type, w));
    }
  }

  // The type is chosen first and then one of its records, so a type with few samples comes up as
  // often as one with many. A switch of language is not undone after the trial: it holds until a
  // later switch.
  const std::vector<int>& any_record(mutator& chance) {
    if (chance.one_in(20000)) dns::init(chance.one_in(2) ? dns::chinese : dns::english);
    return chance.one_of(chance.one_of(samples));
  }

  std::vector<std::vector<std::vector<int>>> samples;  ///< By type.
};

// A record that gives no line is turned down, which is no fault. The plain text is thrown away,
// since making it is the test.
bool tell(const std::vector<int>& record, simulation& w) {
  constexpr std::size_t most_pieces = 13;
  const auto pieces = history::re(record, w);
  if (!pieces) return false;
  require(!pieces->empty() && pieces->size() <= most_pieces, "a line has the wrong length");
  history::plain_text(*pieces, w);
  return true;
}

// Counts bytes, not characters, so 玉 with its three bytes measures 34.5.
float ruler(std::string_view plain) { return 11.5f * static_cast<float>(plain.size()); }

bool set_in_type(const std::vector<line_span>& spans, float width) {
  const line_layout laid = lay_out(spans, width, ruler);
  float top = 0;
  for (const line_box& box : laid.boxes) {
    require(!box.text.empty(), "a box is empty");
    require(box.x > 0 && std::isfinite(box.width), "a box has no place");
    // Boxes of one row share a height, and none may stand higher than the one before it.
    require(box.y >= top && box.y < laid.height, "a box is out of its row");
    top = box.y;
    platform::styled_text(box.text);
  }
  return !laid.boxes.empty();
}

}  // namespace

target records() {
  return [books = std::make_shared<library>()](mutator& chance) -> trial {
    std::vector<int> record = books->any_record(chance);
    // Cuts the record to between 0 and 15 numbers, or pads a shorter one with zeros.
    if (chance.one_in(4)) record.resize(chance.below(16));
    // Goes on with a chance of two in three, so about two numbers are replaced on average.
    while (!record.empty() && !chance.one_in(3)) {
      const int at = chance.below(std::ssize(record));
      record[at] = chance.number();
    }
    record.shrink_to_fit();  // So that the sanitizer sees a read past its end.
    // The trial holds its own copy of the record and a share of the library, since it runs after
    // this function has returned.
    return {list_to_json(record), [books, record] { return tell(record, books->w); }};
  };
}

target layout() {
  return [books = std::make_shared<library>()](mutator& chance) -> trial {
    const float width = static_cast<float>(chance.one_in(4) ? chance.number() : chance.below(900));
    const historypieces pieces = history::re(books->any_record(chance), books->w).value();
    std::string description = cat("width ", static_cast<long long>(width));
    std::vector<line_span> spans;
    for (const std::string& piece : pieces) {
      const std::optional<int> person = linked_person(piece);
      const std::string text = person ? history::plain_text({piece}, books->w) : piece;
      // The link stays even when its text is damaged, so the layout also meets linked spans with
      // odd texts.
      spans.push_back({chance.one_in(2) ? chance.mutated(text) : text, person});
      description += " | " + spans.back().text;
    }
    return {description, [spans, width] { return set_in_type(spans, width); }};
  };
}

}  // namespace annals::fuzz
