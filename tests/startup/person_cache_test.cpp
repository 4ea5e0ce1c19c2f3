/*
 * Checks that persons' texts survive a trip through the cache and that a record file reads the
 * same wherever its input is split. The fixture saves a made world with one cache and loads the
 * text into a second world with another, so only the text passes between them. What a cache
 * returns is compared with spelled_out(), which does without one.
 */
#include "startup/saves/person_cache.h"
#include "startup/saves/record_file.h"
#include "support/saved_world.h"
#include "tables/lists.h"

namespace annals {
namespace {

using ::testing::ElementsAre;
using numbers = std::vector<int>;

/// "persons_value" as it must be: every person's text, in the order of ids.
std::string spelled_out(const population& persons) {
  std::vector<std::string> texts;
  for (const person& p : persons) texts.push_back(p.save());
  return list_to_json(texts);
}

struct person_texts : ::testing::Test {
  person_texts() {
    make_world(before.w);
    text = cache.save(before.w.persons);
  }

  /// A world loaded from `saved`, and the cache that loaded it.
  void load(std::string saved) { loaded_cache.load(std::move(saved), after.w); }

  saved_world before, after;
  person_cache cache, loaded_cache;
  std::string text;
};

TEST_F(person_texts, come_back_byte_for_byte_and_only_the_changed_are_spelled_anew) {
  ASSERT_EQ(text, spelled_out(before.w.persons));
  load(text);
  ASSERT_EQ(after.w.persons.size(), before.w.persons.size());
  for (const person& p : before.w.persons) EXPECT_EQ(after.w.persons.peek(p.id).save(), p.save());
  EXPECT_EQ(loaded_cache.save(after.w.persons), text);

  // One by one until most have changed, when the cache lets go of the file that it read.
  for (int id = 0, everyone = after.w.persons.size(); id < everyone; ++id) {
    // The limit is taken before the loop because creatperson() adds a person in each round. Every
    // save thus meets one more changed and one more new person.
    ++after.w.persons[id].age;
    after.w.creatperson({});
    ASSERT_EQ(loaded_cache.save(after.w.persons), spelled_out(after.w.persons)) << id;
  }
}

TEST_F(person_texts, spelled_otherwise_or_in_another_order_still_load) {
  const std::string first = list_to_json(std::vector{before.w.persons[0].save()});
  const std::string second = list_to_json(std::vector{before.w.persons[1].save()});
  // The list opens with the seven characters {"re":[ and closes with the two ]}, so each view
  // holds one person's element, quotes included. The views point into first and second, which must
  // outlive them.
  const std::string_view inner_first(first.begin() + 7, first.end() - 2);
  const std::string_view inner_second(second.begin() + 7, second.end() - 2);
  std::string swapped = text;
  swapped.replace(7, inner_first.size() + 1 + inner_second.size(),
                  platform::cat(inner_second, ",", inner_first));
  std::string spaced = text;
  spaced.replace(0, 7, R"({ "re" : [ )");

  for (const std::string& other : {swapped, spaced}) {
    saved_world fresh;
    person_cache reader;
    reader.load(other, fresh.w);
    for (const person& p : before.w.persons) {
      EXPECT_EQ(fresh.w.persons.peek(p.id).save(), p.save()) << p.id;
    }
    EXPECT_EQ(reader.save(fresh.w.persons), text);
  }

  saved_world fresh;
  person_cache reader;
  std::string twice = text;
  twice.replace(7, inner_second.size(), inner_first);
  EXPECT_THROW(reader.load(twice, fresh.w), std::exception);
}

/// The records of `text`, read in two pieces cut at `cut`.
std::vector<numbers> records_cut_at(std::string_view text, std::size_t cut) {
  std::vector<numbers> all;
  record_file::reader reader(
      [&](historyrecord record) { all.emplace_back(record.begin(), record.end()); });
  reader.feed(text.substr(0, cut));
  reader.feed(text.substr(cut));
  reader.finish();
  return all;
}

TEST(record_file, reads_and_counts_alike_wherever_the_pieces_are_cut) {
  std::string written;
  for (const numbers& record : {numbers{3, 1, 80}, {0, 2, 80, 5}, {3, 4, 81, 6, 7}, {9, 1}}) {
    record_file::write(written, record);
  }
  const std::string odd = written + R"("{ \"re\": [2, 3] }",)" + written;
  const std::vector<numbers> whole = records_cut_at(odd, odd.size());
  // Four records, the odd one and the same four again make nine, with the odd one at index 4.
  ASSERT_EQ(whole.size(), 9);
  EXPECT_EQ(whole[4], (numbers{2, 3}));

  for (std::size_t cut = 0; cut <= odd.size(); ++cut) {
    ASSERT_EQ(records_cut_at(odd, cut), whole) << cut;

    // Owner 3 has {3, 1, 80} and {3, 4, 81, 6, 7}: 2 records and 3 + 5 = 8 numbers, the owner's id
    // included. Owner 9 lies outside the five counted here.
    record_file::sizes sizes(5);
    // odd is longer than written, and substr() throws for a start beyond the end, hence the limit
    // on cut.
    sizes.feed(written.substr(0, std::min(cut, written.size())));
    sizes.feed(written.substr(std::min(cut, written.size())));
    ASSERT_EQ(sizes.of_owner[3].records, 2) << cut;
    ASSERT_EQ(sizes.of_owner[3].numbers, 8) << cut;
    ASSERT_EQ(sizes.of_owner[0].numbers, 4) << cut;
  }

  // Counting stops quietly at a record that is spelled otherwise.
  record_file::sizes sizes(5);
  // The first four records come before the odd one, so owner 3 stays at 2 and does not reach 4
  // from the copy behind it.
  for (const char& letter : odd) sizes.feed({&letter, 1});
  EXPECT_EQ(sizes.of_owner[3].records, 2);
}

}  // namespace
}  // namespace annals
