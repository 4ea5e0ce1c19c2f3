#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/core/temp_folder.h"
#include "platform/core/text.h"

namespace annals::server {
namespace {

using platform::cat;

/// Runs the launcher of ./play with a script in place of the game.
struct local_server : ::testing::Test {
  /// What the game was started with, and what it then got from the server, if it was given one.
  std::string play(const std::string& arguments, const std::string& server = ANNALS_SERVER) {
    files.write("game", R"(#!/bin/bash
      echo "$*"
      if [[ $5 == --ca ]]; then
        curl -sS --noproxy '*' --cacert "$6" "https://$4/kvd/buydrug.php" -d data=0 \
          -d uuid=11111111-2222-4333-8444-555555555555
      fi)");
    const std::string command =
        cat("cd '", folder.path.string(), "' && chmod +x game && ",
            R"(bash -euc 'source "$0" && run_game ./game "$@"' ')", ANNALS_SOURCE,
            "/tools/local_server.sh' '", server, "' ", arguments, " >said 2>complaints");
    EXPECT_EQ(std::system(command.c_str()), 0) << files.read("complaints");
    return files.read("said");
  }

  platform::temp_folder folder;
  platform::disk_files files{folder.path};
};

TEST_F(local_server, runs_for_as_long_as_the_game_and_remembers) {
  EXPECT_THAT(play("--data 'my saves'"), testing::HasSubstr(R"({"fish":27,)"));
  const std::string certificate = files.read("my saves/server/cert.pem");
  EXPECT_THAT(play("--data 'my saves'"), testing::HasSubstr(R"({"fish":24,)"));
  EXPECT_EQ(files.read("my saves/server/cert.pem"), certificate);

  // The write-ahead log is there until the last server has closed the database.
  const auto running = [this] { return files.exists("my saves/server/annals.db-wal"); };
  for (int wait = 0; wait < 3000 && running(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(running());
}

TEST_F(local_server, is_left_out_when_it_is_not_wanted_or_cannot_start) {
  for (const std::string arguments : {"--help", "--version", "--server annals.test"}) {
    EXPECT_EQ(play("--data saves " + arguments), "--data saves " + arguments + "\n");
  }
  EXPECT_FALSE(files.exists("saves"));
  EXPECT_EQ(play("--data saves", "/bin/false"), "--data saves\n");
}

}  // namespace
}  // namespace annals::server
