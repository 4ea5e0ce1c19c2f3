/*
 * Tries a login by putting it in force first: `begin_trial` writes the typed pair into `o_.me`,
 * the request goes out under it, and the answer either settles it through `accept_trial` or brings
 * the former pair back through `abandon_trial`. Replies and dialog buttons come in by the action
 * names bound in the constructor. Signing out, whether the account was deleted or the server
 * dropped the login, empties the same two fields. Both settling and signing out end in `store`,
 * which closes the trial and has the account row redrawn.
 */
#include "startup/online/account.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "startup/identity.h"
#include "startup/online/online_services.h"
#include "tables/scramble.h"
#include "tables/texts.h"

namespace annals {

// These names are the ones passed to `getpost` and `showask` below. "abandon_trial" is what both
// forms run when no answer comes, so a dead connection also restores the old login.
account::account(online_services& o) : o_(o) {
  o.actions.bind_reply("signuppost1", [this](const std::string& reply) { signuppost1(reply); });
  o.actions.bind_reply("signinpost1", [this](const std::string& reply) { signinpost1(reply); });
  o.actions.bind("abandon_trial", [this] { abandon_trial(); });
  o.actions.bind("deleteaccount0", [this] { deleteaccount0(); });
  o.actions.bind("deleteaccount", [this] { deleteaccount(); });
  o.actions.bind("deleteaccount1", [this] { deleteaccount1(); });
  o.actions.bind("changepw1", [this] { changepw1(); });
}

bool account::signed_in() const { return !o_.me.username.empty(); }

const std::string& account::label() const { return signed_in() ? o_.me.username : o_.me.uuid(); }

void account::entersignup(const std::string& address, const std::string& password,
                          const std::string& repeated) {
  if (password != repeated) {
    tell("wrongpw1");
    o_.screen().clear_signup_passwords();
  } else if (begin_trial(address, password)) {
    signuppost();
  }
}

void account::signuppost() {
  // The typed login is not passed here: `transport::send` copies it from `o_.me`, so `begin_trial`
  // must have succeeded first.
  o_.tasks.start(o_.link.getpost(protocol::signup, "signuppost1", "abandon_trial"));
}

void account::signuppost1(const std::string& reply) {
  if (reply == protocol::done) return accept_trial(account_form::signup, "signup5");
  abandon_trial();
  tell("wrongpw5");
}

void account::entersignin(const std::string& address, const std::string& password) {
  if (begin_trial(address, password)) signinpost();
}

void account::signinpost() {
  o_.tasks.start(o_.link.getpost(protocol::signin, "signinpost1", "abandon_trial"));
}

void account::signinpost1(const std::string& reply) {
  if (reply == protocol::signin_refused) {
    abandon_trial();
    return tell("wrongpw6");
  }
  // Parsed only as a test. A reply that is no set of numbers must undo the trial before
  // `accept_trial` stores it; `getv0` then parses the same text again to apply it.
  try {
    const protocol::numbers must_be_a_wallet(reply);
  } catch (const platform::json::error& fault) {
    abandon_trial();
    return o_.purse.unreadable(reply, fault);
  }
  accept_trial(account_form::signin, "signin5");
  o_.purse.getv0(reply);
}

/// Puts what was typed in force, if it is fit to be sent. One login is tried at a time.
bool account::begin_trial(const std::string& address, const std::string& password) {
  // A second trial would keep the first, still unproven login as the old one, and abandoning it
  // would restore that.
  if (on_trial_) return false;
  // The first objection wins: with both fields empty the player reads only "wrongpw2".
  const std::string_view objection = address.empty()                  ? "wrongpw2"
                                     : password.empty()               ? "wrongpw3"
                                     : !protocol::is_address(address) ? "wrongpw4"
                                                                      : "";
  if (!objection.empty()) {
    tell(objection);
    return false;
  }
  // Each exchange puts the new value in force and keeps the former one, so both wait until the
  // checks are over. For a player who was signed out the kept name is empty, and abandoning the
  // trial signs them out again.
  opw_ = std::exchange(o_.me.pw, dns::Md5Sum(password));
  ousername_ = std::exchange(o_.me.username, address);
  on_trial_ = true;
  return true;
}

void account::accept_trial(account_form form, std::string_view tip) {
  store();
  tell(tip);
  o_.screen().close_form(form);
}

void account::abandon_trial() {
  // Without a trial the kept pair is stale. Restoring it after `store` had settled a login would
  // replace that login with the one before it.
  if (!std::exchange(on_trial_, false)) return;
  o_.me.username = ousername_;
  o_.me.pw = opw_;
}

// The start of a chain in which each yes names the next action: "deleteaccount0" asks again,
// "deleteaccount" sends the request. A no runs nothing and ends it.
void account::askdelete() { o_.screen().showask(dns::af["deleteaccount"], {"deleteaccount0"}, {}); }

void account::deleteaccount0() {
  o_.screen().showask(dns::af["deleteaccount0"], {"deleteaccount"}, {});
}

void account::deleteaccount() {
  o_.tasks.start(o_.link.getpost(protocol::deleteaccount, "deleteaccount1"));
}

void account::deleteaccount1() {
  // The numbers are plain fields that redraw nothing by themselves, hence the call to `changefish`
  // after both are emptied.
  o_.purse.fishes = 0;
  o_.purse.drugs = {};
  o_.purse.changefish();
  sign_out("signup6");
}

void account::changepw(const std::string& typed_address) {
  // While signed in, whatever was typed is ignored. The address travels as the request's data.
  const std::string& address = signed_in() ? o_.me.username : typed_address;
  if (address.empty()) return tell("wrongpw2");
  o_.tasks.start(o_.link.getpost(protocol::changepw, "changepw1", "", address));
}

void account::changepw1() { tell("changepw"); }

void account::login_lost() { sign_out("wrongpw6"); }

void account::sign_out(std::string_view tip) {
  o_.me.username.clear();
  o_.me.pw.clear();
  store();
  tell(tip);
}

/// Settles the login that is in force. If the disk fails, it still holds for this run.
void account::store() {
  // From here `abandon_trial` has nothing to undo and `begin_trial` takes another login.
  on_trial_ = false;
  platform::swallow("storing the login", [this] { o_.me.store_login(); });
  o_.screen().account_changed();
}

void account::tell(std::string_view tip) { o_.screen().showtip(dns::af[tip]); }

}  // namespace annals
