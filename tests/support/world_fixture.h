#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {

/// A record without its owner and year: [event type, arguments...].
using told = std::vector<int>;

/// Spells an expected record the way that a rule spells it: rec(event::visited, p.titled()).
inline told rec(event type, const auto&... arguments) {
  const entry what(type, arguments...);
  return {what.numbers().begin(), what.numbers().end()};
}

/// What a list of records tells, in order.
inline std::vector<told> told_in(const record_list& list) {
  std::vector<told> all;
  for (const historyrecord record : list) all.emplace_back(record.begin() + 2, record.end());
  return all;
}

/// The event types alone.
inline std::vector<event> types_in(const record_list& list) {
  std::vector<event> all;
  for (const historyrecord record : list) all.push_back(type_of(record));
  return all;
}

/// Keeps all that it is told.
struct recording_presenter : presenter {
  struct asking {
    historypieces text;
    action yes, no;
  };

  void day_begins() override { ++days_begun; }
  void changed(shown what) override { changes.push_back(what); }
  void stock_changed(gift item) override { stocks.push_back(item); }
  void addhistoryg(historyrecord record) override { feed.push_back(record); }
  void card_added(int id) override { cards_added.push_back(id); }
  void card_removed(int id) override { cards_removed.push_back(id); }
  void card_spouse_changed(int id) override { spouse_marks.push_back(id); }
  void card_face_changed(int id) override { faces_changed.push_back(id); }
  void card_gave_yang(int id) override { yang_givers.push_back(id); }
  void showtip(const std::string& tip) override { tips.push_back(tip); }
  void showask(const std::string& text, action yes, action no) override {
    asked.push_back({{text}, yes, no});
  }
  void showaskwhitname(const historypieces& text, action yes, action no) override {
    asked.push_back({text, yes, no});
  }
  void gameend() override { ++endings; }
  void playse(sound played) override { sounds.push_back(played); }
  void autosave_due() override { ++autosaves; }

  int days_begun = 0, endings = 0, autosaves = 0;
  record_list feed;
  std::vector<shown> changes;
  std::vector<gift> stocks;
  std::vector<int> cards_added, cards_removed, spouse_marks, faces_changed, yang_givers;
  std::vector<std::string> tips;
  std::vector<asking> asked;
  std::vector<sound> sounds;
};

/// A small world for one rule at a time: nobody in it yet, the 10th of March of year 1, and the
/// player 20 years old, unmarried, in the first realm, at full power and on a journey. No birthday
/// is near. Until `script` is called the draws come from a fixed seed.
///
/// A table of cases can make one of these for each row.
struct small_world {
  /// A draw that passes every chance, and one that passes none.
  static constexpr float hit = 0, miss = 0.99999f;

  small_world() {
    if (!dns::af.find("color")) dns::init(dns::english);
    w.attach(screen);
    w.helps.set(key::name, "Lian");
    w.ints.set(key::year, 1);
    w.ints.set(key::month, 3);
    w.ints.set(key::day, 10);
    w.ints.set(key::birm, 12);
    w.ints.set(key::bird, 30);
    w.ints.set(key::age, 20);
    w.ints.set(key::par, nobody);
    w.ints.set(key::act, activity::journey);
    w.ints.set(key::mydo, phase::waiting);
    set_player_level({0, 0});
  }

  /// Puts the player at a level, with its full power and its chance of a breakthrough.
  void set_player_level(level at) {
    w.ints.set(key::level_l, at.realm);
    w.ints.set(key::level_s, at.stage);
    w.ints.set(key::atk, w.player.atkmax());
    w.ints.set(key::lvups, dns::lvup[at]);
  }

  /// The next draws are `values`, and every later one is `fallback`. Restarts `draws_used`.
  void script(std::deque<float> values, float fallback = miss) {
    draws_used = 0;
    dice.follow([this, values, fallback]() mutable {
      ++draws_used;
      if (values.empty()) return fallback;
      const float next = values.front();
      values.pop_front();
      return next;
    });
  }

  /// The draw that makes `pick(count)` or `integer(0, count)` give `index`.
  static float picks(int index, int count) { return (index + 0.5f) / count; }

  /// Adds a known member of 30 at full power, with an ordinary root and a face, and with no traits,
  /// stocks, relations or feelings. Draws nothing and writes no record.
  person& add_person(sex_code sex = sex_code::male, sect fami = sect::wanderers,
                     level at = {0, 0}) {
    person& p = w.persons.add(w);
    w.personsface.store({.id = p.id, .sex = sex});
    p.age = 30;
    p.set_fami(fami);
    p.set_linggen(3);
    p.set_level_l(at.realm);
    p.set_level_s(at.stage);
    p.set_atk(p.atkmax);
    return p;
  }
  person& add_man(sect fami = sect::wanderers, level at = {0, 0}) {
    return add_person(sex_code::male, fami, at);
  }
  person& add_woman(sect fami = sect::wanderers, level at = {0, 0}) {
    return add_person(sex_code::female, fami, at);
  }

  /// EXPECT_THAT(world_records(), ElementsAre(rec(event::visited, p.titled())));
  std::vector<told> world_records() const { return told_in(w.chronicle.historylistall); }
  static std::vector<told> own_records(const person& p) { return told_in(p.history); }
  std::vector<event> world_types() const { return types_in(w.chronicle.historylistall); }
  static std::vector<event> own_types(const person& p) { return types_in(p.history); }

  /// How many errors were swallowed since this world was made.
  int errors() const { return platform::swallowed_errors() - errors_before; }

  platform::random_source dice{1};
  recording_presenter screen;
  simulation w{dice};
  int draws_used = 0;
  const int errors_before = platform::swallowed_errors();
};

/// The fixture of the rule tests: `using feuds = world_fixture;` and `TEST_F(feuds, ...)`. A test
/// fails if it swallows more or fewer errors than it says.
struct world_fixture : ::testing::Test, small_world {
  void TearDown() override { EXPECT_EQ(errors(), errors_expected) << "errors were swallowed"; }

  int errors_expected = 0;
};

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

}  // namespace annals
