/*
 * Runs the real network client against a small server on loopback that sends prepared bytes. The
 * fixture's post sends one form and turns the event loop until the reply has come, and the tests
 * compare its body and error.
 */
#include "platform/network.h"

#include <atomic>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "event_loop.h"
#include "platform/core/text.h"

namespace platform {
namespace {

/// Answers every request with the same bytes, whatever they are, and hangs up. Given none, it
/// never answers at all.
class canned_peer {
 public:
  explicit canned_peer(std::optional<std::string> bytes) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Each call returns 0 on success and the first failure ends the chain. Port 0 lets the system
    // choose, and getsockname then writes the chosen port into address for the url.
    if (bind(socket_, any, size) || listen(socket_, 8) || getsockname(socket_, any, &size)) {
      throw std::runtime_error("cannot listen");
    }
    url = cat("http://127.0.0.1:", ntohs(address.sin_port), "/");
    if (bytes) thread_ = std::thread([this, bytes] { serve(*bytes); });
  }
  ~canned_peer() {
    // The shutdown makes the waiting accept fail, which ends the loop in serve. The socket is
    // closed only after the join, so the thread never uses a closed descriptor.
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(socket_);
  }

  std::string url;
  std::atomic<int> requests = 0;  ///< Those that arrived with their body.

 private:
  void serve(const std::string& bytes) {
    for (int caller; (caller = accept(socket_, nullptr, nullptr)) >= 0; close(caller)) {
      std::string heard;
      // Reads up to the end of the form body, where + and & arrive as %2B and %26, or until the
      // caller hangs up.
      for (char c; !heard.ends_with("a=%2B%26") && read(caller, &c, 1) == 1;) heard += c;
      requests += heard.ends_with("a=%2B%26");
      // A client may leave in the middle of a long reply. Without MSG_NOSIGNAL that would raise
      // SIGPIPE and end the test program.
      send(caller, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread_;
};

// As a base, event_loop sets up the Qt application before client is built and takes it down after
// client is gone.
struct real_network : ::testing::Test, event_loop {
  http_reply post(const std::string& url, int timeout_seconds = 30) {
    std::optional<http_reply> got;
    client.post(url, {{"a", "+&"}}, timeout_seconds, [&got](http_reply reply) { got = reply; });
    EXPECT_FALSE(got) << "posting must not wait";
    run_until([&got] { return got.has_value(); });
    return *got;
  }

  network client;
};

TEST_F(real_network, posts_once_and_takes_only_a_plain_bounded_reply) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  // A body without a length ends where the connection does. The redirect is reported and not
  // followed, and the words of the status line do not reach the error.
  const struct {
    std::string bytes, body, error;
  } cases[] = {
      {ok + "Content-Length: 2\r\n\r\n13", "13", ""},
      {ok + "\r\n" + std::string(5'000'000, '1'), "", "Reply too long"},
      {ok + "Content-Length: 9\r\n\r\n13", "", "Connection lost"},
      {"", "", "Connection lost"},
      {"HTTP/1.1 307 There\r\nLocation: /there\r\n\r\n", "", "HTTP status 307"},
      {"HTTP/1.1 500 Unknown SSL timeout\r\n\r\n", "", "HTTP status 500"},
  };
  for (const auto& [bytes, body, error] : cases) {
    SCOPED_TRACE(bytes.substr(0, 50));
    const canned_peer peer(bytes);
    const http_reply got = post(peer.url);
    EXPECT_EQ(got.body, body);
    EXPECT_EQ(got.error, error);
    EXPECT_EQ(peer.requests, 1);
  }
}

TEST_F(real_network, gives_up_on_a_silent_peer) {
  // The temporary peer lives until the whole expression is done, so it is still listening while
  // post waits.
  EXPECT_EQ(post(canned_peer(std::nullopt).url, 1).error, "Request timeout");
}

TEST_F(real_network, refuses_a_certificate_file_that_holds_none) {
  EXPECT_THROW(network("/dev/null"), std::runtime_error);
}

}  // namespace
}  // namespace platform
