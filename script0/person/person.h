#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/json.h"
#include "tables/codes.h"
#include "tables/counts.h"
#include "tables/dns.h"
#include "tables/records.h"
#include "tables/sets.h"
#include "tables/table.h"

namespace annals {

class society;

/// A living relative, and what it is to the person who was asked.
struct relative {
  int id;
  kincode code;
};

/// How a try at a breakthrough ends.
enum class breakthrough { none, advanced, ascended };

/// How precious a thing a person looks for to give away.
enum class generosity { modest, fair, lavish };

/// The grades of the spirit root run from a single pure root down to all the elements mixed.
namespace roots {
inline constexpr int elements = 5;
inline constexpr int kinds = 8;  ///< The elements, then the three special roots.
inline constexpr int best_grade = 0;
inline constexpr int single_element_grade = 3;
inline constexpr int first_mixed_grade = 4;
inline constexpr int worst_grade = 7;

/// Whether a root of this grade is one of the special ones, rather than a run of elements.
constexpr bool is_special(int grade) { return grade == best_grade || grade == 2; }
}  // namespace roots

/// The `evnum` of a person for whom no absence is due to end.
inline constexpr event no_outcome{-1};

/// One character of the world. A value whose change has consequences has a setter; the rest are
/// plain fields. What happens to a person by chance is in person/events/.
class person {
 public:
  explicit person(society& home) : home_(home) {}

  /// Changed since the last save. The population sets it whenever it hands out a mutable person.
  mutable bool oc = true;

  int id = 0;
  int namel = 0, namef = 0;  ///< Indices of the family name and the given name.
  int type = 0;              ///< The kind of beast, or the house.
  int age = 0;
  int agedrug = 0;  ///< Lifespan pills taken, a century each.
  int birthm = 1, birthd = 1;
  rank job = rank::member;
  bool fly = false;  ///< Ascended.
  bool yang = true;  ///< Still holds the reserve of pure energy that one is born with.
  table<bool, roots::kinds> lgs{};  ///< Which spirit roots the person has.

  // Kept up to date by the setters of what they depend on.
  float lvups = 100;  ///< The chance of a breakthrough, in percent.
  float lvupd = 0;    ///< The chance of a deadly tribulation after a failed one.
  float exps = 0;     ///< Experience gained in a day.
  int atkmax = 0;
  int lvuptime = 0;  ///< Years since the last breakthrough.

  // With the player.
  int sday = 0;                                 ///< Days of practice together.
  float slove = 0.000001f, slust = 0.0000001f;  ///< Gained on each such day.
  int bday = 0;                                 ///< Days since they last met.
  int bdayl = 3600;                             ///< After how many of them love begins to fade.
  float dlove = 0, dlust = 0;                   ///< Lost on each such day.
  float desire = 1;                             ///< How much her gifts count.
  int act1 = 0, act1day = 10;  ///< Days towards the next companion event, and between two.
  int cc = 0;                  ///< Persons introduced to her.

  // Relations: ids of persons, or `nobody`, or `the_player`.
  int ma = nobody, fa = nobody, mo = nobody;  ///< Master, father, mother.
  int par = nobody;                           ///< Spouse.
  int en0 = nobody;                           ///< Nemesis.
  id_set cds, apps, frs1;                     ///< Children, apprentices, sworn siblings.
  id_set frs, refrs;  ///< Sweethearts, and those whose sweetheart this person is.
  id_set ens;         ///< Enemies.

  // While away: the days left, what ends the absence, and the other person in it.
  int evtime = 0;
  event evnum = no_outcome;
  int par0 = nobody;

  table<int, pill::count> dans{};
  table<int, grade_count> rs{}, gs{};  ///< Materials and gems.

  /// Changing these two directly recomputes nothing; see `addtag` and `removetag`.
  code_set<trait> tags;
  code_set<flag> flags;

  record_list history;

  // ---- Standing in the world (person.cpp) ----

  bool d() const { return d_; }  ///< Has appeared: the player knows of this person.
  bool live() const { return live_; }
  bool leave() const { return leave_; }  ///< Is away.
  bool onstar() const { return onstar_; }
  sect fami() const { return fami_; }
  void set_d(bool appeared);
  void set_live(bool alive);
  void set_leave(bool away);
  /// Refuses, with a tip, when too many are starred.
  void set_onstar(bool starred);
  /// Stars the person beyond the limit, uncounted.
  void force_star() { onstar_ = true; }
  void set_fami(sect joined);

  /// Is alive and not away.
  bool present() const { return live_ && !leave_; }
  bool adult() const { return age >= adult_age; }
  bool demonic() const { return fami_ == sect::demonic; }
  bool has(trait t) const { return tags.contains(t); }
  bool has(flag f) const { return flags.contains(f); }
  titled_id titled() const { return {fami_, job, id}; }
  /// The record of a predestined lover meeting the player for the first time in this life.
  entry reunion() const;

  void addhistory(const entry& what);

  // ---- Cultivation (cultivation.cpp) ----

