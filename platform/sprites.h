#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/picture.h"
#include "platform/tint.h"

namespace platform {

/// The sprites of one SVG resource. Each is a group at the top level of the file, drawn in place on
/// the whole square sheet. What must keep its colour under a tint, such as a gold pin in the hair,
/// stands in groups of its own, "<name>-under" and "<name>-over".
///
/// A sprite is parsed and rasterised when it is first needed, so opening an atlas costs little.
class sprite_atlas {
 public:
  /// Opens the resource `name` + ".svg", to be drawn `size` pixels square.
  sprite_atlas(std::string_view name, int size);

  bool has(std::string_view sprite) const { return elements_.contains(sprite); }

  /// Does the slow part of a first `draw` ahead of time. Returns whether it was still to do.
  bool prepare(const std::string& sprite);

  /// Paints the sprite over `target`, which is as wide as the sheet and may be less high. A name
  /// that the atlas lacks paints nothing.
  void draw(const std::string& sprite, const tint& change, picture& target);

 private:
  /// The visible pixels of one group, as horizontal runs: most of a sheet is empty.
  struct plate {
    struct run {
      std::uint32_t start, length;
    };
    std::vector<run> runs;
    std::vector<std::uint32_t> pixels;

    void paint(const tint& change, picture& target) const;
  };

  const plate& plate_of(const std::string& group);
  plate rasterize(std::string_view group) const;
  std::string document_of(std::string_view group) const;

  int size_;
  std::string_view opening_tag_;
  std::map<std::string_view, std::string_view> elements_;  ///< Groups and gradients, by id.
  std::map<std::string, plate> plates_;
};

/// A transparent picture.
picture blank_picture(int width, int height);

/// Paints `top` over `target` with its upper left corner at `x`, `y`.
void paste(const picture& top, picture& target, int x, int y);

/// Writes a PNG file. Throws when that fails.
void save_picture(const picture& pixels, const std::string& path);

}  // namespace platform
