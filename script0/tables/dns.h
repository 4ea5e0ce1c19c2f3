#pragma once

#include "platform/core/picture.h"
#include "tables/codes.h"
#include "tables/event.h"
#include "tables/face.h"
#include "tables/table.h"

/// The game's constants and balance tables. Its texts are in tables/texts.h.
namespace annals::dns {

// Counts and timing.
inline constexpr int infonum = 40;         ///< Lines that a log view adds at a time.
inline constexpr int logpagenum = 2;       ///< Years on a page of the world log.
inline constexpr int infologpagenum = 20;  ///< Years on a page of a person's history.
inline constexpr int tagnum = 31;
inline constexpr int autoselecttime = 30;  ///< Seconds until a question answers itself.
inline constexpr int most_stars = 10;
inline constexpr table savetime{365, 730, 1725, 3650};     ///< Days between autosaves.
inline constexpr table waittime{0.25f, 0.5f, 1.0f, 2.0f};  ///< Seconds between days.
/// What a quick save and an autosave reset the countdown to, whatever the settings say.
inline constexpr int usual_savetime = savetime[1];
inline constexpr float act4day = 30;  ///< Days in seclusion between two tries to leave.
inline constexpr int petbday = 3650;  ///< Days of neglect before the pet complains.
inline constexpr table mday{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  ///< By month.

// By realm.
inline constexpr table exp{1000, 2180, 8100, 12600, 25200, 64800, 100400, 432000, 2000000, 2000000};
inline constexpr table level_exp1max{10, 21, 81, 126, 252, 648, 1004, 4320, 14400, 14400};
inline constexpr table level_speed{1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.6f};
inline constexpr table danger{0, 1, 2, 3, 4, 5, 10, 20, 30, 0};
inline constexpr table level_yang{1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
inline constexpr table fitem{0, 1, 2, 4, 8, 16, 24, 40, 80};  ///< Draws of starting goods.

/// The last ordinary stage of a realm.
constexpr int peak_stage(int realm) { return realm < 2 ? 8 : 2; }
/// The stage after it, which marks a breakthrough that failed at the peak.
constexpr int failed_peak_stage(int realm) { return peak_stage(realm) + 1; }

/// Whether the tables by realm and stage have such a level.
constexpr bool is_level(level at) {
  return at.realm >= 0 && at.realm <= ascended_realm && at.stage >= 0 &&
         at.stage <= failed_peak_stage(at.realm);
}

/// The level after this one.
constexpr level renextlv(level at) {
  return at.stage < peak_stage(at.realm) ? level{at.realm, at.stage + 1} : level{at.realm + 1, 0};
}

/// A number for every realm and stage.
struct level_table {
  int rows[10][10];

  constexpr int operator[](level at) const {
    return rows[checked_index(at.realm, 10)]
               [checked_index(at.stage, failed_peak_stage(at.realm) + 1)];
  }
};

/// Lifespan in years.
inline constexpr level_table age{{
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {150, 155, 160, 165, 170, 175, 180, 185, 190, 190},
    {250, 280, 300, 300},
    {400, 450, 500, 500},
    {700, 800, 900, 900},
    {1500, 1700, 1900, 1900},
    {2500, 3000, 3500, 3500},
    {5000, 6000, 7000, 7000},
    {10000, 12000, 14000, 14000},
    {10000, 12000, 14000, 14000},
}};

/// The chance of a breakthrough in percent.
inline constexpr level_table lvup{{
    {100, 95, 90, 85, 80, 75, 70, 65, 60, 65},
    {60, 58, 56, 54, 52, 50, 48, 46, 44, 50},
    {40, 35, 30, 35},
    {30, 25, 20, 25},
    {20, 16, 12, 17},
    {15, 13, 11, 16},
    {10, 9, 8, 13},
    {9, 8, 7, 12},
    {8, 7, 6, 11},
    {8, 7, 6, 11},
}};

inline constexpr level_table baseatk{{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {20, 22, 24, 26, 28, 30, 32, 34, 36, 38},
    {160, 180, 200, 220},
    {1600, 1800, 2000, 2200},
    {8000, 10000, 12000, 14000},
    {50000, 60000, 70000, 80000},
    {300000, 340000, 380000, 420000},
    {1000000, 1100000, 1200000, 1300000},
    {5000000, 6000000, 7000000, 8000000},
    {5000000, 6000000, 7000000, 8000000},
}};

// By the grade of the spirit root: power and experience in percent, and the odds at birth.
inline constexpr table lg_atkmax{180, 150, 130, 100, 100, 100, 100, 100};
inline constexpr table lg_exp{180, 150, 130, 100, 90, 80, 70, 60};
inline constexpr table lgr{0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.2f};

// By sect: the factor of yang, the days between two companion events, and the seats for elders.
inline constexpr table fami_yang{2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr table fami_act1day{30, 30, 30, 20, 30, 30, 100, 30, 30, 0, 0,
                                    0,  0,  0,  0,  0,  0,  0,   0,  0,  30};
inline constexpr table jobmax{0, 5, 0, 0, 7, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13};

/// The odds of being born with each of the first traits.
inline constexpr table tag_r{0.1f,  0.1f, 0.1f, 0.1f, 0.001f, 0.01f, 0.0f,
                             0.01f, 0.0f, 0.1f, 0.1f, 0.05f,  0.001f};

// The sword soul and the pet.
inline constexpr int sword_yang = 20, pet_yang = 20;
inline constexpr int sword_atk = 2, swordsoul_atk = 2;
inline constexpr int sword_exp = 36500, pet_exp = 36500, pet_day = 36500;
inline constexpr float sword_expspeed = 2, pet_expspeed = 2;
inline constexpr float sword_exp1max = 36000, pet_exp1max = 36000;

/// The highest sprite number of a part of the face, which itself exists.
struct part_count {
  int male, female;

  constexpr int operator[](sex_code sex) const { return sex == sex_code::male ? male : female; }
};

inline constexpr part_count c_bodyn{9, 3}, c_bhairn{20, 18}, c_fhairn{21, 24}, c_brown{9, 7};
inline constexpr part_count c_clothn{2, 8}, c_eyen{20, 12}, c_moun{20, 14};
inline constexpr table petmoutype{4, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20};
inline constexpr table peteyetype{14, 15, 16, 17, 19, 20};

// What is fixed in the faces of the sword soul and of the pet; the pet's tables go by its kind.
inline constexpr int soul_body = 9;
inline constexpr int soul_bodyhue = 0, soul_bodysat = 20, soul_bodyval = 140;
inline constexpr int soul_eyehue = 230, soul_eyesat = 200, soul_eyeval = 100;
inline constexpr int soul_hairhue = 0, soul_hairsat = 0, soul_hairval = 190;
inline constexpr int pet_body = 8;
inline constexpr int pet_bodyhue = 0, pet_bodysat = 80, pet_bodyval = 110;
inline constexpr table pet_ear{ear_shape::dragon_horns, ear_shape::phoenix_plumes};
inline constexpr table pet_hairhue{180, 15}, pet_hairsat{76, 200}, pet_hairval{124, 133};
inline constexpr table pet_clothhue{0, 200}, pet_clothsat{200, 200}, pet_clothval{100, 100};

// Tints of skin, of eyes, and of the hair of beasts (the second list is the cranes').
inline constexpr table<hsv, 8> bodycolor{{{0, 31, 117},
                                          {0, 80, 115},
                                          {0, 100, 110},
                                          {0, 100, 100},
                                          {0, 100, 90},
                                          {0, 100, 80},
                                          {0, 100, 60},
                                          {0, 100, 40}}};
inline constexpr table<hsv, 9> eyecolor{{{18, 160, 100},
                                         {78, 160, 100},
                                         {138, 160, 100},
                                         {188, 160, 100},
                                         {258, 160, 100},
                                         {328, 160, 160},
                                         {350, 140, 100},
                                         {0, 100, 30},
                                         {0, 0, 200}}};
inline constexpr hsv crimson = eyecolor[0], black = eyecolor[7], white = eyecolor[8];
inline constexpr hsv pale_skin = bodycolor[0], fair_skin = bodycolor[2];
inline constexpr table<hsv, 4> animalhc{{{0, 100, 40}, {0, 100, 80}, {0, 0, 200}, {0, 0, 80}}};
inline constexpr table<hsv, 3> animalhc1{{{0, 100, 40}, {0, 0, 200}, {210, 150, 130}}};

template <class... Hex>
constexpr auto palette(Hex... rgba) {
  return table{platform::color::from_hex(rgba)...};
}

// The swatches of the tints above, the colours of the grades, and the heart by disposition.
inline constexpr auto bodycolors = palette(0xFFF8EEFF, 0xFFECD4FF, 0xFFDFC2FF, 0xFFCBB0FF,
                                           0xE5B79FFF, 0xCCA28DFF, 0x997A6AFF, 0x665147FF);
inline constexpr auto eyecolors =
    palette(0xE8605BFF, 0xCB4CFFFF, 0x6E74FFFF, 0x2FA8D3FF, 0x43C50FFF, 0xFFE700FF, 0xE79226FF,
            0x392517FF, 0xFFFFFFFF);
inline constexpr auto lvcolors = palette(0xFAFFD1FF, 0xE3FFD1FF, 0xD0FFDDFF, 0xD0FFFFFF, 0xD0DFFFFF,
                                         0xDFD0FFFF, 0xFFD0FCFF, 0xFFD1D0FF, 0xFFD1D0FF);
inline constexpr auto feelcolors = palette(0x665E58FF, 0xFF8200FF, 0xBA0F00FF);

inline constexpr platform::color colorw{255, 255, 255, 255}, colorg{255, 255, 255, 100};
inline constexpr platform::color colorr{255, 110, 110, 255}, coloract{248, 156, 156, 255};
inline constexpr platform::color livec{255, 245, 163, 255}, deadc{255, 245, 163, 130};

/// The prices of the shop's six goods, in fish.
inline constexpr table shop{3, 3, 10, 10, 10, 10};

/// Whether an event concerns only other people, so that the player may filter it out.
bool npclog(event type);

/// 50, and half as much again for every level.
constexpr int houselvupcost(int lv) {
  float cost = 50;
  for (int i = 0; i < lv; ++i) cost *= 1.5f;
  return static_cast<int>(cost);
}

}  // namespace annals::dns
