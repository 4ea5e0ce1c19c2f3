#pragma once

#include <functional>

#include "screens/context.h"
#include "screens/tabs.h"
#include "tables/codes.h"

namespace annals {

/// The player's pills, gems and materials under three tabs, as the item screen and the gift list
/// both show them.
class stock_lists {
 public:
  struct templates {
    const char* tab;
    const char* list;
    const char* entry;
  };

  stock_lists(screen_context& context, node view, templates look)
      : c_(context), pages_(context.scene, std::move(view)), look_(look) {}

  /// Appends the three tabs and their lists. `wire` gives each entry its action.
  void build(const std::function<void(const node& entry, gift item)>& wire) const;
  /// Rewrites the entry of one stock, if it has one.
  void refresh(gift item) const;
  /// An empty handle for a stock without an entry.
  node entry(gift item) const;

  const tabs& pages() const { return pages_; }

 private:
  screen_context& c_;
  tabs pages_;
  templates look_;
};

}  // namespace annals
