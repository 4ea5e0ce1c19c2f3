/*
 * Checks which sprites and tints a portrait_painter lists for a sitter, then that the real atlases
 * hold those sprites and show the chosen colours. The earlier tests read only the list from
 * layers, by name alone or with its tints. The later ones draw, through paint or straight from a
 * sprite_atlas, and compare or count pixels. Most records are copies of one constant man with a
 * field or two changed, so what differs in the result comes from those fields.
 */
#include "screens/portrait.h"

#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tables/dns.h"

namespace annals {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The second and third numbers are percentages to tint_of, so this becomes the tint {0, 1, 1},
// expected of layers that take no colour from the record.
constexpr hsv plain{0, 100, 100};
// Four different colours, so that a layer tinted with the wrong one fails the comparison.
constexpr hsv skin{1, 50, 110}, iris{2, 60, 120}, hair{3, 70, 130}, silk{4, 80, 140};
// The part numbers all differ, so that two swapped parts show up: body 1, brow 7, eye 14, mouth
// 13, back hair 5, front hair 6, cloth 2.
constexpr facerecord man{0,    sex_code::male, 1,   ear_shape::human, 7, 14, 13, 5, 6, 2, skin,
                         iris, hair,           silk};

struct portrait : testing::Test {
  std::vector<std::string> sprites(const sitter& who) {
    std::vector<std::string> names;
    for (const portrait_layer& layer : painter.layers(who)) names.push_back(layer.sprite);
    return names;
  }

  // Goes through the same tint_of as the code under test, so a wrong conversion would pass unseen
  // here; the first expectation of the next test pins it with plain numbers.
  static portrait_layer layer(const char* sprite, hsv color = plain) {
    return {sprite, tint_of(color)};
  }

