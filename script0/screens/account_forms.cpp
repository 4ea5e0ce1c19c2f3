/*
 * Fills the sign-up and sign-in forms and passes what was typed to the online login. Both go
 * through open, which shows the box and sets the shared captions and the back button, and then
 * bind their own buttons on the frame it returns. The boxes already stand in the scene and are
 * shown or hidden by name.
 */
#include "screens/account_forms.h"

#include "screens/web_link.h"
#include "startup/online/online_services.h"
#include "tables/texts.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

constexpr table form_names{"signup", "signin"};

/// The numbers stand in the names of the rows and in the keys of their captions.
enum class field { address = 1, password, repeated };

// The password field, number 2, is found at "text2/InputField".
node input(const node& frame, field which) { return frame.find(cat("text", which, "/InputField")); }

}  // namespace

account_forms::account_forms(screen_context& context, online_services& online)
    : c_(context), online_(online) {}

node account_forms::open(account_form form) {
  const node box = c_.scene.this1.find(form_names[form]);
  const node frame = box.find("Image");
  box.show();
  frame.find("text0").set_text(af(form_names[form], 0));
  for (const field which : {field::address, field::password, field::repeated}) {
    // A form may lack a row, such as the repeated password, and it is then skipped. Captions come
    // from the sign-up texts for both forms.
    if (const node row = frame.try_find(cat("text", which))) row.set_text(af("signup", which));
  }
  c_.scene.set_button(frame.find("nobt"), af["backbt"], [this, form] { close(form); });
  return frame;
}

void account_forms::showsignup() {
  const node frame = open(account_form::signup);
  c_.scene.set_button(frame.find("yesbt"), af["enterbt"], [this, frame] {
    // The fields are read inside the callback, so the login receives what they hold at the press
    // and not at the opening.
    online_.login.entersignup(input(frame, field::address).text(),
                              input(frame, field::password).text(),
                              input(frame, field::repeated).text());
  });
  set_web_link(c_, frame.find("bt0"), "signup4", "signupurl");
}

void account_forms::showsignin() {
  const node frame = open(account_form::signin);
  c_.scene.set_button(frame.find("yesbt"), af["enterbt"], [this, frame] {
    online_.login.entersignin(input(frame, field::address).text(),
                              input(frame, field::password).text());
  });
  c_.scene.set_button(frame.find("bt0"), af["signin4"], [this, frame] {
    online_.login.changepw(input(frame, field::address).text());
  });
}

void account_forms::close(account_form form) { c_.scene.this1.find(form_names[form]).hide(); }

void account_forms::clear_signup_passwords() {
  const node frame = c_.scene.this1.find("signup/Image");
  // The address is left in place, so only the passwords have to be typed again.
  for (const field which : {field::password, field::repeated}) input(frame, which).set_text("");
}

}  // namespace annals
