/*
 * Holds the scanner to the reader. The scanner may give up on a number, which leaves it to the
 * reader, but a number that it does take must have the reader's value. `as_read` and `as_scanned`
 * bring both to an optional, so that they can be compared. The remaining tests cover lists,
 * failures that last, and JSON that is written inside a string.
 */
#include <bit>
#include <cstdint>
#include <optional>
#include <random>

#include <gmock/gmock.h>

#include "platform/core/json.h"

namespace platform::json {
namespace {

/// What a reader makes of a number alone, or nothing when it refuses it.
template <class T>
std::optional<T> as_read(const std::string& text) {
  try {
    return reader().parse("[" + text + "]").as_list<T>().at(0);
  } catch (const error&) {
    return std::nullopt;
  }
}

/// What a scanner makes of it, or nothing when it leaves it to a reader.
template <class T>
std::optional<T> as_scanned(const std::string& text) {
  scanner in(text);
  T value{};
  if constexpr (std::is_same_v<T, int>) {
    value = in.integer();
  } else {
    value = in.number();
  }
  // Text that is left over counts as a refusal, just as a failed read does.
  if (!in.done()) return std::nullopt;
  return value;
}

TEST(scanner, reads_a_number_as_a_reader_does_or_leaves_it_to_one) {
  // Those that the writers spell, and then those that only a reader takes or that nobody does.
  const std::string ints[] = {
      "0",          "7",           "-12", "2147483647", "-2147483648",          "-0", "01", "+1",
      "2147483648", "-2147483649", "1.0", "1e2",        "99999999999999999999", "-",  ""};
  for (const std::string& text : ints) {
    const std::optional<int> scanned = as_scanned<int>(text);
    // Checked in one direction: a text that the scanner refuses passes here, whatever the reader
    // makes of it.
    if (scanned) {
      EXPECT_EQ(scanned, as_read<int>(text)) << text;
    }
  }
  const std::string floats[] = {"0",
                                "1e-06",
                                "1e-07",
                                "3e-04",
                                "0.0054520825",
                                "-0.5",
                                "14400",
                                "100",
                                "3.138163",
                                "1.5e+30",
                                "-3.4028235e+38",
                                "1.1754944e-38",
                                "1e-45",
                                "-0.0",
                                "-0",
                                "01",
                                ".5",
                                "5.",
                                "1e",
                                "1E5",
                                "1e39",
                                "3.4028236e38",
                                "123456789012345678901",
                                "0.1234567890123456789",
                                "1e-400",
                                "inf",
                                "nan",
                                "0x10",
                                "+1",
                                "1e0001"};
  for (const std::string& text : floats) {
    const std::optional<float> scanned = as_scanned<float>(text);
    if (!scanned) continue;
    const std::optional<float> read = as_read<float>(text);
    // Stops the test before an empty result would be dereferenced below.
    ASSERT_TRUE(read.has_value()) << text;
    // Compares the bits, because == takes 0.0 and -0.0 for equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*scanned), std::bit_cast<std::uint32_t>(*read)) << text;
  }
  // What the writers spell, the scanner reads itself.
  for (const char* text : {"0", "-12", "2147483647", "-2147483648"}) {
    // A scanner that refused everything would pass the loops above and fail here.
    EXPECT_TRUE(as_scanned<int>(text)) << text;
  }
  for (const char* text : {"1e-06", "0.0054520825", "-0.5", "14400", "1.5e+30", "1e-45"}) {
    EXPECT_TRUE(as_scanned<float>(text)) << text;
  }
  // What no writer spells, it leaves to a reader as either kind of number.
  for (const char* text : {"-0", "01", "1e39", "inf", ".5", "5.", "1e"}) {
    EXPECT_FALSE(as_scanned<int>(text)) << text;
    EXPECT_FALSE(as_scanned<float>(text)) << text;
  }
  // Too large for an int, and still a float as a reader would take it.
  EXPECT_FALSE(as_scanned<int>("2147483648"));
  // This is 2 to the power of 31, one more than the largest int, and a float holds it exactly.
  EXPECT_EQ(as_scanned<float>("2147483648"), 2147483648.0f);
}

TEST(scanner, reads_back_every_float_as_written) {
  // The fixed seed gives the same values in every run. Random bits, unlike evenly spread numbers,
  // reach tiny and huge exponents alike.
  std::mt19937 bits(7);
  for (int round = 0; round < 200000; ++round) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // About one pattern in 256 has all its exponent bits set and is an infinity or a NaN, for
    // which JSON has no number.
    if (!std::isfinite(value)) continue;
    std::string text;
    write(text, value);
    const std::optional<float> scanned = as_scanned<float>(text);
    ASSERT_TRUE(scanned.has_value()) << text;
    // Both zeros compare equal, so the sign of a zero is not tested here.
    ASSERT_EQ(*scanned, value == 0 ? 0.0f : value) << text;
  }
}

TEST(scanner, takes_lists_of_ints_and_stops_at_anything_else_for_good) {
  const auto scanned = [](std::string_view text) -> std::optional<std::vector<int>> {
    scanner in(text);
    std::vector<int> numbers;
    in.integers(numbers);
    if (!in.done()) return std::nullopt;
    return numbers;
  };
  EXPECT_EQ(scanned("[1,-2,30]"), (std::vector{1, -2, 30}));
  EXPECT_EQ(scanned("[]"), std::vector<int>{});
  // "[1 ,2]" is valid JSON, but the scanner takes no space there and gives up.
  for (const char* odd : {"[1,]", "[,1]", "[1 ,2]", "[01]", "[1", "1]", "[2147483648]", "[1]x"}) {
    EXPECT_FALSE(scanned(odd)) << odd;
  }

  // The calls below must follow the text piece by piece. `name` takes the colon along with the
  // name, and `each_element` takes both brackets.
  scanner in(R"({"a":[true,false],"b":x})");
  in.symbol('{');
  in.name("a");
  std::vector<bool> flags;
  in.each_element([&] { flags.push_back(in.boolean()); });
  in.symbol(',');
  in.name("b");
  EXPECT_TRUE(in.ok());
  // A failed read gives 0 and does not throw, so a caller has to ask `ok` or `done` before it
  // trusts a value.
  EXPECT_EQ(in.integer(), 0);
  EXPECT_FALSE(in.ok());
  // An x does come next in the text, yet a fitting symbol does not undo the earlier failure.
  in.symbol('x');
  EXPECT_FALSE(in.ok());
  EXPECT_THAT(flags, testing::ElementsAre(true, false));
}

TEST(scanner, reads_within_a_string_where_quotation_marks_are_escaped) {
  // The text holds a backslash before each inner quotation mark. After `enter_string`, `name`
  // expects the marks in that form, until `leave_string` takes the closing one.
  scanner in(R"(["{\"re\":5}",)");
  in.symbol('[');
  in.enter_string();
  in.symbol('{');
  in.name("re");
  EXPECT_EQ(in.integer(), 5);
  in.symbol('}');
  in.leave_string();
  in.symbol(',');
  EXPECT_TRUE(in.done());

  scanner plain(R"({"re":5})");
  // There is no quotation mark at the start, so there is no string to enter.
  plain.enter_string();
  EXPECT_FALSE(plain.ok());
}

}  // namespace
}  // namespace platform::json
