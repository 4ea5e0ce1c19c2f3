#pragma once

#include <string>
#include <string_view>

#include "tables/actions.h"

namespace annals {

enum class account_form { signup, signin };

/// How the online services tell the screens what to show. As it stands it shows nothing. Tips and
/// questions are spelled as in `presenter`, so that one override serves both.
class online_view {
 public:
  virtual ~online_view() = default;

  virtual void showtip(const std::string& /*tip*/) {}
  virtual void showask(const std::string& /*text*/, action /*yes*/, action /*no*/) {}
  virtual void show_wait_icon(bool /*shown*/) {}
  /// Hears of each request and of each failure, for whoever is debugging. The game shows neither.
  virtual void showerr(std::string_view /*text*/) {}

  /// The balance and the drug counts are redrawn, from `wallet::fish_label` and `drug_label`.
  virtual void wallet_changed() {}
  /// The account row is redrawn, from `account::signed_in` and `label`.
  virtual void account_changed() {}
  /// Somebody was brought back: the open person panel is redrawn.
  virtual void refresh_person_panel() {}

  virtual void open_shop() {}
  virtual void close_form(account_form) {}
  /// Empties the two password fields of the sign-up form.
  virtual void clear_signup_passwords() {}
};

}  // namespace annals
