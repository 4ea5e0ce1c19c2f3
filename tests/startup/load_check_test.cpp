// What a start accepts, the game can go on saving: a save that it turns away falls back to the
// generation before, and either way twenty years later the next start loads what was saved.

#include <algorithm>
#include <functional>
#include <optional>

#include "history/history.h"
#include "startup/saves/record_file.h"
#include "support/saved_world.h"
#include "tables/counts.h"

namespace annals {
namespace {

using platform::cat;
using numbers = std::vector<int>;

/// `persons`, the text of "persons_value", with the record of person `id` changed by `change`.
void change_person(std::string& persons, int id, const std::function<void(std::string&)>& change) {
  // The records are JSON objects kept as strings inside JSON, so their inner quotes are escaped
  // and only the outer ones are bare. The search finds the id, goes back to the bare quote that
  // opens its record and on to the brace that closes it. The comma after the id keeps 1 from
  // matching 12, so the id must be present and must not be the last member. With the quote at 10
  // and the closing brace at 30, end is 31 and the record is the 20 characters from 11 on.
  const std::size_t first = persons.rfind(R"("{)", persons.find(cat(R"(\"id\":)", id, ",")));
  const std::size_t end = persons.find(R"(}")", first) + 1;
  std::string record = persons.substr(first + 1, end - first - 1);
  change(record);
  persons.replace(first + 1, end - first - 1, record);
}

/// `image` with the file `stem` of each of the three generations changed by `change`.
disk_image in_every_generation(disk_image image, std::string_view stem,
                               const std::function<void(std::string&)>& change) {
  for (const generation which : all_generations) change(image.at(file_name(stem, which)));
  return image;
}

/// An edit of the saves, and whether a start must turn the generation away.
struct edit {
  std::string what;
  disk_image image;
  bool refused;
};

struct load_check : ::testing::Test {
  captured_log log;
  three_generations saved;

  /// The current "persons_value" with the record of person `id` changed by `change`.
  disk_image with_record(int id, const std::function<void(std::string&)>& change) const {
    // Only the current generation is changed, so a refused load can still fall back to the
    // untouched backup.
    disk_image image = saved.image;
    change_person(image.at("persons_value.sa"), id, change);
    return image;
  }

  /// What a start loads when it turns the current generation away.
  static std::optional<std::string> fallback_of(disk_image image) {
    // Taking the current files away makes state_in() begin with the backup. The image is a copy,
    // so the caller's stays whole.
    for (const std::string_view stem : save_stems)
      image.erase(file_name(stem, generation::current));
    return state_in(image);
  }

