/*
 * Checks how people are made, with their ranks, families and faces. Where the outcome hangs on
 * chance, a test scripts the random draws, and since they are used up in a fixed order, adding or
 * moving a draw in the makers can break these tests. One long test leaves chance free and checks
 * rules that must hold for everybody. References to people are kept while others are added, so the
 * world's container must not move them.
 */
#include "world/generation.h"

#include <numeric>

#include "support/world_fixture.h"
#include "world/faces.h"

namespace annals {
namespace {

using generation = world_fixture;
using faces = world_fixture;

int total(const auto& stock) { return std::accumulate(stock.begin(), stock.end(), 0); }

// The limits are inclusive and looked up by the face's own sex, so a face with the wrong sex is
// judged by the wrong table.
void expect_drawable(const facerecord& face) {
  EXPECT_LE(face.body, dns::c_bodyn[face.sex]);
  EXPECT_LE(face.brow, dns::c_brown[face.sex]);
  EXPECT_LE(face.eye, dns::c_eyen[face.sex]);
  EXPECT_LE(face.mouth, dns::c_moun[face.sex]);
  EXPECT_LE(face.back_hair, dns::c_bhairn[face.sex]);
  EXPECT_LE(face.front_hair, dns::c_fhairn[face.sex]);
}

TEST_F(generation, rolls_a_person_in_a_fixed_order_of_draws) {
  std::deque<float> draws = {0.5f, 0, 0};                     // desire, names
  draws.insert(draws.end(), {0, 0.5f, 0.5f, 0.25f});          // temper
  draws.insert(draws.end(), {miss, 0.5f, miss, 0});           // stage, age, birthday
  draws.insert(draws.end(), {0.4f, picks(4, 5), 0.2f, hit});  // root, gain, yang
  draws.insert(draws.end(), {miss, hit, hit, hit});           // bonded sword, three traits
  // The script holds 3 + 4 + 4 + 4 + 4 = 19 draws. The 31 after them get the fallback value and
  // draws_used must reach 50, so a draw added to creatperson shows up even if no value changes.
  script(draws);
  const person& p = creatperson(w, {.sex = sex_code::female, .fami = sect::forge, .realm = 2});

  EXPECT_FLOAT_EQ(p.desire, 1);
  EXPECT_EQ(p.act1day, 24);
  EXPECT_FLOAT_EQ(p.slust, 0.0025f);
  EXPECT_EQ(p.standing(), (level{2, 3}));
  EXPECT_EQ(p.age, 180);
  EXPECT_EQ(std::pair(p.birthm, p.birthd), std::pair(12, 1));
  EXPECT_EQ(p.linggen(), 4);
  // picks(4, 5) starts the run of two at cell 4 of the first five; the next would be cell 5, which
  // wraps to cell 0.
  EXPECT_THAT(p.lgs.cells, ElementsAre(1, 0, 0, 0, 1, 0, 0, 0)) << "the run wraps round";
  EXPECT_FLOAT_EQ(p.expsx(), 1);
  EXPECT_TRUE(p.yang);
  EXPECT_TRUE(p.has(trait::warm_hearted) && p.has(trait::clever));
  EXPECT_EQ(p.tags.numbers().size(), 2) << "warmth drives out aloofness";
  EXPECT_EQ(p.atk(), 220);
  EXPECT_EQ(total(p.gs) + total(p.rs) + total(p.dans), 6);
  // Three rare traits and the nemesis, the constancy, the face, the goods.
  EXPECT_EQ(draws_used, static_cast<int>(draws.size()) + 3 + 3 + 19 + 6);
  EXPECT_EQ(w.personsface.saveface.size(), 1);
}

TEST_F(generation, starts_a_man_of_the_wanderers_devoted) {
  const person& p = creatperson(w, {});
  EXPECT_EQ(p.ftype(), disposition::devoted);
  EXPECT_EQ(p.love(), 50);
}

TEST_F(generation, keeps_newcomers_near_the_players_realm) {
  set_player_level({3, 0});
  // Her realm is 3: a draw of 0.7 gives that realm itself and 0.69 the one below, while 0 gives
  // realm 8 and 0.01 realm 0. Only the first pair spells out its type; the others take it over.
  for (const auto& [draw, realm] :
       {std::pair{0.0f, 8}, {0.01f, 0}, {0.09f, 7}, {0.35f, 5}, {0.69f, 2}, {0.7f, 3}}) {
    script({draw});
    EXPECT_EQ(randomlevel(w), realm) << draw;
  }
}

TEST_F(generation, hands_out_each_office_once_and_from_the_top) {
  // Nobody is created between the calls, so retjob itself has to remember which offices are taken.
  // The forge yields 3 once, 2 five times and then 1, while the monks go from 4 and 3 straight to
  // 1.
  const auto ranks_given = [&](sect fami, int count) {
    std::vector<int> ranks;
    while (count-- > 0) ranks.push_back(static_cast<int>(retjob(w, last_realm, fami)));
    return ranks;
  };
  script({}, hit);
  EXPECT_THAT(ranks_given(sect::forge, 7), ElementsAre(3, 2, 2, 2, 2, 2, 1));
  EXPECT_THAT(ranks_given(sect::monks, 3), ElementsAre(4, 3, 1));
  EXPECT_THAT(ranks_given(sect::houses, 1), ElementsAre(1));
  EXPECT_EQ(retjob(w, 7, sect::swords), rank::elder);
  EXPECT_EQ(retjob(w, 5, sect::swords), rank::member);
}

TEST_F(generation, forces_ranks_into_those_of_the_sect) {
  const struct {
    sect fami;
    rank given, kept;
  } cases[] = {
      {sect::healers, rank::elder, rank::senior},  {sect::houses, rank::leader, rank::senior},
      {sect::houses, rank::elder, rank::elder},    {sect::forge, rank::paragon, rank::senior},
      {sect::monks, rank::paragon, rank::paragon}, {sect{12}, rank::elder, rank::elder},
      {sect::forge, rank{-1}, rank::member},
  };
  for (const auto& row : cases) {
    person& p = add_man(row.fami);
    // Set after creation, so that the rank reaches checksafefami just as the row gives it. The
    // ranks that do not fit their sect become senior, rank{-1} becomes member, and sect{12} keeps
    // what it was given.
    p.job = row.given;
    checksafefami(p);
    EXPECT_EQ(p.job, row.kept) << p.id;
  }
}

TEST_F(generation, prefers_a_master_who_exists_and_has_room) {
  person& busy = add_man(sect::forge, {6, 0});
  person& free = add_woman(sect::forge, {6, 0});
  busy.age = free.age = 500;
  // Nine apprentices leave busy without room, though he was added first. Nobody in this world has
  // these ids; the size of the set is what counts.
  for (int id = 100; id < 109; ++id) busy.apps.insert(id);
  person& pupil = add_man(sect::forge);
  script({miss}, hit);
  EXPECT_EQ(creatpersonm(w, pupil, std::nullopt).id, free.id);
  EXPECT_EQ(pupil.ma, free.id);
  EXPECT_TRUE(free.apps.contains(pupil.id));
}

TEST_F(generation, gives_an_heir_unmet_parents_of_two_houses_whom_siblings_share) {
  // Names each house 10 plus its number, so that namel shows the house: a person of type 2 must
  // carry 12.
  for (int house = 0; house < house_count; ++house) w.ints.set(key::house_name[house], 10 + house);
  person& heir = creatpersonwithm(w, {.fami = sect::houses, .realm = 5, .stype = 2});
  const person &father = w.persons[heir.fa], &mother = w.persons[heir.mo];
  EXPECT_TRUE(w.ismale(father.id) && !w.ismale(mother.id));
  EXPECT_TRUE(father.par == mother.id && mother.frs.contains(father.id));
  EXPECT_FALSE(father.d() || mother.d() || father.yang || mother.yang);
  EXPECT_NE(father.type, mother.type);
  for (const person& p : w.persons) EXPECT_EQ(p.namel, 10 + p.type);

  const person& sister = creatpersonb(w, heir, sex_code::female);
  EXPECT_EQ(std::tuple(sister.fa, sister.mo, sister.type), std::tuple(heir.fa, heir.mo, 2));
  EXPECT_TRUE(mother.cds.contains(heir.id) && mother.cds.contains(sister.id));
}

TEST_F(generation, never_makes_the_player_a_parent_of_a_newcomer) {
  person& husband = add_man(sect::houses, {6, 0});
  husband.age = 500;
  husband.par = the_player;
  person& heir = add_man(sect::houses);
  script({}, hit);
  // The husband is taken as father, but his partner is the player, so the mother is left as
  // nobody.
  creatpersonm(w, heir, std::nullopt);
  EXPECT_EQ(std::pair(heir.fa, heir.mo), std::pair(husband.id, nobody));
}

TEST_F(generation, makes_only_sound_people_in_every_sect_and_realm) {
  for (int n = 0; n < 900; ++n) {
    // Ten sects and nine realms make 90 pairs, each made ten times in 900 rounds; n = 47 takes
    // sect entry 7 at realm 4.
    creatpersonfr(w, creatpersonf(w, all_sects[n % 10], n / 10 % 9, std::nullopt, true), {});
  }
  int couples = 0, avengers = 0;
  for (const person& p : w.persons) {
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(p.adult() && p.age < p.agemax() && dns::is_level(p.standing()));
    EXPECT_NE(dns::rejob(p.fami(), p.job), "");
    EXPECT_LT(p.namef, dns::given_names(w.sex(p.id)).size());
    EXPECT_TRUE(p.fami() != sect::monks || w.ismale(p.id));
    // The comma counts the person as married, then checks that the partner points back. The last
    // check of the test needs both counts above zero, or these rules could pass without having
    // been tried.
    EXPECT_TRUE(p.par == nobody || (++couples, w.persons[p.par].par == p.id));
    EXPECT_TRUE(p.en0 == nobody || (++avengers, w.persons[p.en0].fami() == sect::demonic));
    // Comparing the two conditions tests both directions: beasts must have other ears, and nobody
    // else may.
    EXPECT_EQ(w.personsface[p.id].ear != ear_shape::human, p.fami() == sect::beasts);
    expect_drawable(w.personsface[p.id]);
  }
  EXPECT_GT(std::min(couples, avengers), 0);
}

TEST_F(faces, a_child_has_one_parents_features_and_the_others_colours_and_blood) {
  person &father = add_man(), &mother = add_woman();
  father.tags.insert(trait::phoenix_blood);
  const facerecord his = randomface(w, sex_code::male, father.id, sect::forge, any_subtype);
  const facerecord hers = randomface(w, sex_code::female, mother.id, sect::forge, any_subtype);
  w.personsface.store(his);
  w.personsface.store(hers);
  // With each draw at 0.4 the girl takes eyes and mouth from her mother but hair colour from her
  // father, whose blood shows in her ears and her traits.
  script({}, 0.4f);
  const person& child =
      creatperson(w, {.sex = sex_code::female, .faid = father.id, .moid = mother.id});
  const facerecord& face = w.personsface[child.id];
  EXPECT_EQ(std::tuple(face.eye, face.mouth), std::tuple(hers.eye, hers.mouth));
  EXPECT_EQ(face.hair_color, his.hair_color);
  EXPECT_EQ(face.ear, ear_shape::phoenix_plumes);
  EXPECT_TRUE(child.has(trait::phoenix_blood));
}

TEST_F(faces, a_child_keeps_its_sex_when_no_parent_shares_it) {
  script({}, miss);
  const facerecord his = randomface(w, sex_code::male, 0, sect::demonic, any_subtype);
  // Both parents are given as the same male face, so there are no features of her own sex to copy,
  // and a man's part numbers need not fit within a woman's limits.
  const facerecord face = beanface(w, sex_code::female, his, his);
  EXPECT_EQ(face.sex, sex_code::female);
  expect_drawable(face);
}

TEST_F(faces, the_demon_lord_is_pale_red_eyed_and_beautiful) {
  const person& lord = creatperson(w, {.fami = sect::demonic, .job = rank::leader, .realm = 8});
  const facerecord& face = w.personsface[lord.id];
  EXPECT_EQ(face.eye_color, dns::eyecolor[0]);
  EXPECT_EQ(face.skin_color, dns::bodycolor[0]);
  EXPECT_EQ(face.body, 8);
}

TEST_F(faces, an_old_save_gets_the_players_hair_from_its_colour_number) {
  w.ints.set(key::hair_color, 4);
  w.ints.set(key::back_hair, 7);
  EXPECT_THAT(player_face(w).to_numbers(), ElementsAre(0, 4, 0, 0, 0, 0, 0, 7, 0, 3, 0, 31, 117, 18,
                                                       160, 100, 258, 160, 100, 0, 100, 100));
  w.ints.set(key::hair_color, 1);
  EXPECT_EQ(player_face(w).hair_color.hue, 258);
}

TEST_F(faces, a_pet_of_no_known_kind_becomes_a_dragon_with_a_new_face) {
  w.ints.set(key::pet_type, 2);
  script({}, miss);
  EXPECT_THAT(getpetface(w).to_numbers(), ElementsAre(0, 3, 8, 2, 9, 20, 20, 20, 21, 2, 0, 80, 110,
                                                      159, 359, 119, 180, 76, 124, 0, 200, 100));
  // The kind is written back as 0, so that later reads agree with the new face.
  EXPECT_EQ(w.ints[key::pet_type], 0);
}

}  // namespace
}  // namespace annals
