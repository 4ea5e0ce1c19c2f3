/*
 * Fills the page where a new character is made and keeps it in step with the world's numbers.
 * Arrows, birthday buttons and sliders each change a value in `c_.w.ints` and then redraw, the
 * birthday through `refresh_birthday` and the looks with their preview through `startface`. The
 * screen keeps no copy of the choices, so what is drawn is read back from `ints`. Confirming only
 * hands over the typed name; the page stays open until `close` is called.
 */
#include "screens/creation_screen.h"

#include <span>

#include "screens/face_camera.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/creation_choices.h"
#include "world/faces.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

/// A row whose two arrows step through one of her looks.
struct stepper {
  const char* name;
  const creation::look& choice;
  std::span<const platform::color> swatches{};  ///< Shown in place of the number.
};

// A row's name is both the name of its node and the key of its label. The click handlers hold
// references to these rows, so the table has to outlive the screen, as a constant at namespace
// scope does.
constexpr stepper steppers[] = {
    {"face0", creation::body},       {"face1", creation::skin_color, dns::bodycolors.cells},
    {"face2", creation::eye},        {"face3", creation::eye_color, dns::eyecolors.cells},
    {"face4", creation::brow},       {"face5", creation::mouth},
    {"face6", creation::front_hair}, {"face8", creation::back_hair},
};

struct slider_row {
  const char* name;
  const int_key& key;
};

constexpr slider_row hair_sliders[] = {
    {"face7", key::hhue}, {"face9", key::hsat}, {"face10", key::hval}};

}  // namespace

creation_screen::creation_screen(screen_context& context,
                                 std::function<void(const std::string&)> confirm)
    : c_(context),
      confirm_(std::move(confirm)),
      content_(context.scene.this1.find("startgame/content")) {}

void creation_screen::open() {
  const auto write = [this](const char* path, const std::string& text) {
    content_.find(path).set_text(text);
  };
  const auto art = [](skill n) { return af("skill", n) + af("skillc", n); };
  content_.parent().show();
  write("title", af["startgame_title"]);
  write("input0", af["name"]);
  write("input0/hint", af["namehint"]);
  write("input0/InputField", c_.w.helps[key::name]);
  write("text0", cat(af["age"], "   ", c_.w.player.age(), af["age1"]));
  write("text1", cat(art(skill::drawing), "     ", art(skill::power), "     ", art(skill::travel)));
  write("text2", af["brith"]);
  write("text2/text0", af["date2"]);
  write("text2/text1", af["date3"]);
  refresh_birthday();
  startface();
  wire_birthday();
  wire_looks();
  // The name is read from the field at the click, so edits made after `open` count.
  c_.scene.set_button(content_.find("enterbt"), af["enterbt"],
                      [this] { confirm_(content_.find("input0/InputField").text()); });
}

void creation_screen::close() {
  content_.parent().hide();
  clearstartface();
}

void creation_screen::clearstartface() const { content_.find("face").set_picture({}); }

void creation_screen::wire_birthday() const {
  mydicint& ints = c_.w.ints;
  c_.scene.on_click(content_.find("text2/mbt"), [this, &ints] {
    creation::next_birth_month(ints);
    refresh_birthday();
  });
  c_.scene.on_click(content_.find("text2/dbt"), [this, &ints] {
    creation::next_birth_day(ints);
    refresh_birthday();
  });
}

void creation_screen::wire_looks() const {
  mydicint& ints = c_.w.ints;
  for (const stepper& row : steppers) {
    const node shown = content_.find(row.name);
    shown.set_text(af[row.name]);
    // `row` is itself a reference, so `&row` binds to the entry in `steppers` and stays valid
    // after the loop ends.
    c_.scene.on_click(shown.find("lbt"), [this, &ints, &row] {
      creation::previous_look(ints, row.choice);
      startface();
    });
    c_.scene.on_click(shown.find("rbt"), [this, &ints, &row] {
      creation::next_look(ints, row.choice);
      startface();
    });
  }
  for (const slider_row& row : hair_sliders) {
    const node shown = content_.find(row.name);
    shown.set_text(af[row.name]);
    shown.find("Slider").set_value(ints[row.key]);
    // Attached after the stored value is set, so that placing the knob cannot run this new
    // handler.
    shown.find("Slider").on_slide([this, &ints, &row](float value) {
      // The cast drops the fraction: 41.9 is stored as 41.
      ints.set(row.key, static_cast<int>(value));
      startface();
    });
  }
}

void creation_screen::refresh_birthday() const {
  content_.find("text2/mbt/Text").set_text(cat(c_.w.ints[key::birm]));
  content_.find("text2/dbt/Text").set_text(cat(c_.w.ints[key::bird]));
}

void creation_screen::startface() const {
  for (const stepper& row : steppers) {
    const node shown = content_.find(row.name);
    const int chosen = c_.w.ints[row.choice.key];
    if (row.swatches.empty()) {
      shown.find("Text").set_text(cat(chosen));
    } else {
      // The choice is an index that starts at 0, so 0 shows the first swatch and the number itself
      // is not shown.
      shown.find("Image").set_color(row.swatches[checked_index(chosen, row.swatches.size())]);
    }
  }
  // Painted at once, past the camera's queue, so the preview keeps up with the clicks.
  content_.find("face").set_picture(c_.faces.painter().paint({player_face(c_.w)}));
}

}  // namespace annals
