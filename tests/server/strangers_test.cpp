#include <gtest/gtest.h>

#include "client.h"
#include "platform/core/temp_folder.h"
#include "server/listener.h"

namespace annals::server {
namespace {

using platform::cat;
using namespace std::chrono_literals;

const std::string install = "uuid=11111111-2222-4333-8444-555555555555";
const std::string form_type = "Content-Type: application/x-www-form-urlencoded\r\n";

/// What strangers on loopback do to a server that speaks plain HTTP, so that nothing but the
/// server's own limits is measured.
struct strangers : ::testing::Test {
  http_reply send(const std::string& request, const std::string& from = "127.0.0.1",
                  std::chrono::milliseconds patience = 20s) {
    raw_connection line(open.port(), from, patience);
    if (!line.send(request)) return {};
    return line.reply();
  }
  std::string wallets() {
    return database(folder.path / "annals.db", "").run("SELECT count(*) FROM wallets").columns[0];
  }

  platform::temp_folder folder;
  ledger books{folder.path, 30};
  listener open{books, "127.0.0.1", 0, std::nullopt};
};

TEST_F(strangers, cannot_send_a_second_content_type) {
  for (const std::string second :
       {"Content-Type: text/plain\r\n", "content-type: application/x-www-form-urlencoded\r\n"}) {
    EXPECT_EQ(
        send(form_request("/kvd/buydrug.php", install + "&data=1", form_type + second)).status, 400)
        << second;
  }
  EXPECT_EQ(wallets(), "0");
  EXPECT_EQ(send(form_request("/kvd/buydrug.php", install + "&data=1")).status, 200);
  EXPECT_EQ(wallets(), "1");
}

}  // namespace
}  // namespace annals::server
