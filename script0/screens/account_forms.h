#pragma once

#include "screens/context.h"
#include "startup/online/online_view.h"

namespace annals {

class online_services;

/// The forms for signing up and signing in.
class account_forms {
 public:
  account_forms(screen_context& context, online_services& online);

  void showsignup();
  void showsignin();
  void close(account_form form);
  void clear_signup_passwords();

 private:
  /// Shows what the two forms share, and returns the frame that holds it.
  node open(account_form form);

  screen_context& c_;
  online_services& online_;
};

}  // namespace annals
