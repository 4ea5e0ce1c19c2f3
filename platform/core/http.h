#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using form = std::vector<std::pair<std::string, std::string>>;

struct http_reply {
  std::string body;
  /// Empty on success. Holds "timeout" after a time-out, "SSL" after a TLS failure and "Unknown"
  /// when the host's name could not be resolved.
  std::string error;
};

/// Posts URL-encoded forms without blocking.
class http_client {
 public:
  virtual ~http_client() = default;

  virtual bool reachable() const = 0;

  /// Calls `done` exactly once, on this thread, and never before `post` has returned.
  virtual void post(const std::string& url, const form& fields, int timeout_seconds,
                    std::function<void(http_reply)> done) = 0;
};

}  // namespace platform
