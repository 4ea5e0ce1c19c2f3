/*
 * Tests the saves as a whole: how the files are spelled, what a reader refuses, which generation a
 * load falls back to, and what a save leaves on the disk. Most tests change a copy of one disk
 * image with three generations, then either ask verdict_on() about the current generation alone or
 * let load() choose one. A recurring check is that the state returned by save() equals the one
 * that state_in() finds in the files, so that what was written reads back as the same world.
 */
#include <functional>

#include "startup/saves/record_file.h"
#include "support/saved_world.h"
#include "tables/lists.h"
#include "tables/scramble.h"
#include "world/creation_choices.h"

namespace annals {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::StartsWith;
using numbers = std::vector<int>;

std::vector<numbers> records_in(std::string_view text) {
  std::vector<numbers> all;
  record_file::reader reader(
      [&](historyrecord record) { all.emplace_back(record.begin(), record.end()); });
  // Feeding single characters puts breaks inside escapes and numbers as well, so the reader has to
  // carry its place from one piece to the next.
  for (const char& letter : text) reader.feed({&letter, 1});
  reader.finish();
  return all;
}

TEST(record_file, is_a_run_of_json_strings_each_with_its_comma) {
  std::string text;
  for (const numbers& record : {numbers{1, 2, 3}, {4, -5}, {6}}) record_file::write(text, record);
  EXPECT_EQ(text, R"("{\"re\":[1,2,3]}","{\"re\":[4,-5]}","{\"re\":[6]}",)");
  EXPECT_THAT(records_in(text), ElementsAre(numbers{1, 2, 3}, numbers{4, -5}, numbers{6}));
  EXPECT_THAT(records_in(""), IsEmpty());
  EXPECT_THAT(records_in(","), IsEmpty());
  EXPECT_THAT(records_in(R"("{\"re\":[1]}", "{ \"re\": [2, 3] }","{\"re\":[]}",)"),
              ElementsAre(numbers{1}, numbers{2, 3}, numbers{}));
  // 2147483648 is one more than a 32-bit int can hold, and must fail instead of wrapping round.
  EXPECT_ANY_THROW(records_in(R"("{\"re\":[2147483648]}",)"));

  for (std::size_t length = 2; length < text.size(); ++length) {
    const std::string cut = text.substr(0, length);
    // A cut right behind a record's closing quote and comma leaves whole records, which is a valid
    // file. The other cuts end inside a record or before its comma and have to be refused.
    if (!cut.ends_with("\",")) {
      EXPECT_ANY_THROW(records_in(cut)) << cut;
    }
  }
}

struct save_files : ::testing::Test {
  captured_log log;
  three_generations saved;

  /// The report of the step at which the current generation fails, or "loads".
  static std::string verdict_on(const disk_image& image) {
    saved_world game(image);
    // Reads this one generation without the fallback of load(), so a test sees where it fails and
    // not only that another was used.
    save_reader reading = game.saves.reader(generation::current);
    try {
      reading.run_all();
    } catch (const save_error& error) {
      return error.report;
    }
    return "loads";
  }

  disk_image with(const std::string& stem, const std::optional<std::string>& text) const {
    disk_image image = saved.image;
    // No text deletes the file, while an empty text leaves a file of no bytes. The reports can
    // differ: persons_face gives one that starts with pf_ when missing, but loaderr when empty.
    if (text) {
      image[stem + ".sa"] = *text;
    } else {
      image.erase(stem + ".sa");
    }
    return image;
  }

  disk_image with_replaced(const std::string& stem, std::string_view from,
                           std::string_view to) const {
    std::string text = saved.image.at(stem + ".sa");
    // Only the first occurrence is replaced. If from does not occur, replace() throws for a
    // position beyond the end, so a pattern that no longer fits cannot pass unnoticed.
    return with(stem, text.replace(text.find(from), from.size(), to));
  }

  /// The first person's `member` holds `value`, whatever the setters would allow.
  disk_image with_first_person(std::string_view member, std::string_view value) const {
    std::string text = saved.image.at("persons_value.sa");
    // The persons are JSON strings inside a JSON list, so the quotes around a member's name are
    // escaped in the file. The value is taken to run to the next comma, which suits a plain number
    // but would cut an array short.
    const std::string name = platform::cat(R"(\")", member, R"(\":)");
    const std::size_t at = text.find(name) + name.size();
    return with("persons_value", text.replace(at, text.find(',', at) - at, value));
  }
};

TEST_F(save_files, have_their_names_and_forms) {
  saved_world game(saved.image);
  ASSERT_TRUE(game.saves.load());
  const auto unscrambled = [&](const char* name) {
    return dns::DecryptDES(saved.image.at(name), test_uuid);
  };
  // Sixteen files make a generation: a key and a value file for each of five maps, and six others.
  EXPECT_EQ(saved.image.size(), 3 * 16 + new_install.size());
  EXPECT_EQ(unscrambled("ints_key.sa"), game.w.ints.keytojson());
  EXPECT_EQ(unscrambled("sf_value_backup1.sa"), R"({"re":[1,1,1,2]})");
  EXPECT_EQ(game.w.helps[key::time], test_time);
  EXPECT_EQ(saved.image.at("lovers.sa"), list_to_json(game.w.lovers));
  EXPECT_EQ(saved.image.at("log_value_backup.sa"), R"("{\"re\":[0,2,80]}","{\"re\":[0,3,80]}",)");
  EXPECT_THAT(saved.image.at("persons_value.sa"),
              StartsWith(R"({"re":["{\"oc\":false,\"namel\":)"));
  // These files grow at the end, so the older generation is the beginning of the newer one.
  for (const std::string stem : {"log_value", "persons_face", "persons_log"}) {
    EXPECT_THAT(saved.image.at(stem + ".sa"), StartsWith(saved.image.at(stem + "_backup.sa")));
  }

  game.save();
  EXPECT_EQ(generation_in(game.disk.all(), generation::current),
            generation_in(saved.image, generation::current));
}

TEST_F(save_files, give_back_a_long_played_world) {
  const int errors = platform::swallowed_errors();
  saved_world game;
  make_world(game.w);
  game.w.player.set_agedrug(10);
  // Eight rounds of 3650 days make 29,200 days, with a save after each, so the files that grow are
  // built up over several saves and not written in one go.
  for (int decade = 0; decade < 8; ++decade) {
    game.w.days.catch_up(3650);
    game.save();
  }
  saved_world later(game.disk.all());
  ASSERT_TRUE(later.saves.load());

  const simulation &before = game.w, &after = later.w;
  ASSERT_GT(before.persons.size(), 30);
  ASSERT_EQ(after.persons.size(), before.persons.size());
  for (const person& p : before.persons) {
    EXPECT_EQ(after.persons[p.id].save(), p.save());
    // Histories and faces lie in files of their own, so they are compared beside the person's
    // text.
    EXPECT_TRUE(after.persons[p.id].history == p.history) << p.id;
    EXPECT_TRUE(after.personsface[p.id] == before.personsface[p.id]) << p.id;
    EXPECT_FALSE(after.persons[p.id].oc);
  }
  EXPECT_TRUE(after.chronicle.historylistall == before.chronicle.historylistall);
  EXPECT_EQ(after.ints.valuetojson(), before.ints.valuetojson());
  EXPECT_EQ(after.floats.valuetojson(), before.floats.valuetojson());
  EXPECT_EQ(later.state(), game.state());
  EXPECT_EQ(platform::swallowed_errors(), errors);
}

TEST_F(save_files, have_a_checksum_that_sees_every_part_but_the_time) {
  const std::function<void(simulation&)> changes[] = {
      [](simulation& w) { w.ints.add(key::day, 1); },
      [](simulation& w) { w.floats.add(key::exp, 1); },
      [](simulation& w) { w.flags.set(key::pet, true); },
      [](simulation& w) { w.helps.set(key::name, "Wen"); },
      [](simulation& w) { w.sf.set(setting::lan, 1); },
      [](simulation& w) { w.ens.insert(1); },
      [](simulation& w) { w.lovers.insert(1); },
      [](simulation& w) { ++w.persons[2].age; },
      [](simulation& w) { w.persons[2].addhistory({event::life_began}); },
      [](simulation& w) { w.addhistory({event::life_began}); },
      [](simulation& w) { w.personsface.savenewface({.id = 2}); },
  };
  // A set keeps equal states once, so the count is short both when a change goes unseen and when
  // two changes give the same state. Eleven changes and the unchanged state have to make 12.
  std::set<std::optional<std::string>> states{saved.newest};
  for (const auto& change : changes) states.insert(state_in(saved.after(change)));
  EXPECT_EQ(states.size(), std::size(changes) + 1);

  saved_world game(saved.image);
  game.saves.load();
  // Only the time differs from the save that was loaded, and the state must not.
  game.saves.save("2040-01-01T00:00:00+00:00");
  EXPECT_EQ(game.state(), saved.newest);
}

TEST_F(save_files, that_are_damaged_are_accepted_or_fall_back) {
  struct row {
    std::string stem, missing, empty, garbled;
  };
  // Both logs may be missing or empty and still load, but not garbled. The other files are needed,
  // and their reports tell where the reading stopped.
  std::vector<row> rows{
      {"ens", "ens_", "ens_", "ens_"},           {"lovers", "lovers_", "lovers_", "lovers_"},
      {"log_value", "loads", "loads", "logv_"},  {"persons_value", "pv_", "pv_", "pv_"},
      {"persons_face", "pf_", "loaderr", "pf_"}, {"persons_log", "loads", "loads", "plog_"}};
  for (const std::string map : {"ints", "floats", "flags", "helps", "sf"}) {
    rows.push_back({map + "_key", map == "ints" ? "" : map, map + "0", map});
    rows.push_back({map + "_value", map, map + "0", map});
  }

  platform::random_source noise(3);
  for (const auto& [stem, missing, empty, garbled] : rows) {
    const auto expect = [&, stem = stem](const std::optional<std::string>& text,
                                         std::string report) {
      SCOPED_TRACE(stem + ": " + text.value_or("deleted").substr(0, 40));
      const disk_image image = with(stem, text);
      const std::string verdict = verdict_on(image);
      // A garbled map fails in the unscrambling or, with luck, only in the parsing.
      const bool open_ended = report.ends_with('_') || (text && !text->empty());
      EXPECT_EQ(open_ended ? verdict.substr(0, report.size()) : verdict, report);
      // The image as a whole has to yield the previous generation exactly when the current one
      // fails.
      EXPECT_EQ(state_in(image) == saved.previous, report != "loads");
    };
    const std::string whole = saved.image.at(stem + ".sa");
    std::string noisy = whole;
    // The upper bound of integer() is itself left out, so this gives bytes from 0 to 255.
    for (char& byte : noisy) byte = static_cast<char>(noise.integer(0, 256));
    expect(std::nullopt, missing);
    expect("", empty);
    expect(noisy, garbled);
    for (const std::size_t lost : {1, 5, 12}) expect(whole.substr(0, whole.size() - lost), garbled);
  }
}

TEST_F(save_files, with_a_few_bytes_changed_never_do_worse_than_fall_back) {
  platform::random_source noise(5);
  // These characters occur in JSON numbers, lists and escapes, so a change can leave a text that
  // still parses but says something else.
  constexpr std::string_view plausible = "0123456789-,[]\"\\e.";
  for (int round = 0; round < 400; ++round) {
    const std::string stem(save_stems[noise.integer(0, save_stems.size())]);
    std::string text = saved.image.at(stem + ".sa");
    const int at = noise.integer(0, static_cast<int>(text.size()));
    text[at] = plausible[noise.integer(0, plausible.size())];
    saved_world game(with(stem, text));
    // Whichever generation is accepted, the next save has to produce files that read back to the
    // state it reports.
    ASSERT_TRUE(game.saves.load()) << stem << " at " << at;
    const std::string state = game.save();
    ASSERT_EQ(state_in(game.disk.all()), state) << stem << " at " << at;
  }
}

person& in_a_house(person& p, int house) {
  p.set_fami(sect::houses);
  p.job = rank::member;
  p.type = house;
  return p;
}

TEST_F(save_files, that_the_game_could_not_have_written_fail) {
  // after() lets a change work on a world and yields the resulting files, while with() and its kin
  // edit the text of a file directly. Turning id 3 into 4 leaves nobody with id 3, and 2000000000
  // lies far beyond the number of persons.
  const std::pair<disk_image, std::string> cases[] = {
      {saved.after([](simulation& w) { w.ints.set(key::month, 13); }), "ints"},
      {saved.after([](simulation& w) { w.ints.set(key::birm, 0); }), "ints"},
      {saved.after([](simulation& w) { w.ints.set(key::bird, 0); }), "ints"},
      {saved.after([](simulation& w) { w.ints.set(key::bird, 32); }), "ints"},
      {saved.after([](simulation& w) {
         // February has 28 days here: the 29th is refused, while the 28th loads in the next test.
         w.ints.set(key::birm, 2);
         w.ints.set(key::bird, 29);
       }),
       "ints"},
      {saved.after([](simulation& w) { w.ints.set(key::skin_color, 8); }), "ints"},
      {saved.after([](simulation& w) { w.ints.set(key::eye_color, -1); }), "ints"},
      {saved.after([](simulation& w) { w.ints.set(key::level_l, 10); }), "ints"},
      {saved.after([](simulation& w) { w.ints.set(key::level_s, -1); }), "ints"},
      {saved.after([](simulation& w) { w.sf.set(setting::gamespeed, 4); }), "sf"},
      {saved.after([](simulation& w) { w.sf.set(setting::savetime, -1); }), "sf"},
      {saved.after([](simulation& w) { w.lovers.insert(999); }), "loaderr"},
      {saved.after([](simulation& w) { w.ints.set(key::par, 999); }), "loaderr"},
      {saved.after([](simulation& w) { w.ints.set(key::par, the_player); }), "loaderr"},
      {saved.after([](simulation& w) { w.ints.set(key::agedrug, 1 << 30); }), "ints"},
      {saved.after([](simulation& w) { w.ints.set(key::petnamef, 9999); }), "ints"},
      {saved.after([](simulation& w) { w.floats.set(key::exp, -3e38f); }), "floats"},
      {saved.after([](simulation& w) { w.persons[1].fa = 999; }), "pv_"},
      {saved.after([](simulation& w) { w.persons[1].en0 = the_player; }), "pv_"},
      {saved.after([](simulation& w) { w.persons[1].frs.insert(999); }), "pv_"},
      {saved.after([](simulation& w) { w.persons[1].rs[0] = (1 << 30); }), "pv_"},
      {saved.after([](simulation& w) { w.persons[1].gs[7] = -1; }), "pv_"},
      {saved.after([](simulation& w) { w.persons[1].namef = -6; }), "pv_"},
      {saved.after([](simulation& w) { in_a_house(w.persons[1], house_count); }), "pv_"},
      {saved.after([](simulation& w) { in_a_house(w.persons[1], 0).job = rank::leader; }), "pv_"},
      {saved.after([](simulation& w) { w.persons[1].job = rank{-1}; }), "pv_"},
      {saved.after([](simulation& w) { w.persons[1].cc = -1; }), "pv_"},
      {with_first_person("_love", "3e9"), "pv_"},
      {with_first_person("_lust", "-3e9"), "pv_"},
      {saved.after([](simulation& w) { w.floats.set(key::sword_exp1, 3e9f); }), "floats"},
      {saved.after([](simulation& w) { w.persons[1].set_expsx(-1e30f); }), "pv_"},
      {saved.after([](simulation& w) { w.personsface.savenewface({.id = 1, .sex{}}); }), "pf_"},
      {with("flags_value", dns::EncryptDES(R"({"re":[true]})", test_uuid)), "flags1"},
      {with_replaced("persons_value", R"(\"id\":3,)", R"(\"id\":4,)"), "pv_"},
      {with_replaced("persons_value", R"(\"id\":3,)", R"(\"id\":2000000000,)"), "pv_"},
      {with_replaced("persons_value", R"(\"dans\":[)", R"(\"dans\":[0,)"), "pv_"},
      {with_replaced("persons_value", R"(\"_level_l\":8)", R"(\"_level_l\":80)"), "pv_"},
      {with("persons_value", R"({"re":[]})"), "pv_"},
      {with_replaced("persons_face", "[0,", "[0,0,"), "pf_"},
      {with_replaced("persons_face", "[0,", "[2000000000,"), "loaderr"},
      {with("persons_log", R"("{\"re\":[]}",)"), "plog_"},
  };
  for (const auto& [image, report] : cases) EXPECT_THAT(verdict_on(image), StartsWith(report));
}

TEST_F(save_files, at_the_edges_of_what_the_game_writes_load) {
  // Several of these are the nearest accepted neighbours of cases refused above, such as day 31
  // against 32 and house_count - 1 against house_count.
  const std::function<void(simulation&)> changes[] = {
      [](simulation& w) {
        w.ints.set(key::birm, 12);
        w.ints.set(key::bird, 31);
      },
      [](simulation& w) {
        w.ints.set(key::birm, 2);
        w.ints.set(key::bird, 28);
      },
      [](simulation& w) {
        // last is itself a valid choice, so the upper limit of a look is inclusive.
        for (const creation::look* look : creation::looks) w.ints.set(look->key, look->last);
      },
      [](simulation& w) { in_a_house(w.persons[1], house_count - 1).job = rank::elder; },
      [](simulation& w) {
        w.persons[2].job = rank::paragon;
        w.persons[2].set_fami(sect::swords);
      },
  };
  for (const auto& change : changes) EXPECT_EQ(verdict_on(saved.after(change)), "loads");
  EXPECT_EQ(verdict_on(with_first_person("_love", "100")), "loads");
}

TEST_F(save_files, load_as_they_were_even_where_the_world_mends_what_it_reads) {
  saved_world game(saved.image);
  ASSERT_TRUE(game.saves.load());
  person& p = game.w.persons[1];
  p.set_love(50);
  p.ens.insert(the_player);  // Her love will fall to that of an enemy once somebody looks.
  // The state and the files have to agree on one value of her love, even if the save is the first
  // to look.
  const std::string state = game.save();
  EXPECT_EQ(state_in(game.disk.all()), state);
}

TEST_F(save_files, with_an_unknown_sect_or_a_boundless_bonus_are_mended_and_play_on) {
  // Neither value makes the load fail. Sect 24 is read as demonic, and the bonus of 1000 ends in
  // an atkmax of 1,000,000,000.
  saved_world game(saved.after([](simulation& w) {
    w.persons[1].set_d(true);
    w.persons[1].set_fami(sect{24});
    w.persons[2].set_atkbuff(1000);
  }));
  ASSERT_TRUE(game.saves.load());
  EXPECT_EQ(game.w.persons.peek(1).fami(), sect::demonic);
  EXPECT_EQ(game.w.persons.peek(2).atkmax, 1'000'000'000);

  // Taken before the two days are played, so only errors from playing on with the mended values
  // count.
  const int errors = platform::swallowed_errors();
  game.w.days.catch_up(2);
  EXPECT_EQ(platform::swallowed_errors(), errors);
}

TEST_F(save_files, may_hold_a_face_twice_and_records_of_nobody) {
  disk_image image = saved.image;
  const facerecord later{.id = 1, .eye = 5};
  // write() appends, so this record stands behind the one that person 1 already has, and the later
  // one wins. The log record names person 999, who does not exist, and must not stop the load.
  record_file::write(image["persons_face.sa"], later.to_numbers());
  record_file::write(image["persons_log.sa"], numbers{999, 1, 80});
  image["log_value.sa"] = ",";

  saved_world game(image);
  ASSERT_TRUE(game.saves.load());
  EXPECT_TRUE(game.w.personsface[1] == later);
  EXPECT_TRUE(game.w.chronicle.historylistall.empty());

  // Appending to that lone comma would make the file unreadable.
  game.move_on();
  const std::string state = game.save();
  EXPECT_EQ(state_in(game.disk.all()), state);
}

TEST_F(save_files, do_not_hand_a_record_of_nobody_to_the_next_person_born) {
  // Loaded only to learn how many persons there are. Ids count from 0, so that number is the id
  // the next person will get.
  saved_world known(saved.image);
  known.saves.load();
  disk_image image = saved.image;
  record_file::write(image["persons_log.sa"], numbers{known.w.persons.size(), 1, 80});

  saved_world game(image);
  ASSERT_TRUE(game.saves.load());
  game.move_on();
  const std::string state = game.save();
  EXPECT_EQ(state_in(game.disk.all()), state);
}

TEST_F(save_files, that_load_become_the_current_and_the_last_loaded) {
  // An empty ens makes the current generation fail, so the first round reads the backup. The end
  // of the loop spoils the generation just read, so the second round gets as far as the last
  // loaded one, and after the loop none of the three can be read.
  disk_image image = with("ens", "");
  for (const generation read : {generation::backup, generation::last_loaded}) {
    saved_world game(image);
    ASSERT_TRUE(game.saves.load());
    EXPECT_EQ(generation_in(game.disk.all(), generation::current), generation_in(image, read));
    // The copy of what was read counts once the next save has found it on the disk.
    const bool read_last_loaded = read == generation::last_loaded;
    EXPECT_EQ(game.disk.exists(file_name(mark_stem, generation::last_loaded)), read_last_loaded);
    game.saves.save_settings();
    EXPECT_EQ(generation_in(game.disk.all(), generation::last_loaded), generation_in(image, read));
    image[file_name("ens", read)] = "";
  }

  saved_world game(image);
  EXPECT_FALSE(game.saves.load());
  EXPECT_TRUE(game.saves.has_files());
  // A load that finds no readable generation leaves the disk as it was and the world without
  // persons.
  EXPECT_EQ(game.disk.all(), image);
  EXPECT_EQ(game.w.persons.size(), 0);
}

TEST_F(save_files, that_are_damaged_during_play_are_written_anew_and_not_backed_up) {
  saved_world game(saved.image);
  game.saves.load();
  // The file is emptied while the game runs. The save must then write the whole log instead of
  // appending to it, and must keep the good backup instead of replacing it with the damaged files.
  game.disk.write("persons_log.sa", "");
  game.move_on();
  const std::string state = game.save();
  EXPECT_EQ(state_in(game.disk.all()), state);
  EXPECT_EQ(generation_in(game.disk.all(), generation::backup),
            generation_in(saved.image, generation::backup));
}

TEST_F(save_files, that_cannot_be_read_are_moved_aside_by_the_first_save_of_another_life) {
  // Cut off before their marks took their places, the current and the last loaded generation have
  // them only as drafts. A save of the settings alone left one too.
  disk_image image = saved.image;
  for (const generation which : {generation::current, generation::last_loaded}) {
    const std::string mark = file_name(mark_stem, which);
    image[platform::files::draft_of(mark)] = image.at(mark);
    image.erase(mark);
  }
  image[platform::files::draft_of("sf_value.sa")] = image.at("sf_value.sa");
  // The files are unscrambled with the install's uuid, so under another one they cannot be read.
  image["preferences.ini"] = "uuid=" + another_uuid + "\n";
  saved_world first(image);
  ASSERT_FALSE(first.saves.load());
  // Neither set_aside() nor a save of the settings moves anything yet; the files stay in place
  // until the first full save.
  first.saves.set_aside();
  first.saves.save_settings();
  EXPECT_EQ(first.disk.all(), image);
  make_world(first.w);
  first.save();

  // That life is another's to this install, and is moved aside in the same second.
  disk_image later = first.disk.all();
  // With the former preferences back, the saves just written are now the unreadable ones.
  later["preferences.ini"] = new_install.at("preferences.ini");
  saved_world second(later);
  ASSERT_FALSE(second.saves.load());
  make_world(second.w);
  const std::string state = second.save();
  EXPECT_EQ(state_in(second.disk.all()), state);
  // The names carry the time to the second, so the second move needs the next number to keep out
  // of the first folder.
  EXPECT_THAT(moved_aside(second.disk.all()),
              ElementsAre(Pair("unread-20310409-130500-01", saves_in(image)),
                          Pair("unread-20310409-130500-02", saves_in(later))));
}

TEST(generations, a_copy_has_exactly_the_files_of_its_source) {
  // The backup has an ens file that the current generation lacks. A copy that only overwrote files
  // would leave it behind and mix two generations.
  platform::memory_files disk(
      {{"ints_key.sa", "k"}, {"ints_value.sa", "v"}, {"ens_backup.sa", "e"}});
  generations(disk).copysavewithname(generation::current, generation::backup);
  EXPECT_EQ(generation_in(disk.all(), generation::backup),
            (disk_image{{"ints_key", "k"}, {"ints_value", "v"}}));
}

}  // namespace
}  // namespace annals
