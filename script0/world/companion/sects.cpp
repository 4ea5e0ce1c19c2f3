/*
 * Gives the sects their own days with the player, as ladders that moment::climb walks. sect_moment
 * finds the companion's sect in ways, takes the reserved or the fond ladder according to love, and
 * reports whether a row happened. When no row takes the draw it returns false, which leaves the
 * day to common_moment. Grown monks are handed to monk_moment instead.
 */
#include "world/companion/moment.h"
#include "world/companion_events.h"
#include "world/generation.h"

namespace annals::companion {
namespace {

using enum event;

bool female(const moment& m) { return !male(m); }
bool outranks_her(const moment& m) { return m.p.level_l() > m.w.player.level_l(); }

// The amount is a template argument because a rung holds a plain function pointer, with no room
// for a number. weaken_to takes the target and not the loss: from 500, hurt_her<100> passes 400.
template <int Power>
void hurt_her(moment& m) {
  m.w.player.weaken_to(m.w.player.atk() - Power);
}
void hurt_companion(moment& m) { m.p.weaken_to(m.p.atk() - 100); }
void hurt_both(moment& m) {
  hurt_companion(m);
  hurt_her<100>(m);
}
void restore_her(moment& m, int power) { m.w.player.set_atk(m.w.player.atk() + power); }
template <int Exp>
void enlighten_her(moment& m) {
  m.w.player.add_exp(Exp);
}

// ---- Wanderers ----

bool cannot_let_go(const moment& m) { return on_the_brink(m) && m.p.par < 0 && m.w.chance(0.1f); }
void settle_down(moment& m) {
  grow_attached(m);
  // The two histories get different events, and his own line carries no title, so tell, which
  // writes one line to both, does not fit.
  m.w.addhistory({wanderer_grew_attached, m.p.titled()});
  m.p.addhistory({wanderer_grew_attached_own});
}

bool speaks_up(const moment& m) { return undeclared_man(m) && m.w.chance(0.1f); }

bool knows_somebody(const moment& m) {
  return male(m) && !m.p.has(flag::obsessed) && m.w.chance(0.01f);
}
void bring_a_guest(moment& m) {
  sect fami = random_orthodox_sect(m.w);
  // Guests from these two sects are turned into heirs, so houses come up more often than the draw
  // alone would give.
  if (fami == sect::monks || fami == sect::beasts) fami = sect::houses;
  const person& guest = creatpersonf(m.w, fami, m.w.player.level_l(), sex_code::male, false);
  m.w.addevent({question::event116, m.p.id, guest.id});
}

bool has_a_lesson(const moment& m) { return m.p.job == rank::leader && m.w.chance(0.1f); }
void teach_her(moment& m) {
  enlighten_her<300>(m);
  m.tell(taught_by_first_wanderer);
}

// The first four rows accept any draw and roll their own chance in the condition, so they are
// tried in turn on every wanderer's day that gets here. The others go by the draw, and a man finds
// nothing among them from 0.50 up.
constexpr rung wanderer_days[] = {
    {any_draw, cannot_let_go, settle_down},
    {any_draw, {wanderer_devoted, wanderer_devoted_own}, speaks_up, devote},
    {any_draw, knows_somebody, bring_a_guest},
    {any_draw, has_a_lesson, teach_her},
    {0.10f, roasted_sweet_potatoes},
    {0.20f, watched_the_rain},
    {0.30f, traded_road_tales},
    {0.40f, mended_a_sandal},
    {0.50f, matched_breaths},
    {0.53f, braided_hair, female},
    {0.56f, swapped_gossip, female},
    {0.60f, dyed_cloth, female},
    {0.63f, picked_lotus_pods, female},
    {0.66f, brewed_plum_wine, female},
    {0.68f, lent_a_cloak, female},
};

// ---- The forge ----

void give_material(moment& m) { m.give({gift_kind::material, m.w.pick(m.p.level_l() + 1)}); }

constexpr rung smith_days[] = {
    {0.05f, forge_blew_up, hurt_both},
};
// A woman gets just the first two rows; from 0.10 up her draws leave the ladder.
constexpr rung fond_smith_days[] = {
    {0.05f, smith_gave_material, give_material}, {0.10f, smith_mended_a_kettle},
    {0.11f, smith_forged_a_ring, male},          {0.20f, smith_made_a_hairpin, male},
    {0.21f, smith_made_a_songbird, male},        {0.26f, smith_made_a_hand_warmer, male},
    {0.30f, smith_threw_iron_sparks, male},
};

// ---- Healers ----

bool she_is_hurt(const moment& m) { return m.w.player.atk() < m.w.player.atkmax(); }
bool can_cure_her(const moment& m) { return she_is_hurt(m) && m.w.player.can_be_healed_by(m.p); }
void dress_wounds(moment& m) { restore_her(m, 1000); }
void cure_her(moment& m) { m.w.player.restore_power(); }
// Being her equal is not outranking her, so a healer of her own level gives the healing pill.
void give_pill(moment& m) {
  m.give(
      {gift_kind::pill, outranks_her(m) ? pill::for_realm(m.w.player.level_l()) : pill::healing});
}

// Two rows share the bound 0.10, which makes the second a fallback: at 0.07 her wounds are dressed
// if she is hurt, and otherwise her pulse is taken.
constexpr rung healer_days[] = {
    {0.10f, wounds_dressed, she_is_hurt, dress_wounds},
    {0.10f, pulse_taken},
    {0.15f, sorted_herbs},
    {0.20f, watched_the_furnace},
    {0.25f, tasted_a_tonic, enlighten_her<100>},
    {0.30f, tasted_a_bad_brew, hurt_her<100>},
    {0.35f, dried_orange_peel},
    {0.40f, copied_prescriptions},
    {0.45f, furnace_blew_up, hurt_companion},
    {0.50f, picked_the_wrong_herb},
};
// While she is hurt and this companion can heal her, the first row takes any draw and the others
// have to wait.
constexpr rung fond_healer_days[] = {
    {any_draw, wounds_healed_by_companion, can_cure_her, cure_her},
    {0.10f, healer_gave_a_pill, give_pill},
    {0.15f, given_a_herb_sachet},
    {0.20f, given_sweetened_medicine},
    {0.25f, given_a_flower_name},
    {0.35f, given_a_herbal_broth, enlighten_her<100>},
};

// ---- Stargazers ----

void better_her_odds(moment& m) { m.w.player.add_lvups(1); }

constexpr rung stargazer_days[] = {
    {0.05f, fortune_told},
};
constexpr rung fond_stargazer_days[] = {
    {0.05f, fate_left_unread, male},
    {0.10f, shown_a_star},
    {0.20f, watched_meteors},
    {0.25f, lucky_hour_chosen, better_her_odds},
};

// ---- Swords ----

bool she_is_a_match(const moment& m) { return m.w.player.skill_level(skill::power) >= 60; }
bool she_has_a_sword(const moment& m) { return m.w.flags[key::sword]; }
// Sets her present power against the companion's maximum, so she can be unhurt and still be
// guarded.
bool she_is_weaker(const moment& m) { return m.w.player.atk() < m.p.atkmax; }
bool sword_bonded(const moment& m) { return m.p.has(trait::bonded_sword); }
// A tenth of an atkmax below 10 would come to 0 as an int, hence the least of 1; 250 restores 25.
void stand_guard(moment& m) { restore_her(m, m.p.atkmax < 10 ? 1 : m.p.atkmax / 10); }

// Losing has no condition, so even a match loses below 0.10. From there to 0.20, she_is_a_match
// decides between the two rows.
constexpr rung sword_days[] = {
    {0.10f, sparred_and_lost, hurt_her<10>},
    {0.20f, sparred_as_equals, she_is_a_match},
    {0.20f, practised_sword_forms},
    {0.25f, sword_admired, she_has_a_sword},
};
constexpr rung fond_sword_days[] = {
    {0.05f, guarded_through_the_night, she_is_weaker, stand_guard},
    {0.10f, practised_sword_forms, sword_bonded},
    {0.15f, rode_one_sword},
    {0.20f, tied_a_sword_tassel},
    {0.25f, sword_named_for_player},
};

// ---- Talismans ----

bool heart_half_sealed(const moment& m) {
  return m.p.has(trait::passionless) && !m.p.has(flag::unfeeling) && male(m);
}
void stir_heart(moment& m) {
  devote(m);
  m.tell(sealed_heart_stirred);
}
// The pointer is used unchecked: own_line is filled because this row tells two different events,
// and would be empty with a single one. The id reaches his own history and not the chronicle.
void take_the_blame(moment& m) { m.own_line->add(m.p.id); }
// Bypasses m.give, so the item is not added to the line.
void give_talisman(moment& m) { m.w.addgift({gift_kind::pill, pill::talisman}); }

constexpr rung talisman_days[] = {
    {0.10f, heart_half_sealed, stir_heart},
    {0.05f, {talisman_misfired, talisman_misfired_own}, take_the_blame},
    {0.15f, {ground_cinnabar, ground_cinnabar_own}},
    {0.25f, {folded_paper_cranes, folded_paper_cranes_own}},
    {0.30f, {caught_in_own_array, caught_in_own_array_own}, hurt_both},
    {0.35f, {brushwork_corrected, brushwork_corrected_own}},
};
constexpr rung fond_talisman_days[] = {
    {0.10f, {ground_cinnabar, ground_cinnabar_fondly_own}},
    {0.20f, {folded_paper_cranes, folded_paper_cranes_fondly_own}},
    {0.25f, {name_written_on_a_charm, name_written_on_a_charm_own}},
    {0.30f, {warded_the_door, warded_the_door_own}, outranks_her},
    {0.35f, given_a_talisman, give_talisman},
};

// ---- Beasts ----

bool feathered(const moment& m) { return beast{m.p.type} == beast::crane; }
bool furred(const moment& m) { return !feathered(m); }
bool tailed(const moment& m) { return furred(m) && beast{m.p.type} != beast::bear; }
// Goes by the order of the enumerators, so a new beast placed before marten would count as
// soft-pelted.
bool soft_pelted(const moment& m) { return tailed(m) && beast{m.p.type} <= beast::marten; }
// climb has already added m.gain, so adding it once more turns a gain of 1.5 into 3.
void double_the_gain(moment& m) { m.p.addlove(m.gain); }
/// Devotion comes before the love, so that he has no cause to give up his sweethearts.
void choose_her(moment& m) {
  devote(m);
  // addeventlove adds the love and also returns it, so this counts it twice, as double_the_gain
  // does.
  m.p.addlove(addeventlove(m.w, m.p));
  // Names him by type and id like the other beast records; tell would use the title.
  m.w.record({beast_devoted, m.p.type, m.p.id}, {world, own(m.p)});
}

// The kinds share one draw: at 0.05 a tailed beast gives itself away, a crane preens, and a bear,
// who fits neither row, goes on to ears_twitched.
constexpr rung beast_days[] = {
    {0.10f, tail_gave_it_away, tailed},
    {0.10f, preened_feathers, feathered},
    {0.15f, ears_twitched, furred},
    {0.20f, sniffed_warily},
};
constexpr rung fond_beast_days[] = {
    {0.01f, undeclared_man, choose_her},
    {0.10f, napped_in_true_form, furred, double_the_gain},
    {0.10f, sheltered_under_a_wing},
    {0.20f, napped_in_true_form, furred},
    {0.25f, beast_brought_a_pillow, soft_pelted},
};

// ---- The houses ----

bool eligible(const moment& m) { return male(m) && m.p.par == nobody; }
void give_the_pendant(moment& m) {
  devote(m);
  addeventlove(m.w, m.p);
  m.tell(heir_devoted);
}
// Here type is an index into house_name, while the beast rows read it as a beast, so such helpers
// fit only the ladders of their own sect.
void name_own_house(moment& m) { m.line.add(m.w.ints[key::house_name[m.p.type]]); }

constexpr rung fond_heir_days[] = {
    {0.01f, undeclared_man, give_the_pendant},
    {0.05f, toured_the_gardens},
    {0.10f, invited_to_a_banquet},
    {0.15f, invited_to_the_opera},
    {0.20f, invited_to_go_boating},
    {0.30f, invited_to_the_lantern_fair},
    {0.31f, heir_dodged_matchmakers, eligible},
    {0.35f, shown_the_ancestral_hall, name_own_house},
    {0.40f, heir_went_in_disguise},
};

// ---- The demonic path ----

bool devoted_man(const moment& m) { return male(m) && m.p.ftype() == disposition::devoted; }
void name_any_house(moment& m) { m.line.add(m.w.ints[key::house_name[m.w.pick(house_count)]]); }
// Rebuilds the line around the same event, with the id in place of the title. His own history gets
// it too, since this row leaves own_line empty.
void drop_the_title(moment& m) { m.line = {m.line.type(), m.p.id}; }

constexpr rung demonic_days[] = {
    {0.10f, tested_with_poisoned_wine},
    {0.20f, mocked_for_virtue},
    {0.25f, led_through_the_ghost_market},
};
constexpr rung fond_demonic_days[] = {
    {0.10f, showed_an_old_scar},     {0.20f, offered_to_kill},
    {0.25f, spared_a_life},          {0.30f, robbed_a_great_house, name_any_house},
    {0.35f, brought_a_night_flower}, {0.38f, demonic_asked_to_stay, devoted_man, drop_the_title},
};

/// How the members of a sect spend their days with her, before and after they have grown fond.
struct sect_ways {
  sect fami;
  float fond_from;
  std::span<const rung> reserved, fond;
  naming named = naming::by_title;
};

// The search stops at the first match, so a second row for a sect would have no effect. An empty
// reserved ladder yields nothing: an heir with love below 60 is left to common_moment.
constexpr sect_ways ways[] = {
    {sect::wanderers, 0, {}, wanderer_days},
    {sect::forge, 50, smith_days, fond_smith_days},
    {sect::healers, 60, healer_days, fond_healer_days},
    {sect::stargazers, 60, stargazer_days, fond_stargazer_days},
    {sect::swords, 70, sword_days, fond_sword_days},
    {sect::talismans, 70, talisman_days, fond_talisman_days},
    {sect::beasts, 60, beast_days, fond_beast_days, naming::by_kind},
    {sect::houses, 60, {}, fond_heir_days},
    {sect::demonic, 50, demonic_days, fond_demonic_days},
};

}  // namespace

bool sect_moment(moment& m, float draw) {
  // Only the healers put their young ones to work.
  if (!m.p.adult() && m.p.fami() != sect::healers) return false;
  // Comes after the age check, so a young monk goes to common_moment and not to the temple.
  if (m.p.fami() == sect::monks) {
    monk_moment(m, draw);
    return true;
  }
  for (const sect_ways& way : ways) {
    if (way.fami != m.p.fami()) continue;
    // The bound itself counts as fond: a healer is reserved at 59.9 and fond at 60.
    const std::span<const rung> days = m.p.love() < way.fond_from ? way.reserved : way.fond;
    return m.climb(days, draw, {.named = way.named}) != nullptr;
  }
  return false;
}

}  // namespace annals::companion
