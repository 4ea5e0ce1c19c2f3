#pragma once

#include <deque>
#include <utility>

#include "screens/context.h"
#include "screens/widgets.h"

namespace annals {

/// The right panel: the running chronicle, whose lines arrive one at a time, and the buttons for
/// the world log and for travelling by hand.
class chronicle_feed {
 public:
  chronicle_feed(screen_context& context, node::action open_log, node::action refreshjourney);

  void showrrect();
  /// Words a record now, and lets it wait for its turn.
  void addhistoryg(historyrecord record);
  /// Moves the waiting lines into the panel, for ever.
  platform::task showhistory();
  /// Drops the lines that still wait.
  void clear() { historylist_.clear(); }
  /// Takes the shown lines away, for `reword` to bring back.
  std::deque<worded_line> take_shown() { return std::exchange(shown_, {}); }
  /// Shows these lines again, and lets those that wait follow, all in the language now in force.
  void reword(std::deque<worded_line> shown);

 private:
  void show_next();
  void lay_out_again();

  screen_context& c_;
  node::action open_log_, refreshjourney_;
  node panel_, content_;
  resizec0 follower_;
  std::deque<worded_line> historylist_;
  /// Kept, with the width that they were laid out for, because the other layout has another.
  std::deque<worded_line> shown_;
  float laid_width_ = 0;
};

}  // namespace annals
