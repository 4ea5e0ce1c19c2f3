#pragma once

#include <string_view>

#include "platform/core/task.h"
#include "screens/lines.h"
#include "screens/stage.h"
#include "tables/actions.h"
#include "tables/keymap.h"

namespace annals {

/// The boxes that lie over everything else: questions, tips and notices. Their answers are actions,
/// run by name.
class dialogs {
 public:
  dialogs(const stage& scene, const chronicle_lines& lines, const action_table& actions,
          const mydicint& settings, platform::scheduler& tasks);

  void showtip(std::string_view tip) const;
  /// Binds a button that shows the text of `key` as a tip.
  void bind_tip(const node& button, std::string key) const;

  void showask(std::string_view text, action yes, action no = {}) const;
  /// A question of the day. Its names can be followed, and a countdown may answer it with no.
  void showaskwhitname(const historypieces& text, action yes, action no);
  /// Lets a person panel that was opened from the question lie over it.
  void send_question_behind() const;
  /// Ends the countdown of a question that is taken away unanswered.
  void forget_question() { ++opening_; }

  /// A message with one button.
  void showenter(std::string_view text, action next) const;
  void gameend() const;

  /// The banner of a save. While it has an `on_click`, a click plays the button sound and runs it.
  void show_save_notice(std::string_view text, node::action on_click = {}) const;
  void hide_save_notice() const;

 private:
  platform::task autoselect(int opening, action no);
  /// Closes `box`, then runs the action.
  void answer(const node& box, const action& chosen) const;

  const stage& scene_;
  const chronicle_lines& lines_;
  const action_table& actions_;
  const mydicint& settings_;
  platform::scheduler& tasks_;
  node named_;
  /// Counts the openings and closings of the question with names; a countdown belongs to one.
  int opening_ = 0;
};

}  // namespace annals
