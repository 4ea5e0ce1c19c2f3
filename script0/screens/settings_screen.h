#pragma once

#include "screens/account_forms.h"
#include "screens/context.h"

namespace annals {

class online_services;

/// Shows the settings, and applies them.
class settings_screen {
 public:
  struct commands {
    node::action savegame1;   ///< Saves, with the notice.
    node::action showsetlan;  ///< Opens the language chooser.
  };

  settings_screen(screen_context& context, online_services& online, account_forms& forms,
                  commands run);

  /// Fills and wires the screen, once for each language.
  void preconfig();
  void showconfig();
  /// Marks and applies every setting.
  void apply_all();
  /// Redraws the account row.
  void account_changed();

 private:
  void wire_choices();
  void wire_account();
  void wire_links();
  void wire_commands();

  screen_context& c_;
  online_services& online_;
  account_forms& forms_;
  commands run_;
  node content_;
};

}  // namespace annals
