#pragma once

#include <functional>
#include <string_view>

#include "screens/stage.h"

namespace annals {

/// Lists that unfold under their tabs, one at a time, in the content of a scroll view. The tab of a
/// page is named "bt" and its number, and its list "bg" and that number.
class tabs {
 public:
  static constexpr int none = -1;

  tabs(const stage& scene, node view);

  /// Appends a tab and its folded list, made from the two templates, and returns the list. A click
  /// hands `turn` the page, or `none` when it is open already.
  node add(int page, std::string_view tab_pattern, std::string_view list_pattern,
           std::string_view label, std::function<void(int)> turn) const;
  /// Unfolds one page and scrolls to it, and folds all others.
  void open(int page) const;

  const node& content() const { return content_; }
  /// An empty handle when there is no such page.
  node list(int page) const;

 private:
  const stage& scene_;
  node view_, content_;
};

}  // namespace annals
