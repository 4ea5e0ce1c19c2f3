#include <gmock/gmock.h>

#include "platform/core/application.h"
#include "platform/core/crypto.h"
#include "platform/core/json.h"
#include "platform/core/options.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/core/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(random_source, a_seed_gives_one_even_sequence) {
  random_source one(7), same(7), other(8);
  int faces[6] = {}, agreements = 0;
  for (int i = 0; i < 60000; ++i) {
    const int face = one.integer(0, 6);
    ASSERT_EQ(face, same.integer(0, 6));
    agreements += face == other.integer(0, 6);
    ++faces[face];
  }
  for (const int count : faces) EXPECT_NEAR(count, 10000, 400);
  // Two unrelated dice agree once in six throws, so 60000 throws give about 10000 agreements, as
  // many as each face gets. The standard deviation is about 91, so 400 leaves ample room.
  EXPECT_NEAR(agreements, 10000, 400);
}

TEST(random_source, the_highest_value_stays_below_the_end_of_a_range) {
  random_source dice(0);
  // The largest float below 1, the draw that rounding could most easily lift to the end of the
  // range.
  dice.follow([] { return 1 - 0x1p-24f; });
  EXPECT_EQ(dice.integer(3600, 72000), 71999);
  // An empty range gives its start.
  EXPECT_EQ(dice.integer(5, 5), 5);
}

TEST(preferences, outlive_the_run_in_a_file_that_only_the_owner_reads) {
  const temp_folder folder;
  disk_files files(folder.path / "made" / "on demand");
  preferences first(files);
  // Written as it stands, the line break would add a line that sets the uuid. It must be dropped,
  // so the rest stays part of the name.
  first.set("username", "a=b\nuuid=forged");
  first.flush();
  first.set("pw", "never flushed");

  // Reads what the flush put on disk, while the first object still holds an unflushed pw.
  const preferences second(files);
  EXPECT_EQ(second.get("username"), "a=buuid=forged");
  // The sum is empty only when both are, and a key that was not stored reads as empty.
  EXPECT_EQ(second.get("uuid") + second.get("pw"), "");
  EXPECT_EQ(fs::status(folder.path / "made/on demand/preferences.ini").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // A file already stands where the folder should be.
  EXPECT_THROW(disk_files(folder.path / "made/on demand/preferences.ini"), std::runtime_error);
}

TEST(json, malformed_texts_throw) {
  const std::string malformed[] = {
      "",        "{",      "[1,]",   "[1] 2", "[\"\xff\"]",
      "[1e999]", "[1e39]", "[null]", "{}",    std::string(100000, '[')};
  json::reader reader;
  for (const std::string& text : malformed) {
    // "{}" and "[null]" are valid JSON and fail only as a list of floats. The 100000 open brackets
    // must end in an error and not exhaust the stack.
    EXPECT_THROW(reader.parse(text).as_list<float>(), json::error) << text.substr(0, 20);
  }
}

TEST(application, opens_web_links_only) {
  struct browser : application {
    device kind() const override { return device::other; }
    void quit(int) override {}
    void set_resolution(int, int, bool) override {}
    void set_orientation(orientation) override {}
    void browse(std::string_view url) override { opened.emplace_back(url); }
    std::vector<std::string> opened;
  } app;
  for (const char* url : {"", "file:///etc/passwd", "httpx://a", "http://a", "https://b"}) {
    app.open_link(url);
  }
  EXPECT_THAT(app.opened, testing::ElementsAre("http://a", "https://b"));
}

TEST(command_line, refuses_what_it_does_not_understand) {
  const auto seed_of = [](std::vector<const char*> words) {
    // The first word is the program's own name, as in argv.
    words.insert(words.begin(), "program");
    return command_line(words.size(), words.data(), {{"--seed", "N", ""}}).number("--seed");
  };
  EXPECT_EQ(seed_of({"--seed", "18446744073709551615"}), UINT64_MAX);
  EXPECT_EQ(seed_of({"--help"}), std::nullopt);
  EXPECT_THROW(seed_of({"--sead", "1"}), std::runtime_error);
  EXPECT_THROW(seed_of({"--seed"}), std::runtime_error);
  // Must be refused, not wrapped round to the largest unsigned number.
  EXPECT_THROW(seed_of({"--seed", "-1"}), std::runtime_error);
  EXPECT_THROW(seed_of({"--seed", "1x"}), std::runtime_error);
}

TEST(uuid, is_random_and_of_version_4) {
  // The 4 is the version, and the digit from 8 to b carries the two fixed bits of the variant.
  EXPECT_THAT(
      random_uuid(),
      testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(random_uuid(), random_uuid());
}

}  // namespace
}  // namespace platform
