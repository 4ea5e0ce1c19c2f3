// A save with one file damaged must be turned away, or else be as good as any other.

#include <algorithm>

#include "autoplay/data_folder.h"
#include "autoplay/playthrough.h"
#include "history/history.h"
#include "history/samples.h"
#include "install.h"
#include "platform/core/log.h"
#include "startup/saves/checksum.h"
#include "tables/scramble.h"
#include "target.h"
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

/// The sword soul and the pet, which would take centuries to earn.
void bind_spirits(simulation& w) {
  getsword(w);
  getegg(w);
  for (const flag_key earned : {key::swordsoul, key::pet, key::petsoul}) w.flags.set(earned, true);
  w.column.showcrect();
}

/// The save of a world of some age, with most of its records left out for the sake of speed.
disk_image played_world(int seed, int years, bool with_spirits = false) {
  constexpr std::size_t longest_log = 3000;
  install game(install::fresh(), seed);
  random_player player(game.w, seed);
  begin_life(game.w);
  if (with_spirits) bind_spirits(game.w);
  play_days(game.w, player, years * days_in_a_year);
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
void play_eventful_days(simulation& w, platform::random_source& dice, int seed) {
  dice.follow([fair = platform::random_source(seed)]() mutable {
    const float value = fair.value();
    return fair.value() < 0.003f ? value * 1e-5f : value;
  });
  random_player player(w, seed);
  resume_life(w);
  play_days(w, player, days_to_play);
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

bool live_on(const disk_image& image, int seed) {
  const int errors = platform::swallowed_errors();
  install game(image);
  if (!game.saves.load()) return false;
  play_eventful_days(game.w, game.dice, seed);
  read_the_chronicles(game.w);
  game.save();
  require(platform::swallowed_errors() == errors, "an error was swallowed");

  install next(game.disk.all());
  save_reader reading = next.saves.reader(generation::current);
  reading.run_all();
  require(checksum(next.w) == checksum(game.w), "the next save is not of this world");
  return true;
}

}  // namespace

target saves() {
  const std::vector worlds{played_world(1, 1), played_world(2, 15, true), played_world(3, 40),
                           played_world(4, 120)};
  return [worlds](mutator& chance) -> trial {
    disk_image image = chance.one_of(worlds);
    const std::string_view stem =
        chance.one_in(2) ? chance.one_of(save_stems) : chance.one_of(richest_stems);
    const std::string text = chance.mutated(plain_text(image, stem));
    const std::string description = cat(stem, ":", difference(image, stem, text));
    image[current(stem)] = is_scrambled(stem) ? dns::EncryptDES(text, install::uuid) : text;
    return {description, [image, seed = chance.below(1 << 20)] { return live_on(image, seed); }};
  };
}

}  // namespace annals::fuzz
