/*
 * Checks the wording of history records in Chinese and in English. The language fixture loads one
 * language and casts a sample world, and its tests then word sample records of the templates and
 * look for gaps, bad joints and types that read alike. The plain tests at the end load both
 * languages in turn and compare them.
 */
#include <map>
#include <regex>
#include <set>

#include "history/history.h"
#include "history/samples.h"
#include "history/templates.h"
#include "support/world_fixture.h"

namespace annals {
namespace {

struct language : ::testing::TestWithParam<int> {
  language() {
    dns::init(GetParam());
    history::cast_sample_world(w);
  }

  // Members are built in this order and before the constructor's body, so dice must stand above w,
  // which is made from it.
  platform::random_source dice{1};
  simulation w{dice};
};

INSTANTIATE_TEST_SUITE_P(each, language, ::testing::Values(dns::chinese, dns::english));

TEST_P(language, words_every_type_with_every_code) {
  // An exact count, so a type that is added or dropped fails here until the number is changed with
  // it.
  EXPECT_EQ(history::templates().size(), 585u);
  for (const auto& [type, form] : history::templates()) {
    for (const auto& record : history::sample_records(type, w)) {
      ASSERT_TRUE(history::re(record, w)) << ::testing::PrintToString(record);
    }
  }
}

TEST_P(language, has_a_title_for_every_rank_in_the_samples) {
  for (const auto& record : history::sample_records(event::visited, w)) {
    EXPECT_NE(dns::rejob(sect{record[3]}, rank{record[4]}), "") << record[3] << " " << record[4];
  }
}

// In English "3: he" is a fault, as a small letter after the year, and "3: He" passes. One sample
// for each type is enough here, and value() throws if it cannot be worded.
TEST_P(language, has_clean_joints) {
  // English: a doubled or misplaced space, words run together, or a small letter after the year.
  // Chinese: anything Latin.
  const std::regex fault(
      GetParam() == dns::english
          ? R"(^ |  | [,;:.?]| 's|[a-z,;:.][A-Z]|[,;:.][a-z]|[a-z]\d|\d(: )?[a-z])"
          : "[ A-Za-z,;:.]");
  const std::regex word_at_start("^[A-Za-z]"), word_at_end("[A-Za-z,;:.]$");
  for (const auto& [type, form] : history::templates()) {
    const historypieces pieces = history::re(history::sample_records(type, w).front(), w).value();
    const std::string line = history::plain_text(pieces, w);
    EXPECT_FALSE(std::regex_search(line, fault)) << line;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      // A link needs a space or the like before it, and a text after another piece must not begin
      // with a letter. A text that begins with 's passes.
      const bool link = linked_person(pieces[i]).has_value();
      EXPECT_FALSE(link ? std::regex_search(pieces[i - 1], word_at_end)
                        : std::regex_search(pieces[i], word_at_start))
          << line;
    }
  }
}

TEST_P(language, tells_no_two_types_alike) {
  std::map<historypieces, event> seen;
  for (const auto& [type, form] : history::templates()) {
    if (type == event::ambushed_player_again) continue;  // Told as the first ambush, on purpose.
    // The same arguments for all, so that only the wording can differ.
    const std::vector<int> record{0, 1, static_cast<int>(type), 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const auto pieces = history::re(record, w);
    if (!pieces) continue;
    // emplace keeps the entry that is already there, so on a clash first points at the earlier
    // type for the message.
    const auto [first, fresh] = seen.emplace(*pieces, type);
    EXPECT_TRUE(fresh) << record[2] << " reads like " << static_cast<int>(first->second);
  }
}

TEST_P(language, has_no_text_that_could_pass_for_a_link) {
  for (const auto& [key, text] : dns::af) EXPECT_FALSE(text.starts_with(namepiece_stem)) << key;
}

TEST(languages, have_the_same_keys) {
  const auto keys_of = [](int lan) {
    dns::init(lan);
    std::set<std::string> keys;
    for (const auto& [key, text] : dns::af) keys.insert(key);
    return keys;
  };
  EXPECT_THAT(keys_of(dns::chinese), ::testing::ContainerEq(keys_of(dns::english)));
}

TEST(languages, give_everyone_one_name_in_both) {
  const std::pair<const name_list*, int> lists[] = {
      {&dns::namel, 100}, {&dns::namef3, 200}, {&dns::namef4, 200}, {&dns::soulname, 40}};
  for (const auto& [list, least] : lists) {
    dns::init(dns::chinese);
    // A copy, because the next init loads the other language behind the same pointer.
    const name_list chinese = *list;
    dns::init(dns::english);
    // People keep their names as numbers, which must be valid in both languages.
    EXPECT_EQ(list->size(), chinese.size());
    EXPECT_GE(list->size(), least);
    EXPECT_THAT(chinese.parts, Not(Contains("")));
    EXPECT_THAT(list->parts, Not(Contains("")));
  }
  // The loop has left English loaded, so these are the English names.
  EXPECT_THAT(dns::namel.parts, ::testing::Each(::testing::EndsWith(" ")));
}

}  // namespace
}  // namespace annals
