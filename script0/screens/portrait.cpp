/*
 * Turns a sitter into a list of named, tinted sprites from back to front, and composes these into
 * a picture. Listing, preparing and painting all derive the atlas from the same name, so they
 * agree on the sprites. The atlases are the only state kept between calls; the stack of layers is
 * built afresh each time and used up by its one build. Calling `prepare` until it returns false
 * spreads the costly work, and painting then merely composes.
 */
#include "screens/portrait.h"

#include <algorithm>

namespace annals {

namespace {

constexpr platform::tint untinted;

bool is_child(const sitter& who) { return who.age < adult_age; }

/// Adults are in the atlas of their sex code, and children two below it.
std::string atlas_name(const sitter& who) {
  // With a sex code of 3, an adult is drawn from "c3" and a child from "c1".
  return "c" + std::to_string(static_cast<int>(who.face.sex) - (is_child(who) ? 2 : 0));
}

/// Children of one sex differ only in their ears and their colours.
facerecord as_child(facerecord face) {
  // Zero picks the sprite numbered 0 of each part. The face is a copy, so the sitter keeps the
  // real features for later years.
  face.body = face.brow = face.eye = face.mouth = face.back_hair = face.front_hair = face.cloth = 0;
  return face;
}

// Rests on the numeric order of the sects: one inserted between these two counts as robed and
// needs a robe sprite of its number.
bool has_robe(sect fami) { return fami >= sect::forge && fami <= sect::monks; }

/// Stacks up the layers of one portrait.
class layer_stack {
 public:
  // A child loses its sect here, and with it the robe, the mark and the missing hair of the monks.
  // The atlas is held by reference and must outlive the stack.
  layer_stack(const sitter& who, const platform::sprite_atlas& atlas)
      : atlas_(atlas),
        prefix_(atlas_name(who) + "_"),
        face_(is_child(who) ? as_child(who.face) : who.face),
        fami_(is_child(who) ? no_sect : who.fami),
        level_(who.level) {}

  // Moves the layers out, so it can be called only once, on a stack about to be discarded. The
  // order of the calls is the order of drawing, and a later layer covers an earlier one.
  std::vector<portrait_layer> build() && {
    // Hair falls over a human ear; every other kind stands out of it.
    const bool ear_under_hair = face_.ear == ear_shape::human;
    add_hair("bhair", face_.back_hair);
    add("body", face_.body, tint_of(face_.skin_color));
    add_cloth();
    if (ear_under_hair) add_ear();
    add("mou", face_.mouth, tint_of(face_.skin_color));
    add("eye", face_.eye);
    add("eyeb", face_.eye, tint_of(face_.eye_color));
    add("brow", face_.brow);
    add_mark();
    add_hair("fhair", face_.front_hair);
    if (!ear_under_hair) add_ear();
    return std::move(layers_);
  }

 private:
  std::string name(const char* part, int number) const {
    return prefix_ + part + std::to_string(number);
  }

  void add(const char* part, int number, const platform::tint& tint = untinted) {
    layers_.push_back({name(part, number), tint});
  }

  // A style that the atlas lacks falls back to 0: without "c3_bhair7", the layer becomes
  // "c3_bhair0". Monks get no hair layer at all.
  void add_hair(const char* part, int style) {
    if (fami_ == sect::monks) return;
    add(part, atlas_.has(name(part, style)) ? style : 0, tint_of(face_.hair_color));
  }

  // A robe is numbered by its sect, keeps its own colours and replaces the person's own clothes.
  // Without either, no layer is added.
  void add_cloth() {
    if (has_robe(fami_)) {
      add("cloth1", static_cast<int>(fami_));
    } else if (face_.cloth != no_cloth) {
      add("cloth", face_.cloth, tint_of(face_.cloth_color));
    }
  }

  void add_ear() {
    using enum ear_shape;
    const ear_shape ear = face_.ear;
    // Both tests rest on the order of the enumerators: those before the horns take the skin's
    // colour, those after the plumes the hair's, and those between keep their own.
    const bool of_skin = ear < dragon_horns;
    const bool of_hair = ear > phoenix_plumes;
    add("ear", static_cast<int>(ear),
        of_skin   ? tint_of(face_.skin_color)
        : of_hair ? tint_of(face_.hair_color)
                  : untinted);
    // These ears have a second, untinted sprite over the first, named after it: "c3_ear5" would be
    // followed by "c3_ear5_1". It reads the last layer, so it must come straight after the ear is
    // added.
    if (ear == pointed_fur || ear == round_fur || ear == hare) {
      layers_.push_back({layers_.back().sprite + "_1", untinted});
    }
  }

  void add_mark() {
    // Levels above the last realm share its mark.
    if (fami_ == sect::wanderers) add("tattoo1", std::min(level_, last_realm));
    if (fami_ == sect::demonic) add("tattoo", 0);
    if (fami_ == sect::talismans) add("tattoo", static_cast<int>(fami_));
  }

  const platform::sprite_atlas& atlas_;
  std::string prefix_;
  facerecord face_;
  sect fami_;
  int level_;
  std::vector<portrait_layer> layers_;
};

}  // namespace

// The hue passes unscaled, while saturation and value turn from percent into fractions: 50 becomes
// 0.5.
platform::tint tint_of(const hsv& color) {
  return {static_cast<float>(color.hue), color.saturation / 100.f, color.value / 100.f};
}

std::vector<portrait_layer> portrait_painter::layers(const sitter& who) {
  return layer_stack(who, atlas_of(who)).build();
}

bool portrait_painter::prepare(const sitter& who) {
  platform::sprite_atlas& atlas = atlas_of(who);
  // The search stops at the first sprite that had to be prepared, which limits a call to one.
  return std::ranges::any_of(
      layers(who), [&](const portrait_layer& layer) { return atlas.prepare(layer.sprite); });
}

platform::picture portrait_painter::paint(const sitter& who) {
  platform::sprite_atlas& atlas = atlas_of(who);
  platform::picture portrait = platform::blank_picture(width, height);
  for (const auto& [sprite, tint] : layers(who)) atlas.draw(sprite, tint, portrait);
  return portrait;
}

platform::sprite_atlas& portrait_painter::atlas_of(const sitter& who) {
  const std::string name = "body/" + atlas_name(who);
  // An atlas is constructed only when its name is new. References into a map survive later
  // insertions, so callers may hold on to the result.
  return atlases_.try_emplace(name, name, width).first->second;
}

}  // namespace annals