  /// Whether the current generation is turned away.
  static bool is_refused(const disk_image& image) {
    saved_world game(image);
    save_reader reading = game.saves.reader(generation::current);
    // Reads this one generation without the fallback that load() has, so a refusal shows as a
    // save_error. Any other exception gets through and fails the test.
    try {
      reading.run_all();
    } catch (const save_error&) {
      return true;
    }
    return false;
  }
};

person& living(simulation& w, int skipped = 0) {
  // The count goes down only for those who are present, because the right side of the condition is
  // evaluated for them alone: skipped = 0 gives the first of them and 2 the third.
  for (const person& p : w.persons) {
    if (p.present() && skipped-- == 0) return w.persons[p.id];
  }
  throw std::logic_error("too few are alive");
}

person& dead(simulation& w) {
  for (const person& p : w.persons) {
    if (!p.live()) return w.persons[p.id];
  }
  // When nobody is dead yet, the third of the present is made so, which leaves the first two that
  // living() gives out as they are.
  person& p = living(w, 2);
  p.set_live(false);
  return p;
}

TEST_F(load_check, turns_away_what_the_game_cannot_write_and_what_it_accepts_stays_acceptable) {
  using change = std::function<void(simulation&)>;
  const auto refused = [&](std::string what, const change& made) {
    return edit{std::move(what), saved.after(made), true};
  };
  const auto loads = [&](std::string what, const change& made) {
    return edit{std::move(what), saved.after(made), false};
  };
  // The id has to be known before the table is built, because its first two rows edit the record
  // as text instead of changing a loaded world.
  const int someone = [&] {
    saved_world game(saved.image);
    game.saves.load();
    return living(game.w).id;
  }();

  const edit edits[] = {
      {"a member twice",
       with_record(
           someone,
           [&](std::string& r) { r.insert(r.size() - 1, cat(R"(,\"id\":)", someone + 1)); }),
       true},
      {"a record of its id alone",
       with_record(someone, [&](std::string& r) { r = cat(R"({\"id\":)", someone, "}"); }), false},
      refused("an age below none", [](simulation& w) { living(w).age = -3; }),
      refused("the living with less than no power", [](simulation& w) { living(w).set_atk(-1); }),
      refused("a full power below none", [](simulation& w) { living(w).atkmax = -2; }),
      refused("married to himself", [](simulation& w) { living(w).par = living(w).id; }),
      refused("his own father", [](simulation& w) { living(w).fa = living(w).id; }),
      refused("her own mother", [](simulation& w) { living(w).mo = living(w).id; }),
      refused("his own master", [](simulation& w) { living(w).ma = living(w).id; }),
      refused("parents in a cycle",
              [](simulation& w) {
                // The cycle runs through fathers and mothers alike, from a to b to c and back to
                // a. Nobody is his own parent here, so comparing a person with his own parents is
                // not enough to find it.
                person &a = living(w), &b = living(w, 1), &c = living(w, 2);
                a.fa = b.id;
                b.mo = c.id;
                c.fa = a.id;
              }),
      refused("born in the thirteenth month", [](simulation& w) { living(w).birthm = 13; }),
      refused("born on the 29th of February",
              [](simulation& w) {
                living(w).birthm = 2;
                living(w).birthd = 29;
              }),
      refused("born on no day", [](simulation& w) { living(w).birthd = 0; }),

      loads("the living at the largest age", [](simulation& w) { living(w).age = most_counted; }),
      loads("the dead at the largest age", [](simulation& w) { dead(w).age = most_counted; }),
      loads("the dead at the least power", [](simulation& w) { dead(w).set_atk(-most_counted); }),
      loads("unmet for the longest", [](simulation& w) { living(w).bday = most_counted; }),
      loads("the longest without a breakthrough",
            [](simulation& w) { living(w).lvuptime = most_counted; }),
      loads("the most days of practice", [](simulation& w) { living(w).sday = most_counted; }),
      loads("the most talismans readied", [](simulation& w) { living(w).set_fu(most_counted); }),
      loads("the most pills", [](simulation& w) { living(w).set_dan(most_pills); }),
      loads("the most lifespan pills", [](simulation& w) { living(w).agedrug = most_pills; }),
      loads("the most introductions", [](simulation& w) { living(w).cc = most_counted; }),
      loads("the most gems", [](simulation& w) { living(w).gs[0] = most_counted; }),
      loads("her most lifespan pills", [](simulation& w) { w.player.set_agedrug(most_pills); }),
      loads("a name of four units", [](simulation& w) { w.helps.set(key::name, "𠮷 a"); }),
  };

  // The load has to succeed in every row, since only the current generation was changed. Rows at a
  // limit are the reason for playing on: a count that starts at most_counted and still grew would
  // make the next save unacceptable, and state_in() would then give an older state than the one
  // just saved.
  for (const auto& [what, image, turned_away] : edits) {
    SCOPED_TRACE(what);
    EXPECT_EQ(is_refused(image), turned_away);
    saved_world game(image);
    ASSERT_TRUE(game.saves.load());
    if (turned_away) {
      EXPECT_EQ(game.state(), fallback_of(image));
    }

    // Twenty years go in two calls, because ten years of days are the most that a start makes up
    // for at once.
    game.w.days.catch_up(10 * days_in_a_year);
    game.w.days.catch_up(10 * days_in_a_year);
    for (int id = 0; id < game.w.persons.size(); ++id) game.w.persons[id].oc = true;
    const std::string state = game.save();
    EXPECT_EQ(state_in(game.disk.all()), state);
  }
}

/// Whether `records` hold `record`, and it gives no line.
bool holds_untold(const record_list& records, const numbers& record, const simulation& w) {
  // Length and content must both match, so {0, 2} is not taken for the longer record that begins
  // with it, and the line is asked of that same record.
  return std::ranges::any_of(records, [&](historyrecord held) {
    return std::ranges::equal(held, record) && !history::re(held, w);
  });
}

TEST_F(load_check, keeps_records_too_short_for_their_lines_and_tells_none_of_them) {
  saved_world before(saved.image);
  ASSERT_TRUE(before.saves.load());
  const int someone = living(before.w).id;
  const auto broke_through = static_cast<int>(event::broke_through);
  // In both lists the first record stops right after its event, without the numbers that its line
  // would need, and the second stops before any event.
  const std::vector<numbers> of_the_world{{0, 2, broke_through}, {0, 2}},
      own{{someone, 2, broke_through}, {someone}};
  const auto appending = [](const std::vector<numbers>& records) {
    // The list is captured by reference, so it has to outlive the edit; both lists are locals of
    // the test and do.
    return [&records](std::string& text) {
      for (const numbers& record : records) record_file::write(text, record);
    };
  };
  const disk_image image =
      in_every_generation(in_every_generation(saved.image, "log_value", appending(of_the_world)),
                          "persons_log", appending(own));
  EXPECT_FALSE(is_refused(image));

  saved_world game(image);
  ASSERT_TRUE(game.saves.load());
  game.w.days.catch_up(10 * days_in_a_year);
  for (int id = 0; id < game.w.persons.size(); ++id) game.w.persons[id].oc = true;
  const std::string state = game.save();
  saved_world next(game.disk.all());
  ASSERT_TRUE(next.saves.load());
  EXPECT_EQ(next.state(), state);
  // Being accepted once is not enough: the short records must still be there, unchanged, after ten
  // years of play, a save and another load.
  for (const numbers& record : of_the_world) {
    EXPECT_TRUE(holds_untold(next.w.chronicle.historylistall, record, next.w));
  }
  for (const numbers& record : own) {
    EXPECT_TRUE(holds_untold(next.w.persons.peek(someone).history, record, next.w));
  }
}

TEST_F(load_check, reads_a_person_who_lacks_members_with_their_defaults_but_not_one_twice) {
  // The star and the tag differ from their defaults, so that the loss of these members shows in
  // the comparison.
  const disk_image starred = saved.after([](simulation& w) {
    living(w).force_star();
    living(w).addtag(trait::clever);
  });
  saved_world whole(starred);
  ASSERT_TRUE(whole.saves.load());
  person& expected = whole.w.persons[living(whole.w).id];
  const auto lacking = [&](std::string& persons) {
    change_person(persons, expected.id, [](std::string& record) {
      // Cuts from the comma before a member up to the comma before the next one, so that the rest
      // stays well formed: without _fly, the text goes on with the comma of its successor. The
      // second search starts one past the first comma, or it would find the same one again. A
      // member must therefore be neither the first nor the last of its record.
      for (const std::string_view member : {"_fly", "_onstar", "_tags"}) {
        const std::size_t at = record.find(cat(R"(,\")", member, R"(\":)"));
        record.erase(at, record.find(R"(,\")", at + 1) - at);
      }
    });
  };
  const disk_image image = in_every_generation(starred, "persons_value", lacking);
  EXPECT_FALSE(is_refused(image));
  // This person belongs to a world of its own, loaded while the members were still there. Setting
  // the three to their defaults by hand makes it what the reading of the shortened record must
  // give.
  expected.fly = false;
  expected.set_onstar(false);
  expected.tags = {};

  saved_world game(image);
  ASSERT_TRUE(game.saves.load());
  EXPECT_EQ(game.w.persons.peek(expected.id).save(), expected.save());
  game.save();
  saved_world again(game.disk.all());
  ASSERT_TRUE(again.saves.load());
  EXPECT_EQ(again.w.persons.peek(expected.id).save(), expected.save());

  again.w.days.catch_up(10 * days_in_a_year);
  for (int id = 0; id < again.w.persons.size(); ++id) again.w.persons[id].oc = true;
  const std::string state = again.save();
  EXPECT_EQ(state_in(again.disk.all()), state);

  const auto twice = [&](std::string& persons) {
    change_person(persons, expected.id, [](std::string& record) {
      record.insert(record.size() - 1, R"(,\"_fly\":true)");
    });
  };
  // All three generations hold the repeated member, so there is none to fall back to and nothing
  // loads.
  EXPECT_EQ(state_in(in_every_generation(starred, "persons_value", twice)), std::nullopt);
}

/// The newest state, changed and saved, with its files in the place of every generation, so that
/// no older one can stand in for it; and the state that was saved.
std::pair<disk_image, std::string> saved_everywhere(
    const three_generations& saved, const std::function<void(simulation&)>& change) {
  saved_world game(saved.image);
  game.saves.load();
  change(game.w);
  const std::string state = game.save();
  disk_image image = game.disk.all();
  for (const std::string_view stem : save_stems) {
    const std::string text = image.at(file_name(stem, generation::current));
    for (const generation older : {generation::backup, generation::last_loaded}) {
      image[file_name(stem, older)] = text;
    }
  }
  return {image, state};
}

/// Plays twenty years on from a load, and saves: the next start loads what was saved.
void expect_to_play_on(saved_world& game) {
  game.w.days.catch_up(10 * days_in_a_year);
  game.w.days.catch_up(10 * days_in_a_year);
  for (int id = 0; id < game.w.persons.size(); ++id) game.w.persons[id].oc = true;
  const std::string state = game.save();
  // The older generations hold earlier states, so a save that could not be read again would show
  // up here as a different state.
  EXPECT_EQ(state_in(game.disk.all()), state);
}

/// The first of that sex, whose face a change is made to.
facerecord face_of_a(const simulation& w, sex_code sex) {
  // A face has the id of its person, so the number of persons bounds the search.
  for (int id = 0; id < w.persons.size(); ++id) {
    if (w.personsface[id].sex == sex) return w.personsface[id];
  }
  throw std::logic_error("nobody is of that sex");
}

TEST_F(load_check, keeps_a_face_with_parts_that_its_atlas_lacks) {
  using change = void (*)(facerecord&);
  const std::pair<const char*, change> parts[] = {
      {"a back hair", [](facerecord& face) { face.back_hair = 40; }},
      {"a front hair", [](facerecord& face) { face.front_hair = -1; }},
      {"a body", [](facerecord& face) { face.body = 40; }},
      {"an ear", [](facerecord& face) { face.ear = ear_shape{40}; }},
      {"a brow", [](facerecord& face) { face.brow = -5; }},
      {"an eye", [](facerecord& face) { face.eye = 99; }},
      {"a mouth", [](facerecord& face) { face.mouth = most_counted; }},
      {"a robe", [](facerecord& face) { face.cloth = 40; }},
  };
  for (const sex_code sex : {sex_code::female, sex_code::male}) {
    for (const auto& [what, change_part] : parts) {
      SCOPED_TRACE(what);
      // Declared outside the change, so that the edited copy and its id are still there to compare
      // with what the load gives.
      facerecord face;
      const auto [image, state] = saved_everywhere(saved, [&](simulation& w) {
        face = face_of_a(w, sex);
        change_part(face);
        w.personsface.savenewface(face);
      });
      saved_world game(image);
      ASSERT_TRUE(game.saves.load());
      EXPECT_EQ(game.w.personsface[face.id], face);
      EXPECT_EQ(game.state(), state);
      expect_to_play_on(game);
    }
  }
}

TEST_F(load_check, turns_away_a_face_of_neither_sex_or_with_a_number_past_every_count) {
  using change = void (*)(facerecord&);
  // These values lie just outside what is allowed: the codes of the two sexes are those between 2
  // and 5, and most_counted itself still passes as a part, as the mouth in the test above shows.
  const std::pair<const char*, change> faces[] = {
      {"a sex below the two", [](facerecord& face) { face.sex = sex_code{2}; }},
      {"a sex above the two", [](facerecord& face) { face.sex = sex_code{5}; }},
      {"a part", [](facerecord& face) { face.back_hair = most_counted + 1; }},
      {"a tint", [](facerecord& face) { face.hair_color.hue = -most_counted - 1; }},
  };
  for (const auto& [what, change_face] : faces) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(is_refused(saved.after([&](simulation& w) {
      facerecord face = face_of_a(w, sex_code::female);
      change_face(face);
      w.personsface.savenewface(face);
    })));
  }
}

