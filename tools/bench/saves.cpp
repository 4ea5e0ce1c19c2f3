#include <malloc.h>
#include <unistd.h>

#include "autoplay/data_folder.h"
#include "autoplay/measure.h"
#include "autoplay/playthrough.h"
#include "figure.h"
#include "platform/core/temp_folder.h"
#include "sections.h"
#include "tables/texts.h"

namespace annals::bench {
namespace {

namespace fs = std::filesystem;

/// The working folder while it lives, so that no command below has to spell a path.
struct scratch_folder : platform::temp_folder {
  scratch_folder() {
    fs::create_directories(path / "copy");
    fs::current_path(path);
  }
  ~scratch_folder() { fs::current_path(earlier); }

  const fs::path earlier = fs::current_path();
};

int count_records(const simulation& w) {
  int count = w.chronicle.historylistall.size();
  for (const person& p : w.persons) count += p.history.size();
  return count;
}

void repeat(const record_list& told, record_list& history, record_list& pending) {
  for (const historyrecord record : told) {
    history.push_back(record);
    pending.push_back(record);
  }
}

/// A few thousand persons, and a million records: ten played years, told over and over, since
/// living them all would take a minute.
void write_long_chronicle() {
  constexpr int population_size = 3000, wanted_records = 1000000;
  platform::random_source dice(1);
  simulation w(dice);
  begin_life(w);
  fill_world(w, population_size);
  w.days.catch_up(3650);

  const record_list chronicle = w.chronicle.historylistall;
  std::vector<record_list> histories;
  for (const person& p : w.persons) histories.push_back(p.history);
  while (count_records(w) < wanted_records) {
    repeat(chronicle, w.chronicle.historylistall, w.chronicle.savehistory);
    for (const person& p : w.persons) {
      repeat(histories[p.id], w.persons[p.id].history, w.saveinfohistory);
    }
  }
  data_folder(w, ".").save();
}

/// Twice as many persons, each with a long record of his own, and a chronicle a third as long:
/// as `annals-sim --seed 2203 --years 80 --idle --persons 5000` leaves it.
void write_crowded_world() {
  platform::random_source dice(2203);
  simulation w(dice);
  w.sf.set(setting::lan, dns::english);
  begin_life(w);
  w.days.savetime = dns::usual_savetime;
  fill_world(w, 5000);
  for (int year = 0; year < 80; ++year) w.days.catch_up(days_in_a_year);
  data_folder(w, ".").save();
}

double heap_bytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// What emptying the chronicles gives back.
double bytes_of_records(simulation& w) {
  const double before = heap_bytes();
  w.chronicle.clear();
  for (const person& p : w.persons) w.persons[p.id].history.clear();
  return before - heap_bytes();
}

/// Loads and saves the world in the folder, each beside what the system takes to read or to copy
/// the same files.
void measure_folder() {
  std::string names;
  double megabytes = 0;
  for (const std::string_view stem : save_stems) {
    const std::string name = file_name(stem, generation::current);
    names += " " + name;
    megabytes += static_cast<double>(fs::file_size(name)) / 1e6;
  }

  platform::random_source dice(2);
  simulation w(dice);
  data_folder folder(w, ".");
  const double loading = median_of([&] {
    w.varinit();
    ::sync();  // What the last load wrote has long reached the disk when the game starts again.
    folder.load();
    return folder.load_seconds;
  });
  const double hashing = median_of([] { return seconds_of_md5sum("."); });
  std::printf("  %d records among %d persons, in %.1f MB\n", count_records(w), w.persons.size(),
              megabytes);
  print_ratio("load", loading, "md5sum", hashing, 4);

  // After a day everyone alive has changed, as at any autosave.
  const double saving = median_of([&] {
    w.days.catch_up(1);
    folder.save();
    return folder.save_seconds;
  });
  const double copying =
      median_of([&] { return seconds_of_command("cp" + names + " copy && sync copy/* copy"); });
  print_ratio("save", saving, "cp and sync", copying, 3);

  const int records = count_records(w);
  std::printf("  a record takes %.1f bytes of memory, at most 100\n",
              bytes_of_records(w) / records);
}

}  // namespace

void saves() {
  constexpr std::pair<const char*, void (*)()> worlds[] = {
      {"a long chronicle", write_long_chronicle},
      {"a crowded world", write_crowded_world},
  };
  for (const auto& [name, write] : worlds) {
    const scratch_folder scratch;
    std::printf("  %s\n", name);
    std::fflush(stdout);
    in_own_process(write);
    ::sync();  // A game is loaded long after its save has reached the disk.
    const long peak = in_own_process(measure_folder);
    std::printf("  peak memory %ld MB while loading and saving\n", peak);
    std::fflush(stdout);
  }
}

}  // namespace annals::bench
