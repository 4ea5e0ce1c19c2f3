/*
 * Checks what follows from an answer the player has given. The answer is one record, an event code
 * followed by the people concerned, and apply_outcome writes it to the chronicle and works out its
 * effects on feelings, ties and lives. Weddings and divorces are also called directly, since they
 * have rules of their own for guests and for a marriage that has already ended. Scripted draws are
 * set after the people are made, so that creation does not use them up.
 */
#include "world/outcomes.h"

#include "support/world_fixture.h"
#include "world/marriage.h"

namespace annals {
namespace {

using answering = world_fixture;

TEST_F(answering, yes_to_a_proposal_marries_her_before_the_guests) {
  person& groom = add_man(sect::swords);
  person& guest = add_man(sect::forge);
  groom.set_love(90);
  groom.set_lust(60);
  guest.set_love(70);
  guest.set_lust(50);
  // The last value says which proposal she answers, and his own record gets the event that matches
  // it.
  const told yes = rec(event::proposal_accepted, groom.titled(), event::earnest_proposal);
  apply_outcome(w, yes);

  EXPECT_THAT(world_records(),
              ElementsAre(yes, rec(event::admirer_came_to_player_wedding, guest.titled()),
                          rec(event::yang_received, groom.id, 1)));
  EXPECT_EQ(own_records(groom).front(), rec(event::earnest_proposal_accepted_own));
  EXPECT_EQ(groom.par, the_player);
  EXPECT_EQ(groom.ftype(), disposition::devoted);
  EXPECT_EQ(groom.feel(), 10);
  EXPECT_EQ(w.ints[key::par], groom.id);
  EXPECT_THAT(w.column.cards(), ElementsAre(groom.id));
}

TEST_F(answering, no_to_her_companions_proposal_leaves_him_obsessed) {
  person& p = add_man(sect::swords);
  p.set_love(90);
  script({0.5f});
  // Refusal lowers his love from 90 to 85, yet he turns obsessed. His own records keep the
  // proposal, not the refusal.
  apply_outcome(w, rec(event::proposal_refused, p.titled(), event::companion_proposal));

  EXPECT_THAT(own_records(p), ElementsAre(rec(event::companion_proposal)));
  EXPECT_EQ(p.love(), 85);
  EXPECT_EQ(p.lust(), 5.5f);
  EXPECT_TRUE(p.has(flag::obsessed));
}

TEST_F(answering, a_child_becomes_her_apprentice_or_finds_another_school) {
  person& kept = add_man(sect::forge);
  person& sent = add_woman();
  kept.age = sent.age = 9;
  script({});
  apply_outcome(w, rec(event::child_taken_in, kept.id));
  apply_outcome(w, rec(event::child_sent_away, sent.id));

  EXPECT_EQ(kept.ma, the_player);
  EXPECT_EQ(kept.fami(), sect::wanderers);
  EXPECT_THAT(own_records(kept), ElementsAre(rec(event::child_taken_in_own, 9)));
  EXPECT_THAT(own_records(sent), ElementsAre(rec(event::child_sent_away_own, 9, sect::demonic)));
}

TEST(plain_answers, move_love_mood_and_disposition) {
  using enum event;
  struct row {
    event code;
    sect fami;
    float love, feel;
    bool devoted, keeps_yang;
  };
  // The same help works differently by sect: it leaves a man of the swords devoted at 84, but a
  // monk at 39 and not devoted, though both lose their yang.
  for (const row r : {row{suitor_refused, sect::swords, 0, -5, false, true},
                      row{admirer_helped, sect::swords, 84, 0, true, false},
                      row{admirer_helped, sect::monks, 39, 0, false, false},
                      row{bold_admirer_helped, sect::demonic, 84, 0, true, false},
                      row{great_offer_accepted, sect::houses, 84, 0, true, false},
                      row{great_offer_refused, sect::houses, 0, 0, true, true},
                      row{devotion_accepted, sect::wanderers, 5, 5, true, true},
                      row{devotion_refused, sect::wanderers, 0, -5, false, true}}) {
    SCOPED_TRACE(static_cast<int>(r.code));
    small_world t;
    person& p = t.add_man(r.fami);
    // The two devotion answers name him by id and the others by his title, so the record has to be
    // built to suit its code.
    const bool by_id = r.code == devotion_accepted || r.code == devotion_refused;
    const told given = by_id ? rec(r.code, p.id) : rec(r.code, p.titled());
    t.script({});
    apply_outcome(t.w, given);

    EXPECT_EQ(t.world_records().at(0), given);
    EXPECT_EQ(p.love(), r.love);
    EXPECT_EQ(p.feel(), r.feel);
    EXPECT_EQ(p.ftype() == disposition::devoted, r.devoted);
    EXPECT_EQ(p.yang, r.keeps_yang);
  }
}

TEST(refused_admirer, dies_is_set_back_or_marries_another) {
  struct row {
    sect fami;
    int realm;
    float luck;
    event fate;
  };
  // Luck and realm decide together: at 0.2 realm 5 dies while realm 6 is set back, at 0.69 realm 5
  // is set back too, and at 0.9 he marries, unless he is a monk.
  for (const row r : {row{sect::forge, 5, 0.2f, event::refused_admirer_died_own},
                      row{sect::forge, 6, 0.2f, event::refused_admirer_set_back_own},
                      row{sect::forge, 5, 0.69f, event::refused_admirer_set_back_own},
                      row{sect::monks, 5, 0.9f, event::refused_admirer_set_back_own},
                      row{sect::forge, 5, 0.9f, event::married_rescuer_own}}) {
    small_world t;
    person& p = t.add_man(r.fami, {r.realm, 0});
    // Making a new person takes draws that vary, so only the first two are fixed.
    t.dice.follow([&r, drawn = 0, rest = platform::random_source(1)]() mutable {
      // The first draw settles his fate and the second names a sect; after that a source with a
      // fixed seed takes over, so runs repeat. The counter and the source change between calls,
      // which is why the lambda is mutable.
      return ++drawn == 1 ? r.luck : drawn == 2 ? 0.7f : rest.value();
    });
    apply_outcome(t.w, rec(event::admirer_refused, p.titled()));

    EXPECT_EQ(t.own_types(p).at(0), r.fate);
    EXPECT_EQ(p.live(), r.fate != event::refused_admirer_died_own);
    if (r.fate != event::married_rescuer_own) continue;
    // The draw names the monks, among whom no bride is to be found.
    EXPECT_EQ(t.w.persons[p.par].fami(), sect::houses);
    EXPECT_FALSE(t.w.ismale(p.par));
  }
}

TEST_F(answering, the_rescuer_is_the_first_free_woman_whose_own_draw_succeeds) {
  person& p = add_man(sect::forge);
  add_woman(sect::wanderers);
  add_woman(sect::swords).age = 17;
  add_woman(sect::swords);
  person& bride = add_woman(sect::healers);
  // Candidates are tried in this order. The wanderer and the girl of 17 are passed over without a
  // draw, so miss falls to woman 3 and hit to woman 4. Had either of the first two drawn, somebody
  // else would be the bride.
  w.persons4 = {1, 2, 3, 4};
  p.ens.insert(bride.id);
  script({0.9f, miss, hit, hit});
  apply_outcome(w, rec(event::admirer_refused, p.titled()));

  EXPECT_EQ(world_records().at(1), rec(event::married_after_rescue, p.titled(), bride.titled()));
  EXPECT_EQ(bride.par, p.id);
  EXPECT_TRUE(bride.frs.contains(p.id));
  EXPECT_TRUE(p.ens.empty());
}

TEST(accepted_guest, gives_thanks_that_she_can_use) {
  struct row {
    float luck;
    gift thanks;
  };
  for (const row r : {row{0.29f, {gift_kind::pill, 1}}, row{0.59f, {gift_kind::material, 7}},
                      row{0.6f, {gift_kind::gem, 7}}}) {
    small_world t;
    const person& companion = t.add_man();
    person& guest = t.add_man(sect::swords, {8, 0});
    t.script({t.miss, r.luck});
    // The luck picks the kind of thanks: a pill at 0.29, material at 0.59, a gem at 0.6. The
    // answer goes in with the guest's id, but the record kept has his title and the gift added.
    apply_outcome(t.w, rec(event::guest_accepted, companion.id, guest.id));

    EXPECT_EQ(t.world_records().at(0),
              rec(event::guest_accepted, companion.id, guest.titled(), r.thanks));
    EXPECT_EQ(t.w.items.count(r.thanks), 1);
    EXPECT_EQ(guest.love(), 69);
  }
}

TEST_F(answering, a_refused_guest_dies_or_loses_a_stage) {
  const person& companion = add_man();
  person& weak = add_man(sect::swords, {5, 1});
  person& hardy = add_man(sect::swords, {6, 1});
  // One hit is spent on each answer. It costs hardy, at realm 6, one stage, and weak, at realm 5,
  // his life.
  script({hit, hit});
  apply_outcome(w, rec(event::guest_refused, companion.id, hardy.id));
  apply_outcome(w, rec(event::guest_refused, companion.id, weak.id));

  EXPECT_EQ(hardy.standing(), (level{6, 0}));
  EXPECT_THAT(own_records(hardy),
              ElementsAre(rec(event::refused_guest_set_back_own, companion.id)));
  EXPECT_FALSE(weak.live());
}

TEST(her_wedding, each_guest_behaves_by_tie_love_and_means) {
  using enum event;
  constexpr sex_code man = sex_code::male, woman = sex_code::female;
  struct row {
    sex_code sex;
    bool apprentice;
    float love, lust;
    bool has_gift;
    std::vector<event> told;
    int gifts;
  };
  // Love of 70 is the mark to reach: at 69 nothing is told, whether or not there is a gift to
  // bring. A man outside her teaching gives at lust 49 but only smiles at 50, while a woman's lust
  // of 90 does not stop her gift.
  const row rows[] = {
      {man, true, 70, 0, true, {wistful_apprentice_wedding_gift}, 1},
      {woman, true, 70, 0, true, {apprentice_wedding_gift}, 1},
      {man, true, 70, 0, false, {apprentice_shunned_player_wedding}, 0},
      {man, true, 69, 0, false, {}, 0},
      {woman, false, 70, 90, true, {friend_wedding_gift}, 1},
      {man, false, 70, 49, true, {admirer_wedding_gift}, 1},
      {man, false, 70, 50, true, {wanderer_smiled_at_player_wedding}, 0},
      {man, false, 69, 0, true, {}, 0},
  };
  for (const row& r : rows) {
    small_world t;
    person& guest = t.add_person(r.sex, sect::wanderers, {3, 0});
    guest.ma = r.apprentice ? the_player : nobody;
    guest.set_love(r.love);
    guest.set_lust(r.lust);
    // Sets the count of each kind of gem, so that goods handed out at creation cannot turn a guest
    // without a gift into a giver.
    for (int& gems : guest.gs) gems = r.has_gift ? 1 : 0;
    t.script({});
    wedding(t.w);

    EXPECT_EQ(t.world_types(), r.told);
    EXPECT_EQ(t.own_types(guest), r.told);
    EXPECT_EQ(std::ssize(t.screen.stocks), r.gifts);
  }
}

TEST(her_divorce, depends_on_his_love_and_longing) {
  struct row {
    float love, lust, luck;
    event told;
    float love_after, lust_after;
  };
  // At love 40 luck decides: 0.69 parts them coldly, 0.7 brings regret and lifts him to 70 and 50.
  // At love 50 his lust decides: with 49 he lets her go, with 50 he refuses and it grows by 10.
  // Unless he refuses, her 500 experience is lost.
  for (const row r : {row{40, 0, 0.69f, event::divorced_coldly, 40, 0},
                      row{40, 0, 0.7f, event::divorced_with_regret, 70, 50},
                      row{50, 49, 0, event::divorced_gently, 50, 49},
                      row{50, 50, 0, event::divorce_refused, 50, 60}}) {
    small_world t;
    person& p = t.add_man(sect::swords);
    p.par = the_player;
    p.set_love(r.love);
    p.set_lust(r.lust);
    // A marriage is stored on both sides, so the test sets his par and hers.
    t.w.ints.set(key::par, p.id);
    t.w.player.set_exp(500);
    t.script({r.luck});
    divorce(t.w);

    const bool still_married = r.told == event::divorce_refused;
    EXPECT_THAT(t.world_records(), ElementsAre(rec(r.told, p.id)));
    EXPECT_EQ(p.love(), r.love_after);
    EXPECT_EQ(p.lust(), r.lust_after);
    EXPECT_EQ(t.w.ints[key::par] == p.id, still_married);
    EXPECT_EQ(p.par == the_player, still_married);
    EXPECT_EQ(t.w.player.exp(), still_married ? 500 : 0);
  }
}

TEST_F(answering, a_marriage_that_ended_while_she_pondered_costs_her_nothing) {
  w.player.set_exp(500);
  divorce(w);
  person& late = add_man();
  w.ints.set(key::par, late.id);
  late.set_live(false);
  // The first call found no husband and this one finds a dead one; both must stop before they take
  // experience or write a record.
  divorce(w);
  EXPECT_EQ(w.player.exp(), 500);
  EXPECT_THAT(world_records(), IsEmpty());
}

}  // namespace
}  // namespace annals
