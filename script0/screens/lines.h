#pragma once

#include <functional>
#include <vector>

#include "history/line_layout.h"
#include "screens/stage.h"
#include "tables/pieces.h"
#include "tables/records.h"

namespace annals {

class simulation;

/// The view that a chronicle line is made for.
enum class line_mode { feed, person_history, world_log };

/// Where a name was clicked. A panel opened from a question offers no dealings with the person.
enum class opened_from { elsewhere, question };

/// A line's words as of one moment: the names and their stars are already looked up.
struct worded_line {
  std::vector<line_span> spans;
  bool plain = false;  ///< One piece of text, which its label wraps by itself.
  /// What it was worded from, and who bore a star then, so that another language can word it too.
  std::vector<int> record;
  std::vector<int> starred;
};

/// Turns records and questions into lines whose names open the person panel.
class chronicle_lines {
 public:
  using name_action = std::function<void(int id, opened_from)>;

  chronicle_lines(const stage& scene, simulation& w, name_action showinfo)
      : scene_(scene), w_(w), showinfo_(std::move(showinfo)) {}

  /// Nothing for a record that has no text.
  std::optional<worded_line> word(historyrecord record) const;
  /// The same line in the language now in force, with the stars that it had.
  std::optional<worded_line> reword(const worded_line& line) const;
  /// Appends the line to `list`.
  node add(const node& list, const worded_line& line, line_mode mode) const;
  /// Lays pieces into the empty `area`, and gives it its height.
  void showtextwithbt(const node& area, const historypieces& text, opened_from source) const;

 private:
  using star_test = std::function<bool(int id)>;
  std::optional<worded_line> word(historyrecord record, const star_test& starred) const;
  std::vector<line_span> spans_of(const historypieces& text, const star_test& starred) const;
  node gethistoty0(const node& list, const std::string& text, line_mode mode) const;
  node gethistoty1(const node& list, std::span<const line_span> spans, line_mode mode) const;
  void lay_into(const node& area, std::span<const line_span> spans, opened_from source) const;

  const stage& scene_;
  simulation& w_;
  name_action showinfo_;
};

}  // namespace annals
