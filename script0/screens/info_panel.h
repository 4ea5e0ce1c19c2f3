#pragma once

#include "screens/context.h"
#include "screens/log_views.h"
#include "screens/stock_lists.h"
#include "tables/codes.h"

namespace annals {

class online_services;
class person;

/// All that the player may know of one person, and what she may do to them.
class info_panel {
 public:
  info_panel(screen_context& context, online_services& online);

  /// Writes the fixed labels and builds the gift list, once for each language.
  void preinfo();
  /// Does nothing for an id that is no person's.
  void showinfo(int num, opened_from type);
  /// Brings the values up to date, if the panel is open.
  void showinfo0();
  /// Offers the visit and the attack, or not, as the world's `visitb` says.
  void refresh_visits();
  /// Rewrites the label of one gift. Harmless before `preinfo`.
  void stock_changed(gift item);

  /// The person on the panel.
  int infonum() const { return infonum_; }

 private:
  const person& subject() const;
  void write(std::string_view path, const std::string& text) const;
  void bind_actions();
  void show_relatives() const;
  /// `id` may be `the_player`, or `nobody`, for whom the text of `blank_key` stands.
  void show_relative(std::string_view path, int id, std::string_view blank_key) const;
  void show_traits() const;
  void refreshinfostar() const;
  void refresh_values() const;
  void showinfogift() const;
  void give(gift item) const;
  /// Closes what lies on top: the gift list, the history, or the panel itself.
  void go_back();
  void close();

  screen_context& c_;
  online_services& online_;
  node panel_, card_, back_bar_;
  stock_lists gifts_;
  person_history history_;
  int infonum_ = 0;
};

}  // namespace annals
