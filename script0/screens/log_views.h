#pragma once

#include <functional>

#include "screens/context.h"

namespace annals {

/// A view that pages through records by their years. Lines are costly, so a page makes them a batch
/// at a time, as the reader reaches the end of those it has.
class paged_log {
 public:
  /// What is paged through. It is asked anew for each page, since the days go on meanwhile.
  struct source {
    std::function<int()> first_year, last_year;
    /// The records from the first of these years up to, but not including, the second.
    std::function<record_list(int, int)> between;
  };

  paged_log(screen_context& context, node screen, line_mode mode, int years_per_page);
  paged_log(const paged_log&) = delete;

  /// Shows the newest page. The buttons wrap around at both ends.
  void open(source records);
  void allow_paging(bool allowed) const;
  /// Gives up the lines.
  void clear();

  const node& screen() const { return screen_; }

 private:
  int page_of(int year) const { return year / years_per_page_ * years_per_page_; }
  void turn(int pages);
  void show(int page);
  void add_batch();

  screen_context& c_;
  node screen_, view_;
  line_mode mode_;
  int years_per_page_;
  source source_;
  int page_ = 0;  ///< Its first year.
  record_list records_;
  int records_shown_ = 0;
};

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
  paged_log pages_;
};

/// One person's own records, twenty years to a page, over the person panel.
class person_history {
 public:
  explicit person_history(screen_context& context);

  void showinfohistory(int id);
  bool shown() const { return pages_.screen().shown(); }
  void close();

 private:
  screen_context& c_;
  paged_log pages_;
};

}  // namespace annals
