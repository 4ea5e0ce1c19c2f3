/*
 * Looks up the scene's layers once and gives the screens their shared behaviour: clicks with a
 * sound, audio players, the back bar over a full screen, and clearing. Click bindings made here
 * all end in on_click_if, so the guard and the button sound live in one place. Opening a full
 * screen stores its title key in a mutable member, which reword_back_bar needs later to label the
 * bar in another language.
 */
#include "screens/stage.h"

#include <algorithm>

#include "platform/core/text.h"
#include "tables/texts.h"

namespace annals {

using platform::cat;

stage::stage(platform::window& window)
    : root(window.scene().find("Canvas/root")),
      this1(window.scene().find("Canvas/this1")),
      canvas3(window.scene().find("canvas3")),
      canvas4(window.scene().find("canvas4")),
      window_(window),
      ruler_(window.scene().find("ruler")) {}

void stage::on_click(const node& button, node::action work) const {
  on_click_if(button, {}, std::move(work));
}

void stage::set_button(const node& button, std::string_view text, node::action work) const {
  button.find("Text").set_text(text);
  on_click(button, std::move(work));
}

void stage::on_click_if(const node& button, std::function<bool()> allowed,
                        node::action work) const {
  // The guard is asked at each click, not at binding; an empty one, as on_click passes, lets the
  // click through. The handler holds this, so the stage must outlive the binding.
  button.on_click([this, allowed = std::move(allowed), work = std::move(work)] {
    if (allowed && !allowed()) return;
    playsebt();
    work();
  });
}

void stage::playsebt() const { window_.audio("se1").play("se/bt"); }
void stage::playse(std::string_view file) const { window_.audio("se").play(cat("se/", file)); }
// Music comes from the same "se/" folder as the sounds: "bgm0" loops "se/bgm0".
void stage::playbgm(std::string_view file) const { window_.audio("bgm").loop(cat("se/", file)); }
void stage::set_music_volume(float volume) const { window_.audio("bgm").set_volume(volume); }

void stage::set_sound_volume(float volume) const {
  // Button clicks play on "se1" and other sounds on "se", so both must get the volume.
  for (const char* player : {"se", "se1"}) window_.audio(player).set_volume(volume);
}

void stage::switchsysbt(bool shown) const {
  for (const char* panel : {"rrect", "crect", "sysbt"}) root.find(panel).show(shown);
  root.find("lrect/content/face").set_interactable(shown);
}

void stage::open_full_screen(const node& screen, std::string title_key,
                             node::action on_back) const {
  const node bar = this1.find("backbt");
  screen.show();
  switchsysbt(false);
  bar.show();
  bar.find("bt1").hide();
  // Must be stored before label_back_bar, which looks the title up by this key.
  title_key_ = std::move(title_key);
  // Copies the nodes and on_back, because the click comes long after this call has returned.
  // on_back runs first, while the screen and the bar are still shown.
  on_click(bar.find("bt0"), [=, this] {
    if (on_back) on_back();
    bar.hide();
    switchsysbt(true);
    screen.hide();
  });
  label_back_bar(bar);
}

void stage::reword_back_bar() const {
  if (const node bar = this1.find("backbt"); bar.shown()) label_back_bar(bar);
}

void stage::label_back_bar(const node& bar) const {
  bar.find("title").set_text(dns::af[title_key_]);
  bar.find("bt0/Text").set_text(dns::af["backbt"]);
}

void stage::clear() const {
  for (const node& layer : {root, this1}) {
    // Only the direct children are hidden; the two layers themselves stay shown, so a screen can
    // appear again by showing its own node.
    for (const node& child : layer.children()) child.hide();
  }
  // A restart leaves the settings without their back button, which would have done this.
  root.find("lrect/content/face").set_interactable(true);
}

void stage::arrange(platform::orientation shape) const {
  window_.scene().play(shape == platform::orientation::portrait ? "portrait" : "landscape");
}

void stage::showmask() const {
  if (const node mask = window_.scene().find("canvas2/mask"); mask.shown()) mask.play("mask");
}

void stage::showerr0(std::string_view text) const {
  const node console = window_.scene().find("Canvas5/Text");
  console.set_text(cat(console.text(), text));
}

void fill_bar(const node& bar, float value, float maximum) {
  // The comparison comes first, so 0 of 0 gives a full bar and never divides. 30 of 120 gives
  // 0.25, and -5 of 120 is raised to 0.
  bar.set_value(value >= maximum ? 1 : std::max(0.f, value / maximum));
}

}  // namespace annals
