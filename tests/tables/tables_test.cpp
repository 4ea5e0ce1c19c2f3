/*
 * Checks the fixed tables and the functions that read them, from index bounds and the order of
 * levels to the flattening of records into ints and the words made from codes. The words depend on
 * the language that init puts in force for all of dns, so the test of texts calls init before it
 * reads any.
 */
#include <gmock/gmock.h>

#include "tables/dns.h"
#include "tables/keys.h"
#include "tables/lists.h"
#include "tables/records.h"
#include "tables/texts.h"

namespace annals {
namespace {

TEST(tables, a_bad_index_throws) {
  EXPECT_THROW(dns::exp[10], std::out_of_range);
  EXPECT_THROW(dns::exp[-1], std::out_of_range);
  // Realm 2 ends at step 3, so step 4 is out of range. The extra parentheses stop the macro from
  // splitting its argument at the comma.
  EXPECT_THROW((dns::age[{2, 4}]), std::out_of_range);
  EXPECT_THROW(key::dan[pill::count], std::out_of_range);
  EXPECT_THROW(record_list().back(), std::out_of_range);
}

TEST(tables, a_peak_and_a_failed_peak_lead_to_the_next_realm) {
  // Realms 0 and 1 have their peak at step 8, while realms 2 and 8 have it at step 2. The step
  // after a peak leads on as well: {0, 9} gives {1, 0} and {2, 3} gives {3, 0}.
  const std::pair<level, level> steps[] = {{{0, 7}, {0, 8}}, {{1, 8}, {2, 0}}, {{0, 9}, {1, 0}},
                                           {{2, 1}, {2, 2}}, {{2, 3}, {3, 0}}, {{8, 2}, {9, 0}}};
  for (const auto& [from, to] : steps) EXPECT_EQ(dns::renextlv(from), to);
}

TEST(tables, the_filter_of_other_peoples_news_holds_164_types) {
  int count = 0;
  for (int type = -1; type <= 9999; ++type) count += dns::npclog(event{type});
  EXPECT_EQ(count, 164);
}

TEST(records, spell_out_titles_and_gifts_behind_the_owner_and_the_year) {
  record_list list;
  list.push_back(0, 1, {event::no_event});
  list.push_back(
      45, 12,
      {event::wound_healed, titled_id{sect::demonic, rank::elder, 45}, gift{gift_kind::pill, 3}});
  EXPECT_EQ(list_to_json(list.front()), R"({"re":[0,1,9999]})");
  // 45 and 12 are the owner and the year, 434 the event, then 20, 2, 45 the sect, rank and id of
  // the title, and 2, 3 the kind and index of the gift.
  EXPECT_EQ(list_to_json(list.back()), R"({"re":[45,12,434,20,2,45,2,3]})");
}

TEST(texts, codes_become_words_in_the_language_in_force) {
  using namespace dns;
  init(chinese);
  const std::string chinese_title = releader(sect::swords);
  init(english);
  EXPECT_NE(releader(sect::swords), chinese_title);
  EXPECT_EQ(releader(sect::houses), af["fami8"] + af["job8_2"]);
  EXPECT_EQ(rejob(sect::stargazers, rank{5}), "");

  // The suffix of the text key is not the step itself: step 12 of realm 0 reads level_s09, and
  // step 7 of realm 5 reads level_s13.
  EXPECT_EQ(relevel({0, 12}), af["level_l0"] + af["level_s09"]);
  EXPECT_EQ(relevel({5, 7}), af["level_l5"] + af["level_s13"]);
  EXPECT_EQ(relevel({9, 0}), af["level_l9"]);
  EXPECT_EQ(relevel({10, 0}), "");

  EXPECT_EQ(rereward({gift_kind::material, 9}), "<color=#FFD1D0FF>" + af["r7"] + af["color"]);
  EXPECT_EQ(rereward({gift_kind::pill, 9}), af["dan9"]);
  // An unknown kind gives the empty text, but an index outside a known kind throws.
  EXPECT_EQ(rereward({gift_kind{3}, 0}), "");
  EXPECT_THROW(rereward({gift_kind::pill, 12}), std::out_of_range);
}

TEST(texts, a_missing_or_malformed_resource_is_named) {
  for (const char* path : {"nowhere.json", "icon.svg"}) {
    EXPECT_THAT([path] { dictionary::from_resource(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path)));
  }
}

}  // namespace
}  // namespace annals
