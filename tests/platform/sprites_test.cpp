/*
 * Paints sprites of one atlas and checks their tints, blending and cropping. `drawn` puts a single
 * sprite onto a fresh blank picture, so whole pictures can be compared with one another instead of
 * with stored images. The tint test goes past the atlas and feeds packed pixels, with alpha in the
 * top byte, straight to the matrix.
 */
#include "platform/sprites.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int size = 96;
constexpr tint black{.value = 0};

picture drawn(const std::string& sprite, const tint& change = {}, int height = size) {
  picture target = blank_picture(size, height);
  sprite_atlas("body/c4", size).draw(sprite, change, target);
  return target;
}

TEST(tint, turns_drains_and_dims_without_passing_the_alpha) {
  struct row {
    tint change;
    std::uint32_t from, to;
  };
  // Colours stop at the alpha: with value 4, the red of 0x80604010 becomes 0x60 * 4 = 0x180 and is
  // held at 0x80, while its blue, 0x10 * 4 = 0x40, fits.
  for (const auto& [change, from, to] : {
           row{{}, 0xffbe7b4d, 0xffbe7b4d},
           row{{.hue = 360}, 0xff10e080, 0xff10e080},
           row{{.saturation = 0}, 0xffff0000, 0xff4c4c4c},
           row{{.value = 0.5f}, 0xff804020, 0xff402010},
           row{{.value = 4}, 0x80604010, 0x80808040},
           row{{.saturation = 9}, 0xffc04040, 0xffff0000},
       }) {
    EXPECT_EQ(tint_matrix(change)(from), to) << std::hex << from;
  }
}

TEST(sprite_atlas, knows_whole_names_only_and_paints_nothing_for_others) {
  const sprite_atlas atlas("body/c4", size);
  EXPECT_TRUE(atlas.has("c4_eye12"));
  EXPECT_FALSE(atlas.has("c4_eye"));
  EXPECT_EQ(drawn("c4_eye13"), blank_picture(size, size));
  EXPECT_ANY_THROW(sprite_atlas("body/c5", size));
}

TEST(sprite_atlas, tints_the_hair_but_not_the_gold_in_it) {
  const picture hair = drawn("c4_bhair4", black);
  const auto golden = [](std::uint32_t pixel) {
    // Red must exceed blue by more than 80, which a black pixel, with 0 in both, never does.
    return (pixel >> 16 & 0xff) > (pixel & 0xff) + 80;
  };
  const auto gold = std::ranges::count_if(hair.pixels, golden);
  EXPECT_GT(gold, 0);
  EXPECT_GT(std::ranges::count(hair.pixels, 0xff000000), 4 * gold);
}

TEST(sprite_atlas, blends_with_what_is_beneath) {
  picture target = blank_picture(size, size);
  std::ranges::fill(target.pixels, 0xffffffff);
  picture expected = target;
  paste(drawn("c4_brow2"), expected, 0, 0);
  sprite_atlas("body/c4", size).draw("c4_brow2", {}, target);
  EXPECT_EQ(target, expected);
  // Without this, a sprite that painted nothing would pass too, as both pictures would still be
  // white.
  EXPECT_THAT(target.pixels, testing::Contains(testing::Ne(0xffffffff)));
}

TEST(sprite_atlas, crops_to_a_lower_picture_and_refuses_another_width) {
  picture whole = drawn("c4_body0");
  // Keeps the first 96 * 60 = 5760 pixels, which are the first 60 rows.
  whole.pixels.resize(size * 60);
  EXPECT_EQ(drawn("c4_body0", {}, 60).pixels, whole.pixels);

  picture narrow = blank_picture(size - 1, size);
  EXPECT_ANY_THROW(sprite_atlas("body/c4", size).draw("c4_body0", {}, narrow));
}

}  // namespace
}  // namespace platform
