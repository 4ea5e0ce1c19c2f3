#pragma once

#include <cstdint>
#include <vector>

#include "person/society.h"
#include "world/chronicle.h"
#include "world/column.h"
#include "world/day_loop.h"
#include "world/inventory.h"
#include "world/player.h"
#include "world/presenter.h"
#include "world/question_queue.h"

namespace annals {

/// The whole game without its screens. It holds the state and the few components that have state
/// of their own; the other rules are functions that take it, in the headers beside this one.
class simulation final : public society {
 public:
  explicit simulation(platform::random_source& source) : society(source) {}

  mydicfloat floats;
  mydicbool flags;
  mydicstring helps;
  mydicint sf;  ///< The settings.

  player_character player{*this};
  inventory items{*this};
  companion_column column{*this};
  world_chronicle chronicle{*this};
  question_queue questions{*this};
  day_loop days{*this};

  /// The men and the women who were alive and present on the last day.
  std::vector<int> persons3, persons4;
  /// How many days persons have lived through in this run: the measure of the work done.
  std::int64_t person_days = 0;

  /// Until one is attached, nobody is watching.
  void attach(presenter& watcher) { screen_ = &watcher; }
  presenter& screen() const { return *screen_; }

  /// Empties the world. The settings, the gates and the autosave countdown stay.
  void varinit();

  void set_act(int activity) override;
  void set_mydo(phase now) override;
  int player_atkmax() const override;
  void set_player_atk(int power) override;
  void add_player_yang(int amount) override;
  void addgift(gift item) override;
  void reladead(rela role, int id) override;
  void relaleave(rela role, int id) override;
  void addevent(const dayevententry& question) override;
  void showtip(const std::string& tip) override;
  void addpbt(person& p) override;
  void refreshstarperson(int id) override;
  void refreshpbtlove(int id) override;
  void refreshpbtface(int id) override;
  void refreshpbtyang(int id) override;
  person& creatperson(const person_order& order) override;
  void addhistory(const entry& what) override;

 private:
  presenter silence_;
  presenter* screen_ = &silence_;
};

}  // namespace annals
