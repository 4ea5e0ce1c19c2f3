#include "server/listener.h"

#include <chrono>

#include <httplib.h>
#include <openssl/ssl.h>

#include "platform/core/text.h"
#include "server/scripts.h"

namespace annals::server {
namespace {

using clock = std::chrono::steady_clock;
using tls_context = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

constexpr std::size_t longest_form = 16 * 1024;
constexpr std::size_t longest_request = 2 * longest_form;  ///< With its headers.
constexpr std::chrono::seconds time_for_a_request{10};

tls_context context_for(const std::optional<credentials>& tls) {
  tls_context context(nullptr, SSL_CTX_free);
  if (!tls) return context;
  context.reset(SSL_CTX_new(TLS_server_method()));
  if (!context || !SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) ||
      SSL_CTX_use_certificate_chain_file(context.get(), tls->certificate.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context.get(), tls->key.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context.get()) != 1) {
    throw std::runtime_error(
        platform::cat("cannot use the certificate ", tls->certificate, " with the key ", tls->key));
  }
  return context;
}

/// One connection, which runs dry after so many bytes or seconds. The library's own streams would
/// read headers without end.
class bounded_stream final : public httplib::Stream {
 public:
  bounded_stream(socket_t socket, SSL_CTX* tls)
      : socket_(socket), chain_(BIO_new_socket(socket, BIO_CLOSE)) {
    if (tls) chain_ = BIO_push(BIO_new_ssl(tls, /*client=*/0), chain_);
  }
  ~bounded_stream() override { BIO_free_all(chain_); }

  ssize_t read(char* out, std::size_t most) override {
    if (!is_readable()) return -1;
    const int length = BIO_read(chain_, out, static_cast<int>(std::min(most, allowance_)));
    allowance_ -= std::max(length, 0);
    return length;
  }
  ssize_t write(const char* bytes, std::size_t length) override {
    const int written = BIO_write(chain_, bytes, static_cast<int>(length));
    return written > 0 ? written : -1;
  }

  /// Throws away the rest of an overlong request. Hanging up on a sender would lose it the reply.
  void discard_excess() {
    if (longest_request - allowance_ < longest_form) return;
    char excess[4096];
    while (clock::now() < deadline_ && recv(socket_, excess, sizeof excess, 0) > 0) {
    }
  }

  bool is_readable() const override { return allowance_ > 0 && clock::now() < deadline_; }
  bool is_writable() const override { return true; }
  socket_t socket() const override { return socket_; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}

 private:
  socket_t socket_;
  BIO* chain_;
  std::size_t allowance_ = longest_request;
  clock::time_point deadline_ = clock::now() + time_for_a_request;
};

/// The body is read here, since the library's own reading of forms is lax and stops at 8 KiB.
answer post(ledger& books, const httplib::Request& request, const httplib::ContentReader& read) {
  if (!request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    return {status::bad_request, "the body is not a URL-encoded form"};
  }
  std::string body;
  const bool whole = read([&body](const char* bytes, std::size_t length) {
    return body.append(bytes, length).size() <= longest_form;
  });
  if (!whole) return {status::bad_request, "the form is too long or incomplete"};
  return run_script(books, request.path, body);
}

void send(httplib::Response& response, const answer& given) {
  response.status = given.status;
  response.set_content(given.text, "text/plain");
}

}  // namespace

class listener::http_server final : public httplib::Server {
 public:
  http_server(ledger& books, tls_context tls) : tls_(std::move(tls)) {
    set_tcp_nodelay(true);
    // By default a second server could share the port, and take half of the requests.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
      if (request.method == "POST") return HandlerResponse::Unhandled;
      send(response, {status::wrong_method, "only POST is served"});
      return HandlerResponse::Handled;
    });
    Post(".*", [&books](const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& read) {
      send(response, post(books, request, read));
    });
  }

  /// Returns the port that was bound.
  int open(const std::string& address, int port) {
    const int bound = port == 0                     ? bind_to_any_port(address)
                      : bind_to_port(address, port) ? port
                                                    : 0;
    if (bound <= 0) {
      throw std::runtime_error(platform::cat("cannot listen on ", address, ":", port));
    }
    ::listen(svr_sock_, SOMAXCONN);  // The library lets only five connections wait.
    return bound;
  }

 private:
  /// One request for each connection.
  bool process_and_close_socket(socket_t socket) override {
    bounded_stream stream(socket, tls_.get());
    bool closed = false;
    // Asking for a range could have a purchase made and its receipt refused.
    const auto whole_replies = [](httplib::Request& request) { request.ranges.clear(); };
    const bool answered = process_request(stream, /*close_connection=*/true, closed, whole_replies);
    stream.discard_excess();
    return answered;
  }

  tls_context tls_;
};

listener::listener(ledger& books, const std::string& address, int port,
                   const std::optional<credentials>& tls)
    : http_(std::make_unique<http_server>(books, context_for(tls))),
      port_(http_->open(address, port)),
      accepting_([this] { http_->listen_after_bind(); }) {
  // A server that has not begun to run cannot be stopped.
  while (!http_->is_running()) std::this_thread::yield();
}

listener::~listener() {
  http_->stop();
  accepting_.join();
}

}  // namespace annals::server
