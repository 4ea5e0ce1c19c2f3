#include "screens/creation_screen.h"

#include <span>

#include "screens/face_camera.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/faces.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

/// A row whose two arrows step through the numbers from 0 to `last`.
struct stepper {
  const char* name;
  const int_key& key;
  int last;
  std::span<const platform::color> swatches{};  ///< Shown in place of the number.
};

constexpr stepper steppers[] = {
    {"face0", key::body, dns::c_bodyn.female},
    {"face1", key::skin_color, dns::bodycolor.size() - 1, dns::bodycolors.cells},
    {"face2", key::eye, dns::c_eyen.female},
    {"face3", key::eye_color, dns::eyecolor.size() - 1, dns::eyecolors.cells},
    {"face4", key::brow, dns::c_brown.female},
    {"face5", key::mouth, dns::c_moun.female},
    {"face6", key::front_hair, dns::c_fhairn.female},
    {"face8", key::back_hair, dns::c_bhairn.female},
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
    ints.set(key::birm, ints[key::birm] % months_in_a_year + 1);
    ints.set(key::bird, std::min(ints[key::bird], dns::mday[ints[key::birm]]));
    refresh_birthday();
  });
  c_.scene.on_click(content_.find("text2/dbt"), [this, &ints] {
    ints.set(key::bird, ints[key::bird] % dns::mday[ints[key::birm]] + 1);
    refresh_birthday();
  });
}

void creation_screen::wire_looks() const {
  mydicint& ints = c_.w.ints;
  for (const stepper& row : steppers) {
    const node shown = content_.find(row.name);
    shown.set_text(af[row.name]);
    c_.scene.on_click(shown.find("lbt"), [this, &ints, &row] {
      ints.set(row.key, ints[row.key] > 0 ? ints[row.key] - 1 : row.last);
      startface();
    });
    c_.scene.on_click(shown.find("rbt"), [this, &ints, &row] {
      ints.set(row.key, ints[row.key] < row.last ? ints[row.key] + 1 : 0);
      startface();
    });
  }
  for (const slider_row& row : hair_sliders) {
    const node shown = content_.find(row.name);
    shown.set_text(af[row.name]);
    shown.find("Slider").set_value(ints[row.key]);
    shown.find("Slider").on_slide([this, &ints, &row](float value) {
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
    const int chosen = c_.w.ints[row.key];
    if (row.swatches.empty()) {
      shown.find("Text").set_text(cat(chosen));
    } else {
      shown.find("Image").set_color(row.swatches[checked_index(chosen, row.swatches.size())]);
    }
  }
  content_.find("face").set_picture(c_.faces.painter().paint({player_face(c_.w)}));
}

}  // namespace annals
