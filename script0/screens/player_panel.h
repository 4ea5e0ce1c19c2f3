#pragma once

#include <string>

#include "screens/context.h"

namespace annals {

/// The player's portrait and values, and the buttons that spend her yang.
class player_panel {
 public:
  /// `open_her_story` opens the world log without what concerns only others.
  player_panel(screen_context& context, node::action open_her_story);

  void showlrect() const;

  void refreshlrectface() const;
  /// Writes the person panel's date too.
  void refreshdate() const;
  void refreshlevel() const;
  void refreshexp() const;
  void refreshyang() const;
  void refreshatk() const;
  void refreshlvups() const;
  void refreshage() const;
  void refreshskills() const;

 private:
  void bind_upgrades() const;
  /// Asks whether to spend one yang, or says that she has none.
  void offer(const std::string& question, std::string funcname) const;
  /// Makes the line of her yang glow red for a moment.
  void textbt() const;
  void write(std::string_view path, const std::string& text) const;

  screen_context& c_;
  node::action open_her_story_;
  node content_;
};

}  // namespace annals
