#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/picture.h"
#include "platform/sprites.h"
#include "tables/codes.h"
#include "tables/face.h"

namespace annals {

/// The age at which the player, the sword soul and the pet are always drawn.
inline constexpr int young_adult_age = 20;

/// All that decides how somebody is drawn. The defaults are those of the player as she is created.
struct sitter {
  facerecord face;
  int age = young_adult_age;
  sect fami = sect::wanderers;
  int level = 0;
};

/// Stands for the sect of those who wear neither a robe nor a mark, such as the sword soul and the
/// pet.
inline constexpr sect no_sect{99};

struct portrait_layer {
  std::string sprite;
  platform::tint tint;

  bool operator==(const portrait_layer&) const = default;
};

platform::tint tint_of(const hsv& color);

/// Composes portraits from the four atlases. It keeps the sprites that it has rasterised, and no
/// finished portrait.
class portrait_painter {
 public:
  /// A portrait measures 192 by 191 points and has two pixels to the point, for dense displays.
  static constexpr int density = 2;
  static constexpr int width = 192 * density, height = 191 * density;

  /// The shown layers, from back to front.
  std::vector<portrait_layer> layers(const sitter& who);

  /// Rasterises one sprite that the portrait needs, so that a later `paint` only has to compose.
  /// Returns false when there was none left.
  bool prepare(const sitter& who);

  /// The bust on a transparent ground.
  platform::picture paint(const sitter& who);

 private:
  platform::sprite_atlas& atlas_of(const sitter& who);

  std::map<std::string, platform::sprite_atlas> atlases_;
};

}  // namespace annals