  int level_l() const { return level_l_; }
  int level_s() const { return level_s_; }
  level standing() const { return {level_l_, level_s_}; }
  int linggen() const { return lg_; }  ///< The grade of the spirit root; 0 is the best.
  float exp() const { return exp_; }
  float exp1() const { return exp1_; }  ///< The pool that the player draws from.
  float expsx() const { return expsx_; }
  int atk() const { return atk_; }
  float atkbuff() const { return ab_; }
  int dan() const { return dan_; }  ///< Breakthrough pills taken at this stage.
  int fu() const { return fu_; }    ///< Talismans held against the tribulation.
  float feel() const { return feel_; }
  void set_level_l(int realm);
  void set_level_s(int stage);
  void set_linggen(int grade);
  void set_exp(float value) { exp_ = std::min<float>(value, expmax()); }
  void set_exp1(float value) { exp1_ = std::min<float>(value, exp1max()); }
  void set_expsx(float factor);
  void set_atk(int value);
  void set_atkbuff(float bonus);
  void set_dan(int count);
  void set_fu(int count);
  void set_feel(float mood);
  void add_feel(float change) { set_feel(feel_ + change); }
  /// Sets the power, but to no less than 1.
  void weaken_to(int value);
  /// Pays with as much power as the loser had, and leaves the loser helpless.
  void overpower(person& loser);

  void addtag(trait t);
  void removetag(trait t);
  void addflag(flag f) { flags.insert(f); }

  int getatkmax();
  float getexps();
  float getlvups();
  float getlvupd();
  /// All four of the above.
  void recompute();

  int expmax() const { return dns::exp[std::min(level_l_, last_realm)]; }
  int exp1max() const { return dns::level_exp1max[level_l_]; }
  int agemax() const;
  int yangmax() const;
  float exp1s() const;  ///< What the player draws from this person in a day.

  void heal();
  void wash();
  void sublvs();

  // ---- Feelings for the player (feelings.cpp) ----

  float love() const {
    if (has(flag::unfeeling)) return 0;
    if (love_ > enemy_love && hates_player()) {
      love_ = enemy_love;
      oc = true;
    }
    return love_;
  }
  float lust() const { return has(flag::unfeeling) ? 0 : lust_; }
  disposition ftype() const;
  void set_love(float value);
  void set_lust(float value) { lust_ = std::clamp(value, 0.0f, 100.0f); }
  void set_ftype(disposition value) { ftype_ = value; }
  /// Adds to love alone.
  void shift_love(float change) { set_love(love() + change); }
  void shift_lust(float change) { set_lust(lust() + change); }
  /// Adds to love, and half as much to the longing of the obsessed.
  void addlove(float gain);
  bool hates_player() const { return ens.contains(the_player); }
  /// A man who loves her has eyes for nobody else, unless he is fickle.
  bool loves_only_player() const;
  void lostyang();

  // ---- Life and death (life.cpp, mourning.cpp, succession.cpp, absence.cpp) ----

  /// Turns a person who has just been created into an infant of the given family. A boy of the
  /// wanderers is born devoted, as every man of the wanderers is.
  void make_newborn(int family_name);
  void addday();
  /// At most one chance event; see person/events/.
  void commenevent();
  breakthrough lvup();
  void dead(int killer);
  void changejob(int excluded);
  /// Hands on any office, and joins the demonic path at its lowest rank.
  void turn_demonic();
  void leavec(int untold);
  void leavec0(int untold);
  void leaveevent();

  // ---- Relations (relations.cpp, gifts.cpp) ----

  std::optional<relative> checkrela12() const;
  std::optional<relative> getrela() const;
  void blankfrs();
  void defriend(int other);
  void setfriends(int other);
  void setfriends0(int other);
  void fallin(int other);
  void swear_kinship(person& other);
  void addens(int other);
  void setenemy(int other);
  void relaen(int other);
  bool canmarry() const;
  void wedding();

  std::optional<gift> getgift(generosity lv) const;
  void subgift(gift item);
  void addgift(gift item);
  /// Moves what `getgift` finds, if anything, to the receiver's stocks.
  std::optional<gift> give(person& receiver, generosity lv);
  std::optional<gift> give_to_player(generosity lv);

  // ---- The save form (personjson.cpp) ----

  /// The person as a JSON object. The history travels in a file of its own.
  std::string save() const;
  /// Takes the members that `saved` has. Throws on a value that the game could not have written.
  void load(platform::json::value saved);
  /// The same, many times faster, for a text spelled exactly as `save` spells it. Returns false,
  /// having read part of it, when the text is spelled in any other way.
  bool load(platform::json::scanner& saved);

 private:
  struct save_form;

  void settle_loaded();

  /// The most that an enemy of the player can feel for her.
  static constexpr float enemy_love = 30;

  /// Gives up the star, and the place at the player's side.
  void withdraw();
  void refresh_portrait() const;
  void celebrate_birthday();
  void drift_from_player();
  breakthrough advance();
  breakthrough face_heavens_gate();
  bool survives_tribulation();
  void reladead(int mourner, rela role);
  void relaleave(int mourner, rela role);
  int& stock_of(gift item);
  person& successor(int excluded);
  void settle_passionless_heart();
  void settle_disposition();

  society& home_;

  bool d_ = true, live_ = true, leave_ = false, onstar_ = false;
  sect fami_ = sect::wanderers;
  int level_l_ = 0, level_s_ = 0, lg_ = 0;
  float exp_ = 0, exp1_ = 0, expsx_ = 1, ab_ = 0, feel_ = 0;
  int atk_ = 0, dan_ = 0, fu_ = 0;
  float lust_ = 0;
  // Reading these two settles a value that may no longer stand.
  mutable float love_ = 0;
  mutable disposition ftype_ = disposition::plain;
};

}  // namespace annals
