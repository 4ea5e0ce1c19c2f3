/*
 * Wires the settings screen and carries the chosen values into the app and the scene. A click on a
 * choice stores its value and then applies and marks all settings again, so the stored settings
 * alone decide what the screen shows. The two-way rows come from one table, which serves both the
 * wiring and the marking. Saving, choosing a language and the account forms are handed to the
 * commands and objects given at construction.
 */
#include "screens/settings_screen.h"

#include "platform/core/log.h"
#include "screens/web_link.h"
#include "startup/online/online_services.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

// Switching music or sound on gives half volume, and switching it off gives zero.
constexpr float normal_volume = 0.5f;

void refreshmusic(screen_context& c, bool on) { c.scene.set_music_volume(on ? normal_volume : 0); }
void refreshse(screen_context& c, bool on) { c.scene.set_sound_volume(on ? normal_volume : 0); }

bool offers_full_screen(const screen_context& c) {
  return c.app.kind() == platform::device::windows;
}

// Full screen is 1920 by 1080 and a window 1280 by 720. On other devices the setting is left
// without effect.
void refreshfulls(screen_context& c, bool on) {
  if (offers_full_screen(c)) c.app.set_resolution(on ? 1920 : 1280, on ? 1080 : 720, on);
}

// The app turns the display and the scene lays itself out to match, so both must be given the same
// shape.
void refreshdisplay(screen_context& c, bool landscape) {
  const auto shape = landscape ? platform::orientation::landscape : platform::orientation::portrait;
  c.app.set_orientation(shape);
  c.scene.arrange(shape);
}

/// A row of two buttons. The first writes `first`, which is 0 or 1, and the second the other.
struct two_way_row {
  const char* name;
  // A reference in a constexpr table must name an object of static storage, so the keys cannot be
  // temporaries.
  const int_key& key;
  int first;
  /// Told whether the first is chosen. Settings without it are read where they matter.
  void (*apply)(screen_context&, bool) = nullptr;
  // Keys of the texts, not the captions themselves; they are looked up at wiring, in the language
  // then in use.
  table<const char*, 2> labels{"on", "off"};
};

// For music the first value is 0, so "on" stores 0 and "off" stores 1. For full screen it is 1, so
// "on" stores 1. A wrong value here swaps the meaning of the two buttons.
constexpr two_way_row two_way_rows[] = {
    {"text0", setting::music, 0, refreshmusic},
    {"text5", setting::se, 0, refreshse},
    {"text13", setting::histype, 1},
    {"text3", setting::fulls, 1, refreshfulls},
    {"text6", setting::autoselect, 0},
    {"text14", setting::display, 0, refreshdisplay, {"display0", "display1"}},
};

/// The captions are numbered: the row "text5" shows the text "config5".
constexpr int captioned_rows[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int staff_links = 3;

// Exactly one button is lit if `chosen` is a valid index, and none if it lies outside.
void mark(const node& row, int buttons, int chosen) {
  for (int n = 0; n < buttons; ++n) {
    row.find(cat("bt", n)).play(n == chosen ? "Normal" : "Disabled");
  }
}

}  // namespace

settings_screen::settings_screen(screen_context& context, online_services& online,
                                 account_forms& forms, commands run)
    : c_(context),
      online_(online),
      forms_(forms),
      run_(std::move(run)),
      content_(context.scene.this1.find("config/content")) {}

// The settings are applied last, once the captions and handlers are in place. The account row
// needs no step of its own here, since its wiring ends by redrawing it.
void settings_screen::preconfig() {
  platform::log("preconfig");
  for (const int n : captioned_rows) content_.find(cat("text", n)).set_text(af("config", n));
  for (const char* part : {"text3", "bg3"}) content_.find(part).show(offers_full_screen(c_));
  content_.find("text4/text0").set_text(cat(af["config41"], platform::version()));
  wire_choices();
  wire_account();
  wire_links();
  wire_commands();
  apply_all();
}