/// Her ints without the tint of her hair, as the saves of the oldest lives hold them.
void without_hair_tint(simulation& w) {
  mydicint kept;
  for (const int_key each : w.ints.keys()) {
    if (each.slot != key::hhue.slot) kept.set(each, w.ints[each]);
  }
  w.ints = kept;
}

TEST_F(load_check, keeps_her_looks_past_the_creation_screen_but_not_a_colour_past_its_rows) {
  struct look {
    const int_key& key;
    int value;
    bool refused;
    bool tinted = true;  ///< Whether the tint of her hair is kept.
  };
  // The same value can pass or fail by the state of the tint: hair_color 9 loads while the tint is
  // kept and is refused without it, because only then does it pick a row. The parts may lie
  // outside what the creation screen offers, even below zero.
  const look looks[] = {
      {key::back_hair, 40, false},
      {key::eye, 13, false},
      {key::body, 4, false},
      {key::front_hair, 30, false},
      {key::brow, 8, false},
      {key::mouth, most_counted, false},
      {key::back_hair, -1, false},
      {key::eye, -13, false},
      {key::body, -4, false},
      {key::front_hair, -30, false},
      // Read only where the tint is missing.
      {key::hair_color, 9, false},
      // Each picks a row of a table of colours.
      {key::skin_color, 8, true},
      {key::skin_color, -1, true},
      {key::eye_color, 9, true},
      {key::eye_color, -1, true},
      {key::hair_color, 9, true, false},
      {key::hair_color, -1, true, false},
  };
  for (const auto& [part, value, refused, tinted] : looks) {
    SCOPED_TRACE(cat(key_name(part.slot), " ", value, tinted ? "" : " untinted"));
    const auto [image, state] = saved_everywhere(saved, [&](simulation& w) {
      w.ints.set(part, value);
      if (!tinted) without_hair_tint(w);
    });
    saved_world game(image);
    // All three generations are alike, so a refusal leaves nothing to fall back to and load()
    // gives false. There is then no world to compare or play on with.
    const bool loaded = game.saves.load();
    EXPECT_EQ(loaded, !refused);
    if (!loaded) continue;
    EXPECT_EQ(game.w.ints[part], value);
    EXPECT_EQ(game.state(), state);
    expect_to_play_on(game);
    EXPECT_EQ(game.w.ints[part], value);
  }
}