  portrait_painter painter;
};

// ElementsAre fixes the order too, from the back hair first to the front hair last. The mouth's 13
// is the record's, while the tattoo's 13 belongs to a wanderer of realm 3.
TEST_F(portrait, an_adult_has_the_parts_and_tints_of_the_record) {
  EXPECT_EQ(tint_of({18, 150, 50}), (platform::tint{18, 1.5f, 0.5f}));
  EXPECT_THAT(painter.layers({man, 18, sect::wanderers, 3}),
              ElementsAre(layer("c3_bhair5", hair), layer("c3_body1", skin),
                          layer("c3_cloth2", silk), layer("c3_ear0", skin), layer("c3_mou13", skin),
                          layer("c3_eye14"), layer("c3_eyeb14", iris), layer("c3_brow7"),
                          layer("c3_tattoo13"), layer("c3_fhair6", hair)));
}

// Every part but the ears falls to style 0, whatever the record and the sect say, and no mark is
// drawn. At 17 a sitter is still a child; the man of 18 above already draws from c3.
TEST_F(portrait, a_child_keeps_only_ears_and_colours) {
  facerecord girl = man;
  girl.sex = sex_code::female;
  girl.ear = ear_shape::antlers;
  for (const sect fami : all_sects) {
    EXPECT_THAT(
        painter.layers({girl, 17, fami, 3}),
        ElementsAre(layer("c2_bhair0", hair), layer("c2_body0", skin), layer("c2_cloth0", silk),
                    layer("c2_mou0", skin), layer("c2_eye0"), layer("c2_eyeb0", iris),
                    layer("c2_brow0"), layer("c2_fhair0", hair), layer("c2_ear6", hair)));
  }
  EXPECT_THAT(sprites({man, 17}), Contains("c1_body0"));
}

TEST_F(portrait, sects_give_robes_marks_and_shaven_heads) {
  EXPECT_THAT(sprites({man, 20, sect::wanderers, ascended_realm}), Contains("c3_tattoo18"));
  EXPECT_THAT(sprites({man, 20, sect::talismans}), Contains("c3_tattoo5"));
  EXPECT_THAT(sprites({man, 20, sect::demonic}), Contains("c3_tattoo0"));
  EXPECT_THAT(sprites({man, 20, no_sect}), Not(Contains(HasSubstr("tattoo"))));
  EXPECT_THAT(sprites({man, 20, sect::monks}), Not(Contains(HasSubstr("hair"))));
  // This sect leaves the record's own cloth 2 in place, unlike the monks below, whose robe 16
  // replaces it.
  EXPECT_THAT(sprites({man, 20, sect::beasts}), Contains("c3_cloth2"));

  // A record without cloth draws no cloth layer at all, yet a sect's robe is still put on over it.
  facerecord spirit = man;
  spirit.cloth = no_cloth;
  EXPECT_THAT(sprites({spirit, 20, no_sect}), Not(Contains(HasSubstr("cloth"))));
  EXPECT_THAT(painter.layers({spirit, 20, sect::forge}), Contains(layer("c3_cloth11")));
  EXPECT_THAT(painter.layers({man, 20, sect::monks}), Contains(layer("c3_cloth16")));
}

TEST_F(portrait, ears_take_the_tint_of_their_kind_and_furred_ones_an_overlay) {
  // Indexed by the number of the ear_shape, so the order of the rows matters: the colour that the
  // ear takes, and whether an untinted second sprite ending in _1 lies over it.
  const std::pair<hsv, bool> kinds[] = {{skin, false},  {skin, false}, {plain, false},
                                        {plain, false}, {hair, true},  {hair, true},
                                        {hair, false},  {hair, false}, {hair, true}};
  facerecord face = man;
  for (int ear = 0; const auto& [color, overlaid] : kinds) {
    const std::string name = "c3_ear" + std::to_string(ear);
    // The number moves on only here, after the name has been made from it, so that the name and
    // the shape agree.
    face.ear = ear_shape{ear++};
    const auto layers = painter.layers({face});
    EXPECT_THAT(layers, Contains(layer(name.c_str(), color)));
    // The bool serves as a count: true asks for exactly one overlay, false for none.
    EXPECT_THAT(layers, Contains(layer((name + "_1").c_str())).Times(overlaid));
  }
}

TEST_F(portrait, only_missing_hair_falls_back) {
  facerecord face = man;
  // Both hairs fall back to style 0, but the eye keeps its 77, and paint must get through that
  // name without throwing.
  face.back_hair = face.front_hair = face.eye = 77;
  EXPECT_THAT(sprites({face}), testing::IsSupersetOf({"c3_bhair0", "c3_fhair0", "c3_eye77"}));
  EXPECT_NO_THROW(painter.paint({face}));
}

/// Sitters who between them ask for every sprite that the game can.
std::vector<sitter> every_kind_of_sitter(sex_code sex) {
  std::vector<sitter> all;
  // The tables hold the highest number of each part, not how many there are, hence the <=. The
  // hair and the eyes set the length of the run; nth holds a shorter part at its last style, so
  // with a highest of 5, a run at 9 gives 5 again.
  for (int n = 0; n <= std::max(dns::c_fhairn[sex], dns::c_eyen[sex]); ++n) {
    const auto nth = [&](dns::part_count highest) { return std::min(n, highest[sex]); };
    const int cloth = nth({dns::c_clothn.male + 1, dns::c_clothn.female});  // A wanderer's furs.
    const facerecord face{0,
                          sex,
                          nth(dns::c_bodyn),
                          std::min(ear_shape{n}, ear_shape::hare),
                          nth(dns::c_brown),
                          nth(dns::c_eyen),
                          nth(dns::c_moun),
                          nth(dns::c_bhairn),
                          nth(dns::c_fhairn),
                          cloth};
    all.push_back({face, adult_age - 1});
    // Here n is the realm as well, so that the marks that follow it are asked for too.
    for (const sect fami : all_sects) all.push_back({face, adult_age, fami, n});
  }
  return all;
}

TEST_F(portrait, every_reachable_sprite_exists_and_is_like_no_other) {
  constexpr int size = 192;
  for (const sex_code sex : {sex_code::male, sex_code::female}) {
    std::map<std::string, std::set<std::string>> wanted;
    for (const sitter& who : every_kind_of_sitter(sex)) {
      // The first two characters name the atlas: "c3_ear0" goes under "c3". Sets drop the many
      // repeats, which would otherwise count as copies below.
      for (const std::string& name : sprites(who)) wanted[name.substr(0, 2)].insert(name);
      // The fallback would hide a missing style.
      if (who.age < adult_age) continue;
      const std::string atlas = "c" + std::to_string(static_cast<int>(sex));
      wanted[atlas].insert(atlas + "_bhair" + std::to_string(who.face.back_hair));
      wanted[atlas].insert(atlas + "_fhair" + std::to_string(who.face.front_hair));
    }
    for (const auto& [atlas_name, names] : wanted) {
      platform::sprite_atlas atlas("body/" + atlas_name, size);
      // Starting with the blank picture makes a sprite that draws nothing fail like a copy does.
      // The set is new for each atlas, so only pictures within one atlas are compared.
      std::set seen{platform::blank_picture(size, size).pixels};
      for (const std::string& name : names) {
        platform::picture drawn = platform::blank_picture(size, size);
        atlas.draw(name, {}, drawn);
        EXPECT_TRUE(seen.insert(drawn.pixels).second) << name << " is missing, empty or a copy";
      }
    }
  }
}

/// How many opaque pixels of a portrait have nearly that colour.
auto pixels_like(const platform::picture& image, platform::color wanted) {
  return std::ranges::count_if(image.pixels, [&](std::uint32_t pixel) {
    const auto off = [&](int shift, int level) {
      return std::abs(static_cast<int>(pixel >> shift & 0xff) - level);
    };
    // The worst of the four channels decides: a wanted red of 200 accepts 192 to 208, and an alpha
    // below 247 is never counted.
    return std::max(
               {off(24, 255), off(16, wanted.red), off(8, wanted.green), off(0, wanted.blue)}) <= 8;
  });
}

TEST_F(portrait, skin_and_eyes_show_the_chosen_swatch) {
  facerecord face{.eye = 9};
  // The two tables run in parallel: bodycolor holds what the painter is given, bodycolors the
  // swatch that should then be seen.
  for (int row = 0; row < dns::bodycolor.size(); ++row) {
    face.skin_color = dns::bodycolor[row];
    EXPECT_GT(pixels_like(painter.paint({face}), dns::bodycolors[row]), 3000) << "skin " << row;
  }
  constexpr int amber = 6;  // The one swatch that is painted brighter than its row asks for.
  platform::sprite_atlas atlas("body/c4", portrait_painter::width);
  for (int row = 0; row < dns::eyecolor.size(); ++row) {
    platform::picture eyes =
        platform::blank_picture(portrait_painter::width, portrait_painter::height);
    hsv color = dns::eyecolor[row];
    if (row == amber) color.value = 115;
    // The eyes are drawn alone, so that no skin or hair of a like colour adds to the count.
    atlas.draw("c4_eyeb9", tint_of(color), eyes);
    EXPECT_GT(pixels_like(eyes, dns::eyecolors[row]), 30) << "eyes " << row;
  }
}

TEST_F(portrait, white_and_black_hair_keep_their_lines_and_lights) {
  /// The red of the darkest, the middle and the lightest hundredth of the hair.
  const auto tones = [](hsv color) {
    platform::picture drawn =
        platform::blank_picture(portrait_painter::width, portrait_painter::height);
    platform::sprite_atlas("body/c3", drawn.width).draw("c3_fhair0", tint_of(color), drawn);
    std::vector<int> reds;
    for (const std::uint32_t pixel : drawn.pixels) {
      // Half-transparent edges are left out, as they would blur the darkest and lightest tones.
      if (pixel >> 24 == 0xff) reds.push_back(pixel >> 16 & 0xff);
    }
    std::ranges::sort(reds);
    // Multiplying before dividing keeps the whole-number index exact: of 5000 pixels these are
    // numbers 50, 2500 and 4950. With no opaque pixel, at throws instead of reading past the end.
    return std::array{reds.at(reds.size() / 100), reds.at(reds.size() / 2),
                      reds.at(reds.size() * 99 / 100)};
  };
  using testing::Gt, testing::Lt;
  // White hair must still have dark lines below its bright middle, and black hair, next, lights
  // above its dark one; a flat fill would fail both.
  EXPECT_THAT(tones(dns::eyecolor[8]), ElementsAre(Lt(150), Gt(190), Gt(245)));
  EXPECT_THAT(tones(dns::eyecolor[7]), ElementsAre(Lt(30), Lt(50), Gt(70)));
}

}  // namespace
}  // namespace annals
