/*
 * Puts tabs and lists side by side in one scroll content and tells them apart by the prefix of
 * their names, which open relies on to fold and unfold them.
 */
#include "screens/tabs.h"

#include <algorithm>

#include "platform/core/text.h"

namespace annals {

using platform::cat;

tabs::tabs(const stage& scene, node view)
    : scene_(scene), view_(std::move(view)), content_(view_.find("content")) {}

node tabs::add(int page, std::string_view tab_pattern, std::string_view list_pattern,
               std::string_view label, std::function<void(int)> turn) const {
  const node tab = content_.add(tab_pattern, cat("bt", page));
  const node unfolded = content_.add(list_pattern, cat("bg", page));
  unfolded.hide();
  // The state is read at the click. Nothing folds here; turn has to call open for that.
  scene_.set_button(tab, label, [=] { turn(unfolded.shown() ? none : page); });
  return unfolded;
}

void tabs::open(int page) const {
  node opened;
  for (const node& child : content_.children()) {
    if (child.name().starts_with("bg")) {
      child.show(child.name() == cat("bg", page));
      continue;
    }
    // With none, no name matches: all lists fold and the view returns to the top.
    const bool chosen = child.name() == cat("bt", page);
    child.find("add/addtext").show(!chosen);
    child.find("add/subtext").show(chosen);
    if (chosen) opened = child;
  }
  const float overflow = view_.overflow();
  // With y 300 and an overflow of 600 the view goes to 0.5 below node::top. The max keeps a late
  // tab from scrolling past the bottom, and the test on overflow avoids a division by zero.
  view_.scroll_to(opened && overflow > 0 ? std::max(node::bottom, node::top - opened.y() / overflow)
                                         : node::top);
}

node tabs::list(int page) const { return content_.try_find(cat("bg", page)); }

}  // namespace annals