TEST_F(load_check, loads_any_name_as_the_creation_screen_would_keep_it) {
  // The limit is in UTF-16 units: 𠮷, a blank and a make 2 + 1 + 1 and stay whole, while abc𠮷 has
  // five and loses the pair, not half of it. Markup is cut like other text.
  const std::pair<std::string, std::string> names[] = {
      // As an earlier creation screen kept what was pasted: the first four units, so "Wen\r" of
      // "Wen\r\n".
      {"Mei\n", "Mei"},
      {"Li\tn", "Lin"},
      {"Wen\r", "Wen"},
      {"苏晚\n", "苏晚"},
      {std::string("Li\0n", 4), "Lin"},
      {"Li\u2028", "Li"},
      {"\u0085Li\x7f", "Li"},
      // Longer than the creation screen keeps.
      {"Lianhua", "Lian"},
      {"abc𠮷", "abc"},
      {"<color=#FF0000>Li</color>", "<col"},
      {std::string(100000, 'a'), "aaaa"},
      {"𠮷 a", "𠮷 a"},
      {"", ""},
      // Still a name, so that a restart carries her life into the next.
      {"\r\n", " "},
  };
  const auto name = [](std::string text) {
    // Captures a copy, because the returned change outlives the parameter.
    return [text](simulation& w) { w.helps.set(key::name, text); };
  };
  for (const auto& [stored, kept] : names) {
    // One of the names has 100000 letters, too many for a trace.
    SCOPED_TRACE(stored.substr(0, 20));
    const disk_image image = saved_everywhere(saved, name(stored)).first;
    // The load has to give the state of a world that was saved with the kept name from the
    // beginning, so tidying the name may change nothing else.
    const std::string state = saved_everywhere(saved, name(kept)).second;
    saved_world game(image);
    ASSERT_TRUE(game.saves.load());
    EXPECT_EQ(game.w.helps[key::name], kept);
    EXPECT_EQ(game.state(), state);
    expect_to_play_on(game);
    EXPECT_EQ(game.w.helps[key::name], kept);
  }
}

}  // namespace
}  // namespace annals
