#pragma once

#include <initializer_list>
#include <iterator>
#include <string>

#include "person/population.h"
#include "platform/core/random.h"
#include "tables/keys.h"
#include "tables/questions.h"

namespace annals {

/// Where a record is written: to a person's own history, or to the world's chronicle.
struct target {
  person* owner;
};
inline constexpr target world{nullptr};
inline target own(person& p) { return {&p}; }

inline constexpr int any_subtype = -1;

/// What `creatperson` is told of a new person; the rest is left to chance.
struct person_order {
  bool d = true;  ///< Known to the player from the start.
  sex_code sex = sex_code::male;
  sect fami = sect::wanderers;
  rank job = rank::member;
  int realm = 0;
  int stype = any_subtype;           ///< The kind of beast, or the house.
  int faid = nobody, moid = nobody;  ///< Whose faces are inherited. The caller links the kin.
};

/// Why a person leaves the world for a while.
enum class absence { carried_off, hidden_away, seeking_a_cure, rescued_beast, grateful_beast };

/// All that a person may ask of its world. What the day needs for everyone is plain data and
/// inline; only rare happenings go through the virtual functions, which the simulation provides.
class society {
 public:
  explicit society(platform::random_source& source) : dice(source) {}
  society(const society&) = delete;

  platform::random_source& dice;
  population persons;
  face_book personsface;
  mydicint ints;
  id_set ens;                   ///< The player's enemies.
  id_set lovers;                ///< Those bound to her beyond this life.
  record_list saveinfohistory;  ///< Own records written since the last save.

  // ---- Chance: each of these is one draw ----

  float roll() { return dice.value(); }
  bool chance(float p) { return dice.value() < p; }
  float between(float low, float high) { return dice.between(low, high); }
  /// A float from `low` to `high`, cut towards zero.
  int truncated(float low, float high) { return static_cast<int>(between(low, high)); }
  /// An integer from `low` up to but excluding `end`.
  int integer(int low, int end) { return dice.integer(low, end); }
  /// An index below `count`.
  int pick(int count) { return truncated(0, static_cast<float>(count) - 0.01f); }
  auto pick_from(const auto& list) { return list[pick(static_cast<int>(std::size(list)))]; }
  /// Most newcomers are men.
  sex_code random_sex(float female_chance = 0.2f) {
    return chance(female_chance) ? sex_code::female : sex_code::male;
  }

  /// Writes the record to each target in turn.
  void record(const entry& what, std::initializer_list<target> targets);

  // ---- Who is who (society.cpp) ----

  sex_code sex(int id) const { return personsface.sex(id); }
  bool ismale(int id) const { return sex(id) == sex_code::male; }
  bool grown_man(const person& p) const { return ismale(p.id) && p.adult(); }
  /// Exists, is alive and is not away.
  bool checklive(int id) {
    if (!persons.contains(id)) return false;
    const person& p = persons.peek(id);
    if (p.fly && p.live()) persons[id].set_live(false);
    return p.present();
  }
  /// The same, and is no demon twin.
  bool checklive0(int id);
  /// Exists, and is alive, away or ascended.
  bool checklive1(int id) const {
    if (!persons.contains(id)) return false;
    const person& p = persons[id];
    return p.live() || p.leave() || p.fly;
  }
  /// The first person, in the order of ids, who passes the test; null when there is none.
  person* find_person(const auto& test) {
    for (const person& p : persons) {
      if (test(p)) return &persons[p.id];
    }
    return nullptr;
  }
  /// Whether `a` stands at a higher level than `b`.
  bool checklevel(int a, int b) const { return persons[a].standing() > persons[b].standing(); }
  /// On the same side of the divide between the demonic path and the others.
  bool checkfac(int a, int b) const;
  bool checken(int a, int b) const;
  /// Each degree includes those before it.
  enum class kinship { blood, lineage, marriage };
  bool checkrela(int a, int b, kinship degree) const;
  /// Sets how long `p` stays away and what ends the absence. The caller makes the person leave.
  void leaveevent(absence why, person& p);

  // ---- The player ----

  int act() const { return ints[key::act]; }
  phase mydo() const { return phase{ints[key::mydo]}; }
  bool canmarry() const;
  /// Makes a person her enemy, and so the enemy of her lovers.
  void addens(int id);
  /// Ends her marriage with one who held her. Returns whether he counted as her spouse.
  bool dissolve_marriage(person& captor);

  virtual void set_act(int activity) = 0;
  virtual void set_mydo(phase now) = 0;
  virtual int player_atkmax() const = 0;
  virtual void set_player_atk(int power) = 0;
  virtual void add_player_yang(int amount) = 0;
  virtual void addgift(gift item) = 0;
  /// Her grief and her sorrow, when she was `role` to somebody who dies or leaves.
  virtual void reladead(rela role, int id) = 0;
  virtual void relaleave(rela role, int id) = 0;
  virtual void addevent(const dayevententry& question) = 0;
  virtual void showtip(const std::string& tip) = 0;

  // ---- The cards of her companions ----

  virtual void addpbt(person& p) = 0;
  virtual void refreshstarperson(int id) = 0;
  virtual void refreshpbtlove(int id) = 0;
  virtual void refreshpbtface(int id) = 0;
  virtual void refreshpbtyang(int id) = 0;

  // ---- The world ----

  virtual person& creatperson(const person_order& order) = 0;
  virtual void addhistory(const entry& what) = 0;

 protected:
  ~society() = default;
};

}  // namespace annals
