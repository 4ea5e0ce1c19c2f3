#pragma once

#include "screens/context.h"

namespace annals {

/// Which records the world log shows.
enum class log_filter { everything, her_story };

/// The world's chronicle, two years to a page.
class world_log {
 public:
  explicit world_log(screen_context& context);

  /// Opens the log on the page of the current year.
  void showalllog(log_filter tt);

 private:
  screen_context& c_;
};

/// One person's own records, twenty years to a page, over the person panel.
class person_history {
 public:
  explicit person_history(screen_context& context);

  void showinfohistory(int id);

 private:
  screen_context& c_;
};

}  // namespace annals
