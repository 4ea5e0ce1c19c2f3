/*
 * Exercises the typed key-value maps through their saved form, in which keytojson and valuetojson
 * give two arrays under "re" that belong together by position. The tests write through keys, save,
 * load with setre into another map and compare. The failing loads check both what setre returns
 * and what the map holds afterwards.
 */
#include "tables/keymap.h"

#include <gtest/gtest.h>

#include "tables/keys.h"

namespace annals {
namespace {

TEST(keymap, saves_what_was_written_in_the_order_of_first_writing) {
  mydicint ints;
  // Reading an absent key yields 0 without creating an entry, so the saved form is still empty on
  // the next line.
  EXPECT_EQ(ints[key::day], 0);
  EXPECT_EQ(ints.keytojson(), R"({"re":[]})");

  ints.set(key::month, 9);
  // set keeps INT_MAX as 2147473647, which is 10000 less, whereas setre further down takes
  // 2147483647 as it stands.
  ints.set(key::year, INT_MAX);
  ints.set(key::leader[sect::demonic], -5);
  // A key built from the name reaches the same entry as key::month: 9 + 1 gives 10, and the entry
  // keeps its first place.
  ints.add(int_key("month"), 1);
  EXPECT_EQ(ints.keytojson(), R"({"re":["month","year","njob203"]})");
  EXPECT_EQ(ints.valuetojson(), R"({"re":[10,2147473647,-5]})");
  EXPECT_FALSE(ints.contains(key::day));
}

TEST(keymap, every_kind_of_value_comes_back_unchanged) {
  const auto round_trip = []<class V>(V value, std::string_view form) {
    const map_key<V> k("k");
    keymap<V> saved, loaded;
    saved.set(k, value);
    EXPECT_EQ(saved.valuetojson(), form);
    EXPECT_TRUE(loaded.setre(saved.keytojson(), saved.valuetojson()));
    EXPECT_EQ(loaded[k], value);
  };
  round_trip(true, R"({"re":[true]})");
  round_trip(0.1f, R"({"re":[0.1]})");
  round_trip(36000.0f, R"({"re":[36000]})");
  round_trip(1e-7f, R"({"re":[1e-07]})");
  round_trip(std::string("玉\"\\\n\x01"), R"({"re":["玉\"\\\n\u0001"]})");
}

TEST(keymap, setre_keeps_what_it_had_read_when_it_fails) {
  // Each case starts from a map holding a single 7. A surplus value is ignored, but a surplus or
  // repeated key fails after the pairs before it have replaced the 7. Input that fails before a
  // first pair is complete leaves the 7 alone.
  struct {
    const char *keys, *values;
    bool loads;
    const char* left;
  } const cases[] = {
      {R"({"re":[]})", R"({"re":[]})", true, R"({"re":[]})"},
      {R"({"re":["a"]})", R"({"re":[2147483647,2]})", true, R"({"re":[2147483647]})"},
      {R"({"re":["a","b"]})", R"({"re":[1]})", false, R"({"re":[1]})"},
      {R"({"re":["a","a"]})", R"({"re":[1,2]})", false, R"({"re":[1]})"},
      {R"({"re":["a"]})", "noise", false, R"({"re":[7]})"},
      {R"({"re":["a"]})", R"({"re":[1.5]})", false, R"({"re":[7]})"},
      {R"({"re":["a"]})", R"({"re":[2147483648]})", false, R"({"re":[7]})"},
      {R"({"other":["a"]})", R"({"re":[1]})", false, R"({"re":[7]})"},
      {"", "", false, R"({"re":[7]})"},
  };
  for (const auto& each : cases) {
    mydicint ints;
    ints.set(key::year, 7);
    EXPECT_EQ(ints.setre(each.keys, each.values), each.loads) << each.keys << each.values;
    EXPECT_EQ(ints.valuetojson(), each.left) << each.keys << each.values;
  }
}

TEST(savestring, has_the_same_form_with_numbers_for_keys) {
  savestring texts;
  // The keys are bare numbers here, and 9 stays ahead of 2 because they are not sorted.
  ASSERT_TRUE(texts.setre(R"({"re":[9,2]})", R"({"re":["a","b"]})"));
  EXPECT_EQ(texts.keytojson() + texts.valuetojson(), R"({"re":[9,2]}{"re":["a","b"]})");
  EXPECT_FALSE(texts.setre(R"({"re":[1,1]})", R"({"re":["a","b"]})"));
}

}  // namespace
}  // namespace annals
