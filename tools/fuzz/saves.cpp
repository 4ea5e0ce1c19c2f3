// A save with one file damaged must be turned away, or else be as good as any other: it plays on,
// and the life after it too.

#include <algorithm>

#include "autoplay/data_folder.h"
#include "autoplay/playthrough.h"
#include "history/history.h"
#include "history/samples.h"
#include "install.h"
#include "platform/core/log.h"
#include "save_damage.h"
#include "startup/saves/checksum.h"
#include "tables/lists.h"
#include "tables/scramble.h"
#include "target.h"
#include "world/creation_choices.h"
#include "world/faces.h"
#include "world/genesis.h"
#include "world/spirits.h"

namespace annals::fuzz {
namespace {

using platform::cat;

constexpr int days_to_play = 40;
constexpr int scrambled_files = 10;
/// These hold most of the values, so they get most of the damage.
constexpr std::string_view richest_stems[] = {"persons_value", "persons_value", "ints_value",
                                              "floats_value", "flags_value"};

std::string current(std::string_view stem) { return file_name(stem, generation::current); }

bool is_scrambled(std::string_view stem) {
  return std::ranges::find(save_stems, stem) - save_stems.begin() < scrambled_files;
}

std::string plain_text(const disk_image& image, std::string_view stem) {
  const std::string& text = image.at(current(stem));
  return is_scrambled(stem) ? dns::DecryptDES(text, install::uuid) : text;
}

/// The sword soul and the pet, which would take centuries to earn, and to bind to her for good.
void bind_spirits(simulation& w) {
  getsword(w);
  getegg(w);
  for (const flag_key earned :
       {key::swordsoul, key::pet, key::petsoul, key::swordev0, key::petev0}) {
    w.flags.set(earned, true);
  }
  w.column.showcrect();
}

/// Lifelong lovers take a century to win. One of each sect whose members come back in a way of
/// their own stands in for them.
void bind_lovers(simulation& w) {
  for (const sect fami : {sect::houses, sect::beasts, sect::monks, sect::demonic, sect::swords}) {
    for (const person& p : w.persons) {
      if (p.fami() != fami || !p.live()) continue;
      w.lovers.insert(p.id);
      break;
    }
  }
}

/// The save of a world of some age, with most of its records left out for the sake of speed.
disk_image played_world(int seed, int years, bool with_spirits = false) {
  constexpr std::size_t longest_log = 3000;
  install game(install::fresh(), seed);
  random_player player(game.w, seed);
  begin_life(game.w);
  if (with_spirits) bind_spirits(game.w);
  play_days(game.w, player, years * days_in_a_year);
  bind_lovers(game.w);
  game.save();

  disk_image image = game.disk.all();
  for (const char* stem : {"log_value", "persons_log"}) {
    std::string& text = image[current(stem)];
    const std::size_t next = text.find("\"{", longest_log);
    if (next != text.npos) text.resize(next);
  }
  return image;
}

/// The first few fields that differ. A value of a key map is named by its key.
std::string difference(const disk_image& image, std::string_view stem, const std::string& damaged) {
  const auto before = platform::split(plain_text(image, stem), ',');
  const auto after = platform::split(damaged, ',');
  const bool keyed = is_scrambled(stem) && stem.ends_with("_value");
  const auto names =
      keyed ? platform::split(plain_text(image, cat(stem.substr(0, stem.find('_')), "_key")), ',')
            : before;

  std::string found;
  for (std::size_t i = 0; i < std::min(before.size(), after.size()) && found.size() < 160; ++i) {
    if (before[i] != after[i]) found += cat(" ", names.at(i), " -> ", after[i].substr(0, 40));
  }
  return found;
}

/// Plays with loaded dice, so that a few days see what would be rare in a century.
void play_eventful_days(simulation& w, platform::random_source& dice, int seed, int days) {
  dice.follow([fair = platform::random_source(seed)]() mutable {
    const float value = fair.value();
    return fair.value() < 0.003f ? value * 1e-5f : value;
  });
  random_player player(w, seed);
  play_days(w, player, days);
  dice.follow({});
}

void read_the_chronicles(simulation& w) {
  const auto read = [&w](const record_list& records) {
    for (const historyrecord record : records) history::re(record, w);
  };
  read(w.chronicle.historylistall);
  for (const person& p : w.persons) {
    read(p.history);
    history::plain_text({namepiece(p.id)}, w);
  }
}

/// Presses the controls of the creation screen at random, as far as they work without a window.
void choose_at_random(simulation& w, platform::random_source& dice) {
  // The ranges of the hair sliders on the screen.
  struct slider {
    const int_key& key;
    int first, last;
  };
  const slider sliders[] = {{key::hhue, 0, 360}, {key::hsat, 0, 200}, {key::hval, 20, 200}};
  for (int presses = dice.integer(0, 60); presses > 0; --presses) {
    const creation::look& look = *creation::looks[dice.integer(0, std::size(creation::looks))];
    const slider& moved = sliders[dice.integer(0, std::size(sliders))];
    switch (dice.integer(0, 5)) {
      case 0: creation::next_birth_month(w.ints); break;
      case 1: creation::next_birth_day(w.ints); break;
      case 2: creation::next_look(w.ints, look); break;
      case 3: creation::previous_look(w.ints, look); break;
      default: w.ints.set(moved.key, dice.integer(moved.first, moved.last + 1));
    }
    player_face(w);
  }
}

/// What the creation screen shows must be hers to choose, whatever the last life left: a day of the
/// calendar and colours of its swatches. Her other looks may lie beyond its range, as a save keeps
/// them.
void require_a_choice_of_the_screen(const simulation& w) {
  const int month = w.ints[key::birm], day = w.ints[key::bird];
  require(month >= 1 && month <= months_in_a_year && day >= 1 && day <= dns::mday[month],
          cat("she was born on ", month, "/", day));
  for (const creation::look* look : creation::colors) {
    const int chosen = w.ints[look->key];
    require(chosen >= 0 && chosen <= look->last, cat(key_name(look->key.slot), " is ", chosen));
  }
}

/// Sets the life aside as a restart from the settings does, and begins the next one.
void live_again(install& game, int seed) {
  platform::random_source dice(seed);
  game.saves.set_aside();
  make_world(game.w);
  require_a_choice_of_the_screen(game.w);
  choose_at_random(game.w, dice);
  require_a_choice_of_the_screen(game.w);
  game.w.column.showcrect();
  game.w.days.set_onloop(true);
  game.w.addhistory({event::life_began});
  game.save();
}

/// Loads, plays a year and, when `reborn`, a rebirth and some days of the next life. Then the
/// world must read its own save back. What the rules `keep` must load.
bool live_on(const disk_image& image, int seed, bool reborn) {
  const int errors = platform::swallowed_errors();
  install game(image);
  if (!game.saves.load()) return false;
  resume_life(game.w);
  play_eventful_days(game.w, game.dice, seed, days_to_play);
  if (reborn) {
    random_player player(game.w, seed);
    play_days(game.w, player, days_in_a_year - days_to_play);
    read_the_chronicles(game.w);
    live_again(game, seed);
    play_eventful_days(game.w, game.dice, seed + 1, days_to_play);
  }
  read_the_chronicles(game.w);
  // Everyone spelled anew: a value that loaded but is written otherwise must show now.
  for (int id = 0; id < game.w.persons.size(); ++id) game.w.persons[id].oc = true;
  game.save();
  require(platform::swallowed_errors() == errors, "an error was swallowed");

  install next(game.disk.all());
  save_reader reading = next.saves.reader(generation::current);
  reading.run_all();
  require(checksum(next.w) == checksum(game.w), "the next save is not of this world");
  return true;
}

/// The one value changed. In the persons, a lifelong lover's is changed half of the time, since it
/// is those who pass into the next life.
std::string with_one_at_an_edge(mutator& chance, const disk_image& image, std::string_view stem,
                                std::string text) {
  const auto lovers = mylist<int>::from_json(image.at(current("lovers"))).re;
  if (stem != "persons_value" || lovers.empty() || chance.one_in(2)) {
    return chance.with_one_at_an_edge(std::move(text));
  }
  const std::size_t at = text.find(cat(R"(\"id\":)", chance.one_of(lovers), ","));
  const std::size_t first = text.rfind(R"("{)", at), end = text.find(R"(}")", at);
  if (at == text.npos || first == text.npos || end == text.npos) return text;
  return text.replace(first, end - first,
                      chance.with_one_at_an_edge(text.substr(first, end - first)));
}

/// Whether a start reads the current generation, rather than turn it away.
bool reads_current(const disk_image& image) {
  install game(image);
  save_reader reading = game.saves.reader(generation::current);
  try {
    reading.run_all();
  } catch (const save_error&) {
    return false;
  }
  return true;
}

/// Damage of a known kind, in the plain text of the file `stem`.
struct damage_made {
  std::string_view stem;
  std::string text;
  bool kept = false;  ///< The rules keep it, so the load must take it.
};

/// Damage of a kind that once passed the load check, or that it once turned away.
damage_made known_damage(mutator& chance, const disk_image& image) {
  const auto in = [&](std::string_view stem, auto make, bool kept = false) {
    return damage_made{stem, make(chance, plain_text(image, stem)), kept};
  };
  // Every name loads, as the creation screen would keep it.
  const auto in_names = [&](auto make) {
    return damage_made{
        "helps_value",
        make(chance, plain_text(image, "helps_key"), plain_text(image, "helps_value")), true};
  };
  switch (chance.below(9)) {
    case 0: return in("persons_value", damage::member_twice);
    case 1: return in("persons_value", damage::count_at_its_bound);
    case 2: return in("persons_value", damage::pointing_at_himself);
    case 3: return in("persons_value", damage::member_missing);  // The checks judge the defaults.
    case 4: {
      // A record too short for its line gives none, and is kept. Only a face must be whole, and
      // one's own record must say whose it is.
      constexpr std::string_view records[] = {"log_value", "persons_log", "persons_face"};
      const std::string_view stem = chance.one_of(records);
      const std::size_t kept = stem == "persons_log" ? 1 : 0;
      return {stem, damage::record_cut_short(chance, plain_text(image, stem), kept),
              stem != "persons_face"};
    }
    case 5: return in("persons_face", damage::part_beyond_its_atlas, true);
    case 6: return in_names(damage::pasted_name);
    case 7:
      return {"ints_value",
              damage::look_past_the_screen(chance, plain_text(image, "ints_key"),
                                           plain_text(image, "ints_value")),
              true};
    default: return in_names(damage::name);
  }
}

}  // namespace

target saves() {
  const std::vector worlds{played_world(1, 1), played_world(2, 15, true), played_world(3, 40),
                           played_world(4, 120)};
  return [worlds](mutator& chance) -> trial {
    disk_image image = chance.one_of(worlds);
    std::string_view stem =
        chance.one_in(2) ? chance.one_of(save_stems) : chance.one_of(richest_stems);
    // Half of the trials change one value alone, or make damage of a kind that once passed, and
    // then play on through a rebirth.
    const bool at_an_edge = chance.one_in(2), known = at_an_edge && chance.one_in(3);
    std::string text;
    bool kept = false;
    if (known) {
      damage_made made = known_damage(chance, image);
      stem = made.stem;
      text = std::move(made.text);
      kept = made.kept;
    } else {
      const std::string plain = plain_text(image, stem);
      text = at_an_edge ? with_one_at_an_edge(chance, image, stem, plain) : chance.mutated(plain);
    }
    const std::string description = cat(known        ? "known "
                                        : at_an_edge ? "edge "
                                                     : "",
                                        stem, ":", difference(image, stem, text));
    image[current(stem)] = is_scrambled(stem) ? dns::EncryptDES(text, install::uuid) : text;
    return {description, [image, seed = chance.below(1 << 20), at_an_edge, kept] {
              require(!kept || reads_current(image), "what the rules keep was turned away");
              return live_on(image, seed, at_an_edge);
            }};
  };
}

}  // namespace annals::fuzz
