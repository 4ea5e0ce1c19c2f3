#pragma once

#include <string>
#include <string_view>

#include "startup/online/online_view.h"

namespace annals {

class online_services;

/// The optional login, which ties the wallet to an e-mail address instead of to this install.
class account {
 public:
  explicit account(online_services& o);

  bool signed_in() const;
  /// What the account row shows: the address, or the install's id when signed out.
  const std::string& label() const;

  /// The yes buttons of the two forms, with what was typed into them.
  void entersignup(const std::string& address, const std::string& password,
                   const std::string& repeated);
  void entersignin(const std::string& address, const std::string& password);
  /// Asks for a new password: for the account in use, or else for the address typed.
  void changepw(const std::string& typed_address);
  /// Asks the first of the two questions before the account is deleted.
  void askdelete();

  /// Whether the login in force is one that the server has yet to accept.
  bool on_trial() const { return on_trial_; }
  /// Signs out, because the server no longer knows the login.
  void login_lost();

 private:
  bool begin_trial(const std::string& address, const std::string& password);
  void accept_trial(account_form form, std::string_view tip);
  void abandon_trial();
  void sign_out(std::string_view tip);
  void store();
  void tell(std::string_view tip);
  void signuppost();
  void signuppost1(const std::string& reply);
  void signinpost();
  void signinpost1(const std::string& reply);
  void deleteaccount0();
  void deleteaccount();
  void deleteaccount1();
  void changepw1();

  online_services& o_;
  bool on_trial_ = false;
  std::string ousername_, opw_;  ///< The login that was in force before the trial.
};

}  // namespace annals
