/*
 * Feeds records of numbers to `history::re` and compares the pieces that come back with texts put
 * together from the dictionary. In a record the second number is the year, the third the type, and
 * the rest depend on the type. The fixture supplies the world, and sets the language before a test
 * reads any text. The last tests turn to damaged records, which must give nothing or something
 * whole.
 */
#include "history/history.h"

#include <climits>

#include "history/samples.h"
#include "history/templates.h"
#include "support/world_fixture.h"

namespace annals {
namespace {

using platform::cat;
using ::testing::Optional;
using ::testing::SizeIs;

/// In Chinese, where the pieces are their texts and nothing else.
struct chronicle_lines : world_fixture {
  chronicle_lines() { dns::init(dns::chinese); }

  // Empty when the record cannot be told.
  std::optional<historypieces> line(const std::vector<int>& record) const {
    return history::re(record, w);
  }
  static std::string year(int number) { return cat(af["event0"], number, af["event1"]); }
  std::string player() const { return dns::rename(w.helps); }

  static inline const dictionary& af = dns::af;
};

TEST_F(chronicle_lines, join_texts_and_stand_links_apart) {
  const std::string elder = dns::rejob(sect::swords, rank::elder);
  // Neighbouring texts are joined into one piece, while the name of a person other than the player
  // is a piece of its own, at an odd index. The player's name is plain text within its neighbours.
  // A record that starts with 3 shows no year here.
  const std::pair<std::vector<int>, historypieces> cases[] = {
      {{0, 12, 0, 17, 99}, {year(12) + af["eventt00"], "name17", af["eventt01"]}},
      {{0, 7, 4}, {year(7) + af["eventt30"] + player() + af["eventt31"]}},
      {{0, 7, 12, 5}, {year(7) + af["eventt110"] + dns::rereward({gift_kind::material, 5})}},
      {{0, 7, 21, 3, 15, 16},
       {year(7) + af["eventt150"] + af["fami3"] + af["de"], "name15", af["he"], "name16"}},
      {{0, 7, 62, 300}, {year(7) + "300" + af["eventt620"] + player() + af["eventt621"]}},
      {{0, 7, 111, 42, 4, 2},
       {year(7) + af["eventt1110"], "name42", af["eventt1040"] + af["eventt1112"]}},
      {{0, 7, 212, 4, 10, 11, 2},
       {year(7), "name10", af["eventt2120"], "name11", af["eventt2121"] + elder}},
      {{0, 7, 219, 4, 2, 9, 3, 1},
       {year(7) + elder, "name9", af["eventt2140"] + dns::relevel({3, 1})}},
      {{0, 7, 13, 12, 0, -5}, {year(7) + af["eventt130"], "name-5"}},  // A sect without a name.
      {{3, 7, 570}, {af["eventt5700"]}},
      {{0, 0, 9999}, {af["noevent"]}},
  };
  for (const auto& [record, pieces] : cases) EXPECT_EQ(line(record), pieces) << record[2];
}

TEST_F(chronicle_lines, call_somebody_an_apprentice_while_that_holds) {
  person& p = add_man(sect::healers);
  const std::vector<int> record{0, 7, 24, 2, 1, p.id};
  const std::string start = year(7) + af["eventt240"];
  EXPECT_EQ(line(record)->front(), start + dns::rejob(sect::healers, rank::senior));
  p.ma = the_player;
  // The same record reads differently now: it holds the person's id, and the master is looked up
  // when the line is told, not when it was recorded.
  EXPECT_EQ(line(record)->front(), start + af["relation4"]);
}

TEST_F(chronicle_lines, name_the_player_as_master_without_a_link) {
  // With person 57 as master, the name is the eighth piece, a link.
  EXPECT_EQ(line({0, 7, 439, 0, 0, 1, 57})->at(7), "name57");
  const auto hers = line({0, 7, 439, 0, 0, 1, the_player});
  // The player's name melts into the last text, which leaves seven pieces. The assertion also
  // guards the `back` that follows.
  ASSERT_THAT(hers, Optional(SizeIs(7)));
  EXPECT_EQ(hers->back(), af["eventt4392"] + player() + af["eventt4393"]);
}

TEST_F(chronicle_lines, tell_the_sword_soul_from_the_pet) {
  const auto yang_from = [&](const std::string& giver) {
    return historypieces{
        cat(year(7), af["eventt5100"], giver, af["eventt5101"], 20, af["eventt5102"])};
  };
  // The number after the type chooses the giver: 0 or none is the sword soul, 1 the pet.
  EXPECT_EQ(line({0, 7, 510}), yang_from(dns::reswordname(w.ints)));
  EXPECT_EQ(line({0, 7, 510, 0}), yang_from(dns::reswordname(w.ints)));
  EXPECT_EQ(line({0, 7, 510, 1}), yang_from(dns::repetname(w.ints)));
}

TEST_F(chronicle_lines, are_dropped_whole_when_anything_is_missing) {
  const std::vector<int> records[] = {
      {},
      {0, 12},
      {0, 12, 0},            // Too short for its type.
      {0, 12, -1, 0, 0, 0},  // No such types.
      {0, 12, 584, 0, 0, 0},
      {0, 12, 10000, 0, 0, 0},
      {0, 12, 24, 2, 1, 42},           // Nobody to ask about a master.
      {0, 12, 199, 0, 0, 1, 6, 2},     // No such relation.
      {0, 12, 404, 0, 0, 1, 12},       // No such pill.
      {0, 12, 524, 0, 0, 1, 100'000},  // No such family.
  };
  // One bad number must drop the whole line, without an exception and without a partial text.
  for (const auto& record : records) EXPECT_EQ(line(record), std::nullopt);
}

TEST_F(chronicle_lines, of_wild_records_are_whole_or_absent) {
  history::cast_sample_world(w);
  // Both ends of int, numbers just below zero, and small ones that may well be valid, so that
  // lookups are tried inside and outside their ranges.
  const int wild[] = {INT_MIN, -2, -1, 0, 1, 2, 3, 8, 20, 1000, INT_MAX};
  for (const auto& [type, form] : history::templates()) {
    const std::vector<int> sound = history::sample_records(type, w).front();
    // `value` throws if the sound record cannot be told, so a broken sample fails the test.
    const std::size_t whole = line(sound).value().size();
    for (std::size_t length = record_head; length <= sound.size(); ++length) {
      std::vector<int> record(sound.begin(), sound.begin() + length);
      if (const auto cut = line(record)) {
        // A shortened record that is still accepted must read just like the full one; otherwise a
        // missing number would have gone unnoticed.
        EXPECT_EQ(cut, line(sound)) << sound[2];
      }
      // Only the numbers after the head are replaced, so the type stays the one under test.
      for (std::size_t i = record_head; i < length; ++i) record[i] = w.pick_from(wild);
      // Wild numbers may change the words but not the number of pieces. A type with a condition is
      // left out, as its form may depend on those numbers.
      if (const auto pieces = line(record); pieces && form.when == history::condition::never) {
        EXPECT_EQ(pieces->size(), whole) << sound[2];
      }
    }
  }
}

}  // namespace
}  // namespace annals
