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
};

/// Turns records and questions into lines whose names open the person panel.
class chronicle_lines {
 public:
  using name_action = std::function<void(int id, opened_from)>;

  chronicle_lines(const stage& scene, simulation& w, name_action showinfo)
      : scene_(scene), w_(w), showinfo_(std::move(showinfo)) {}

  /// Nothing for a record that has no text.
  std::optional<worded_line> word(historyrecord record) const;
  /// Appends the line to `list`.
  node add(const node& list, const worded_line& line, line_mode mode) const;
  /// Lays pieces into the empty `area`, and gives it its height.
  void showtextwithbt(const node& area, const historypieces& text, opened_from source) const;

 private:
  std::vector<line_span> spans_of(const historypieces& text) const;
  node gethistoty0(const node& list, const std::string& text, line_mode mode) const;
  node gethistoty1(const node& list, std::span<const line_span> spans, line_mode mode) const;
  void lay_into(const node& area, std::span<const line_span> spans, opened_from source) const;

  const stage& scene_;
  simulation& w_;
  name_action showinfo_;
};

}  // namespace annals