void settings_screen::wire_choices() {
  // The inner handler copies the key and the value, because it runs long after this helper and its
  // arguments are gone.
  const auto choice = [this](const std::string& path, const std::string& label, int_key key,
                             int value) {
    c_.scene.set_button(content_.find(path), label, [this, key, value] {
      c_.w.sf.set(key, value);
      apply_all();
    });
  };
  for (const two_way_row& row : two_way_rows) {
    choice(cat(row.name, "/bt0"), af[row.labels[0]], row.key, row.first);
    choice(cat(row.name, "/bt1"), af[row.labels[1]], row.key, 1 - row.first);
  }
  // The stored speed is the button's own index, which is also what the marking compares with.
  for (int n = 0; n < dns::waittime.size(); ++n) {
    choice(cat("text7/bt", n), af("speed", n), setting::gamespeed, n);
  }
  c_.dialog.bind_tip(content_.find("text6/helpbt"), "helpconfig6");
  c_.dialog.bind_tip(content_.find("text13/helpbt"), "helpconfig13");
  // As for the texts, every language but Chinese is English.
  const int language = c_.w.sf[setting::lan] == dns::chinese ? dns::chinese : dns::english;
  c_.scene.set_button(content_.find("text8/bt"), dns::lf("lan", language), run_.showsetlan);
}

void settings_screen::wire_account() {
  const node row = content_.find("text10");
  c_.scene.set_button(row.find("bt0"), af["config101"], [this] { forms_.showsignup(); });
  c_.scene.set_button(row.find("bt1"), af["config102"], [this] { forms_.showsignin(); });
  c_.scene.set_button(row.find("bt2"), af["config103"], [this] { online_.login.askdelete(); });
  account_changed();
}

void settings_screen::wire_links() {
  // Both links share one caption and one address, so a change to either text shows in both places.
  for (const char* link : {"text11/textbt", "text12/textbt"}) {
    set_web_link(c_, content_.find(link), "config110", "config11url");
  }
  content_.find("text11/text0").set_text(af["config111"]);
  content_.find("text12/text0").set_text(af["config120"]);
  content_.find("text12/text1").set_text(af["config121"]);
  for (int n = 0; n < staff_links; ++n) {
    set_web_link(c_, content_.find(cat("text2/text", n)), cat("staff", n), cat("staff1url", n));
  }
}

void settings_screen::wire_commands() {
  // Two buttons in different places run the same save.
  for (const char* button : {"bt", "savebt"}) {
    c_.scene.set_button(content_.find(button), af["savegame"], run_.savegame1);
  }
  // Quitting and restarting are not done here: each button passes a question and the name of the
  // command that belongs to it.
  c_.scene.set_button(content_.find("quitbt"), af["quitbt"],
                      [this] { c_.dialog.showask(af["askquit"], {"quitgame"}); });
  c_.scene.set_button(content_.find("restartbt"), af["restartbt"],
                      [this] { c_.dialog.showask(af["askrestart"], {"newgame"}); });
}

// Applying again on opening brings the marks up to date with settings changed since the last
// visit.
void settings_screen::showconfig() {
  c_.scene.open_full_screen(content_.parent(), "sysbt2");
  apply_all();
}

// Runs every apply function, even for settings that did not change: a click on the speed also sets
// the volumes and the orientation again. Whatever is added to the table must therefore bear
// repetition.
void settings_screen::apply_all() {
  for (const two_way_row& row : two_way_rows) {
    // Any value other than the first counts as the second, so a music setting of 0 lights "on",
    // and 1 or anything else lights "off".
    const bool first = c_.w.sf[row.key] == row.first;
    mark(content_.find(row.name), row.labels.size(), first ? 0 : 1);
    if (row.apply) row.apply(c_, first);
  }
  mark(content_.find("text7"), dns::waittime.size(), c_.w.sf[setting::gamespeed]);
}

// Signing up is offered only while signed out, and deletion only while signed in. The sign-in
// button stays as it is in both cases.
void settings_screen::account_changed() {
  const node row = content_.find("text10");
  row.find("text0").set_text(online_.login.label());
  row.find("bt0").show(!online_.login.signed_in());
  row.find("bt2").show(online_.login.signed_in());
}

}  // namespace annals
