#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <openssl/ssl.h>

#include "platform/core/text.h"

namespace annals::server {

/// The status and the body of a reply; status 0 when there was none.
struct http_reply {
  int status = 0;
  std::string body;
};

/// One connection to a listener on loopback, from any address of 127.0.0.0/8, byte by byte as a
/// careless or hostile client would make it. Every wait is bounded.
class raw_connection {
 public:
  raw_connection(int port, const std::string& from = "127.0.0.1",
                 std::chrono::milliseconds patience = std::chrono::seconds(20))
      : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (socket_ < 0) throw std::runtime_error("no socket");
    // So that writing to a connection that the server has closed fails, as it does for the game.
    std::signal(SIGPIPE, SIG_IGN);
    const timeval wait{patience.count() / 1000, static_cast<long>(patience.count() % 1000) * 1000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in here{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &here.sin_addr);
    sockaddr_in there{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &there.sin_addr);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&here), sizeof here) != 0 ||
        ::connect(socket_, reinterpret_cast<sockaddr*>(&there), sizeof there) != 0) {
      throw std::runtime_error("cannot connect from " + from);
    }
  }
  ~raw_connection() {
    tls_.reset();
    ::close(socket_);
  }
  raw_connection(const raw_connection&) = delete;
  raw_connection& operator=(const raw_connection&) = delete;

  /// Whether the server's certificate was proven by `ca`. Offers only the key exchanges in `groups`
  /// (such as "X25519:P-256") and TLS no newer than `newest`, when they are given.
  bool handshake(const std::string& ca, const char* groups = nullptr, int newest = 0) {
    context_.reset(SSL_CTX_new(TLS_client_method()));
    SSL_CTX_load_verify_locations(context_.get(), ca.c_str(), nullptr);
    SSL_CTX_set_verify(context_.get(), SSL_VERIFY_PEER, nullptr);
    if (groups && SSL_CTX_set1_groups_list(context_.get(), groups) != 1) {
      throw std::runtime_error(platform::cat("no such groups as ", groups));
    }
    if (newest) SSL_CTX_set_max_proto_version(context_.get(), newest);
    tls_.reset(SSL_new(context_.get()));
    SSL_set_fd(tls_.get(), socket_);
    return SSL_connect(tls_.get()) == 1;
  }

  /// False when the server no longer takes them.
  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      const long sent = tls_ ? SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()))
                             : ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  /// A reply, read as far as its length says, as browsers and the game read it.
  http_reply reply() {
    std::string got;
    char bytes[4096];
    std::size_t end = std::string::npos;
    while (got.size() < end) {
      const long read = tls_ ? SSL_read(tls_.get(), bytes, sizeof bytes)
                             : ::recv(socket_, bytes, sizeof bytes, 0);
      if (read <= 0) break;
      got.append(bytes, static_cast<std::size_t>(read));
      const std::size_t body = got.find("\r\n\r\n"), length = got.find("Content-Length: ");
      if (body != std::string::npos && length < body) {
        end = body + 4 + std::stoul(got.substr(length + 16));
      }
    }
    http_reply parsed;
    if (got.starts_with("HTTP/1.1 ") && got.size() >= 12)
      parsed.status = std::stoi(got.substr(9, 3));
    const std::size_t body = got.find("\r\n\r\n");
    if (body != std::string::npos) parsed.body = got.substr(body + 4);
    return parsed;
  }

  /// Whether the server has closed its side, looking without waiting.
  bool closed_by_server() const {
    pollfd state{.fd = socket_, .events = POLLIN | POLLRDHUP};
    if (::poll(&state, 1, 0) <= 0) return false;
    char byte;
    return (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) ||
           ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
  }

  /// Waits at most `time` for the server to close.
  bool closed_within(std::chrono::milliseconds time) const {
    const auto end = std::chrono::steady_clock::now() + time;
    while (!closed_by_server()) {
      if (std::chrono::steady_clock::now() > end) return false;
      ::poll(nullptr, 0, 10);
    }
    return true;
  }

 private:
  int socket_;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{nullptr, SSL_CTX_free};
  std::unique_ptr<SSL, decltype(&SSL_free)> tls_{nullptr, SSL_free};
};

/// The form fields of the install and the login that the tests send as, and the one header that a
/// form needs.
inline const std::string install = "uuid=11111111-2222-4333-8444-555555555555";
inline const std::string login = "&username=lian%40example.org&pw=0cc175b9c0f1b6a831c399e269772661";
inline const std::string form_type = "Content-Type: application/x-www-form-urlencoded\r\n";

inline std::string form_request(std::string_view path, std::string_view body,
                                std::string_view headers = form_type) {
  return platform::cat("POST ", path, " HTTP/1.1\r\nHost: 127.0.0.1\r\n", headers,
                       "Content-Length: ", body.size(), "\r\nConnection: close\r\n\r\n", body);
}

/// The first thing that a client offering only `groups` sends, which a flood can send again and
/// again without doing any cryptography of its own.
inline std::string client_hello(const char* groups) {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                  SSL_CTX_free);
  SSL_CTX_set1_groups_list(context.get(), groups);
  const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
  BIO* const sent = BIO_new(BIO_s_mem());
  SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), sent);
  SSL_connect(tls.get());  // Which stops to wait for the server.
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(sent, &bytes);
  return std::string(bytes, static_cast<std::size_t>(size));
}

/// One whole exchange over TLS.
inline http_reply post(int port, const std::string& ca, std::string_view path,
                       std::string_view body, const std::string& from = "127.0.0.1") {
  raw_connection line(port, from);
  if (!line.handshake(ca) || !line.send(form_request(path, body))) return {};
  return line.reply();
}

/// Buyers who count the purchases that they were told of, to set against those that the books hold.
struct buyers {
  /// Each with an install of its own, from one address, until a purchase cannot be sent.
  void buy(int port, const std::string& ca, int count, const std::string& from) {
    for (int n = 0; n < count; ++n) {
      crowd.emplace_back([this, port, ca, n, from](std::stop_token over) {
        const std::string form =
            platform::cat("uuid=11111111-2222-4333-8444-", 100000000000 + n, "&data=0");
        while (!over.stop_requested()) try {
            told += post(port, ca, "/kvd/buydrug.php", form, from).body.find(R"("c":1)") !=
                    std::string::npos;
          } catch (const std::runtime_error&) {
            return;  // Nobody listens any more.
          }
      });
    }
  }

  std::atomic<int> told = 0;
  std::vector<std::jthread> crowd;
};

}  // namespace annals::server
