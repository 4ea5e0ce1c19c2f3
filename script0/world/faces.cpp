/*
 * Builds faces out of sprite numbers and colours. randomface rolls one from sex and sect, beauty
 * replaces parts of a finished face, and beanface mixes those of two parents. The player, the
 * sword soul and the pet keep their features as keys in w.ints instead, and with_features puts
 * their faces together anew on each call. The part counts in dns are the highest sprite number,
 * which is why up_to includes its bound and recast divides by one more.
 */
#include "world/faces.h"

#include <algorithm>
#include <initializer_list>

#include "tables/dns.h"
#include "world/simulation.h"

namespace annals {
namespace {

// Outside the beasts, the houses and the demonic path, men keep to the gentler expressions.
constexpr table wanderer_brows{0, 3, 6, 7, 9};
constexpr table gentle_eyes{0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20};
constexpr table gentle_mouths{2, 3, 4, 5, 6, 7, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20};
// A narrower choice: each of these is also among the gentle mouths.
constexpr table monk_mouths{4, 5, 6, 13, 14, 15, 16, 18};

constexpr int player_robe = 3;
constexpr int pet_robe = 2;
constexpr hsv untinted{0, 100, 100};

/// Where the features of the sword soul or of the pet are kept.
struct feature_keys {
  // The sets of keys are filled by position, here and in player_face, so the order of the fields
  // matters: back hair comes before front hair.
  int_key brow, eye, mouth, back_hair, front_hair;
};
const feature_keys soul_keys{key::soul_brow, key::soul_eye, key::soul_mou, key::soul_bhair,
                             key::soul_fhair};
const feature_keys pet_keys{key::pet_brow, key::pet_eye, key::pet_mou, key::pet_bhair,
                            key::pet_fhair};

/// A number from 0 to `highest`, both included.
int up_to(simulation& w, int highest) {
  // For a highest of 3 the draw runs from 0 to 3.99 and is cut to 0, 1, 2 or 3. The last number is
  // a hair less likely than the others.
  return w.truncated(0, static_cast<float>(highest) + 0.99f);
}

bool among(int part, std::initializer_list<int> parts) {
  return std::ranges::find(parts, part) != parts.end();
}

void roll_expression(simulation& w, facerecord& face, sect fami) {
  if (face.sex == sex_code::female) {
    face.brow = up_to(w, dns::c_brown.female);
    face.eye = up_to(w, dns::c_eyen.female);
    face.mouth = up_to(w, dns::c_moun.female);
    return;
  }
  face.brow = fami == sect::wanderers ? w.pick_from(wanderer_brows) : up_to(w, dns::c_brown.male);
  // This relies on the order of the enum, in which the beasts, the houses and the demonic path
  // come last. Their eyes and mouths start from 1, so sprite 0 is never rolled for these men.
  if (fami >= sect::beasts) {
    face.eye = 1 + w.pick(dns::c_eyen.male);
    face.mouth = 1 + w.pick(dns::c_moun.male);
  } else {
    face.eye = w.pick_from(gentle_eyes);
    face.mouth = fami == sect::monks ? w.pick_from(monk_mouths) : w.pick_from(gentle_mouths);
  }
}

hsv random_skin(simulation& w) {
  const int saturation = w.integer(34, 130);
  const bool dark = w.chance(0.2f);
  // One skin in five is dark. The upper bounds are left out, so the values run from 63 to 89 or
  // from 90 to 109 and never overlap.
  return {0, saturation, dark ? w.integer(63, 90) : w.integer(90, 110)};
}

hsv random_tint(simulation& w) {
  const int hue = up_to(w, 359);
  const int saturation = w.integer(20, 120);
  return {hue, saturation, w.integer(20, 160)};
}

/// Turns a face into one of the other sex, whose sprites are fewer for some parts.
void recast(facerecord& face, sex_code sex) {
  face.sex = sex;
  // The remainder keeps a number that fits and folds one that does not. If the highest body is 5,
  // body 7 becomes 7 % 6 = 1 and body 4 stays. Hair is not folded here, since beanface rolls it
  // anew.
  face.body %= dns::c_bodyn[sex] + 1;
  face.brow %= dns::c_brown[sex] + 1;
  face.eye %= dns::c_eyen[sex] + 1;
  face.mouth %= dns::c_moun[sex] + 1;
  face.cloth %= dns::c_clothn[sex] + 1;
}

// Writes over whatever features were stored under these keys. The soul and the pet share the same
// lists of eyes and mouths.
void roll_features(simulation& w, const feature_keys& keys) {
  w.ints.set(keys.brow, up_to(w, dns::c_brown.male));
  w.ints.set(keys.eye, w.pick_from(dns::peteyetype));
  w.ints.set(keys.mouth, w.pick_from(dns::petmoutype));
  w.ints.set(keys.back_hair, up_to(w, dns::c_bhairn.male));
  w.ints.set(keys.front_hair, up_to(w, dns::c_fhairn.male));
}

facerecord with_features(const mydicint& ints, const feature_keys& keys, sex_code sex) {
  // Just the sex and the five features are filled in. Body, clothes and colours are left to the
  // caller, as are the ears.
  facerecord face;
  face.sex = sex;
  face.brow = ints[keys.brow];
  face.eye = ints[keys.eye];
  face.mouth = ints[keys.mouth];
  face.back_hair = ints[keys.back_hair];
  face.front_hair = ints[keys.front_hair];
  return face;
}

}  // namespace

ear_shape beast_ears(int kind) {
  switch (beast{kind}) {
    case beast::tiger:
    case beast::bear:
    case beast::marten: return ear_shape::round_fur;
    case beast::deer: return ear_shape::antlers;
    case beast::crane: return ear_shape::crane_tufts;
    case beast::hare: return ear_shape::hare;
    // Any kind not named above gets these ears, a newly added one included.
    default: return ear_shape::pointed_fur;
  }
}

facerecord randomface(simulation& w, sex_code sex, int id, sect fami, int stype) {
  facerecord face;
  face.id = id;
  face.sex = sex;
  roll_expression(w, face, fami);
  face.body = up_to(w, dns::c_bodyn[sex]);
  // stype matters for beasts alone; for the other sects the ears keep their default.
  if (fami == sect::beasts) face.ear = beast_ears(stype);
  face.back_hair = up_to(w, dns::c_bhairn[sex]);
  face.front_hair = up_to(w, dns::c_fhairn[sex]);
  face.cloth = up_to(w, dns::c_clothn[sex]);
  // The roll above cannot give a man this robe, which lies beyond the count of men's clothes. The
  // test must come after that roll, or the robe would be overwritten.
  if (sex == sex_code::male && fami == sect::wanderers && w.chance(0.01f)) {
    face.cloth = rare_wanderer_robe;
  }
  face.skin_color = random_skin(w);
  face.eye_color = random_tint(w);
  face.hair_color = random_tint(w);
  face.cloth_color = random_tint(w);
  return face;
}

void beauty(simulation& w, facerecord& face) {
  if (face.sex == sex_code::female) {
    face.body = 3;
    if (among(face.eye, {1, 10, 11, 12})) face.eye = 8;
    if (among(face.mouth, {0, 1})) face.mouth = 10;
  } else {
    face.body = 8;
    // Cutting the draw gives an eye from 14 to 20. A man's mouth is replaced whatever it was,
    // while his eye and brow change only if they are on the lists.
    if (among(face.eye, {1, 2, 10, 12, 13, 18})) face.eye = w.truncated(14, 20.99f);
    face.mouth = w.truncated(13, 18.99f);
    if (among(face.brow, {1, 2, 4, 5, 6})) face.brow = 0;
  }
}

facerecord beanface(simulation& w, sex_code sex, const facerecord& first,
                    const facerecord& second) {
  const bool takes_after_first = first.sex == sex;
  // The features come from the parent of the child's own sex and the colours from the other. For a
  // daughter whose first parent is the father, the second gives the features and the first the
  // colours.
  const facerecord& colors = takes_after_first ? second : first;
  facerecord face = takes_after_first ? first : second;
  // Reached when neither parent is of the child's sex: the second one's features are then folded
  // into the range of the other sprites.
  if (face.sex != sex) recast(face, sex);
  face.skin_color = colors.skin_color;
  face.eye_color = colors.eye_color;
  face.hair_color = colors.hair_color;
  face.cloth_color = colors.cloth_color;
  face.back_hair = w.pick(dns::c_bhairn[sex]);
  face.front_hair = w.pick(dns::c_fhairn[sex]);
  return face;
}

void settle_hair_tint(mydicint& ints) {
  // hhue stands for all three keys, so they must be written together. Once it is there, the number
  // in hair_color no longer has a say.
  if (ints.contains(key::hhue)) return;
  const hsv tint = dns::eyecolor[ints[key::hair_color]];
  ints.set(key::hhue, tint.hue);
  ints.set(key::hsat, tint.saturation);
  ints.set(key::hval, tint.value);
}

facerecord player_face(simulation& w) {
  // This must come before the tint is read below. It may write to w.ints, so the simulation cannot
  // be const here.
  settle_hair_tint(w.ints);
  const feature_keys keys{key::brow, key::eye, key::mouth, key::back_hair, key::front_hair};
  facerecord face = with_features(w.ints, keys, sex_code::female);
  face.body = w.ints[key::body];
  face.cloth = player_robe;
  // The stored number is used directly as a row of the table, so it must stay in the range that
  // next_look and previous_look keep.
  face.skin_color = dns::bodycolor[w.ints[key::skin_color]];
  face.eye_color = dns::eyecolor[w.ints[key::eye_color]];
  face.hair_color = {w.ints[key::hhue], w.ints[key::hsat], w.ints[key::hval]};
  face.cloth_color = untinted;
  return face;
}

void randomsoulface(simulation& w) { roll_features(w, soul_keys); }

void randompetface(simulation& w) {
  roll_features(w, pet_keys);
  w.ints.set(key::pet_esat, w.integer(0, 360));
  w.ints.set(key::pet_eval, w.integer(20, 120));
  w.ints.set(key::pet_ehue, w.integer(20, 160));
}

facerecord getswordface(const simulation& w) {
  // The five features are what differs from one soul to another; body, ears and colours are
  // constants. No cloth is worn, so its colour is left unset.
  facerecord face = with_features(w.ints, soul_keys, sex_code::male);
  face.body = dns::soul_body;
  face.ear = ear_shape::sword_soul;
  face.cloth = no_cloth;
  face.skin_color = {dns::soul_bodyhue, dns::soul_bodysat, dns::soul_bodyval};
  face.eye_color = {dns::soul_eyehue, dns::soul_eyesat, dns::soul_eyeval};
  face.hair_color = {dns::soul_hairhue, dns::soul_hairsat, dns::soul_hairval};
  return face;
}

facerecord getpetface(simulation& w) {
  pet_kind kind{w.ints[key::pet_type]};
  if (kind != pet_kind::dragon && kind != pet_kind::phoenix) {
    kind = pet_kind::dragon;
    // Storing the kind keeps the next call from rolling yet another face. The kind also picks the
    // entries of the pet tables below, so it has to be settled before them.
    w.ints.set(key::pet_type, kind);
    randompetface(w);
  }
  facerecord face = with_features(w.ints, pet_keys, sex_code::male);
  face.body = dns::pet_body;
  face.ear = dns::pet_ear[kind];
  face.cloth = pet_robe;
  face.skin_color = {dns::pet_bodyhue, dns::pet_bodysat, dns::pet_bodyval};
  face.eye_color = {w.ints[key::pet_ehue], w.ints[key::pet_esat], w.ints[key::pet_eval]};
  face.hair_color = {dns::pet_hairhue[kind], dns::pet_hairsat[kind], dns::pet_hairval[kind]};
  face.cloth_color = {dns::pet_clothhue[kind], dns::pet_clothsat[kind], dns::pet_clothval[kind]};
  return face;
}

}  // namespace annals
