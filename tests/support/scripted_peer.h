#pragma once

#include <deque>

#include "support/online_game.h"
#include "tables/scramble.h"

namespace annals {

/// A server that says only what a test has it say.
struct scripted_peer : platform::http_client {
  struct request {
    /// The value of a field, or "(absent)".
    std::string operator[](std::string_view name) const {
      const auto found = std::ranges::find(fields, name, &platform::form::value_type::first);
      return found == fields.end() ? "(absent)" : found->second;
    }

    std::string url;
    platform::form fields;
    int timeout;
    std::function<void(platform::http_reply)> done;
  };

  bool reachable() const override { return up; }
  void post(const std::string& url, const platform::form& fields, int timeout_seconds,
            std::function<void(platform::http_reply)> done) override {
    open.push_back({url, fields, timeout_seconds, std::move(done)});
  }

  bool up = true;
  std::deque<request> open;  ///< Sent and not yet answered, the oldest first.
};

struct with_peer {
  scripted_peer peer;
};

/// A game whose server is a scripted peer.
struct scripted_game : with_peer, online_game {
  explicit scripted_game(std::string server = "annals.test", std::string fallback = "")
      : online_game({peer, platform::device::android, server, fallback}) {}

  /// Completes the oldest open request, and lets a frame pass.
  void complete(platform::http_reply with) {
    const scripted_peer::request oldest = peer.open.at(0);
    peer.open.pop_front();
    oldest.done(std::move(with));
    tasks.step(0);
  }
  void reply(std::string body) { complete({.body = std::move(body)}); }
  void fail(std::string error) { complete({.error = std::move(error)}); }

  void sign_in_as_lian() {
    me.username = "lian@example.org";
    me.pw = dns::Md5Sum("plum rain");
    me.store_login();
  }
};

using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

}  // namespace annals
