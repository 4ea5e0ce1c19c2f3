#include "server/listener.h"

#include <algorithm>
#include <array>
#include <future>
#include <list>
#include <map>
#include <set>
#include <thread>
#include <utility>  // Before the network library, whose coroutines forget it.

#include <openssl/ssl.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "platform/core/text.h"
#include "server/scripts.h"

namespace annals::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using clock = std::chrono::steady_clock;
using std::chrono_literals::operator""ms;

constexpr std::size_t longest_form = 16 * 1024, longest_headers = 16 * 1024;
/// What is read and thrown away of an overlong request, so that its sender still gets the reply.
constexpr std::size_t most_discarded = 4 * 1024 * 1024;
/// How long a connection is kept after its reply, for the other side to close it.
constexpr auto time_to_part = 2000ms;
constexpr std::string_view form_type = "application/x-www-form-urlencoded";

/// The key exchanges offered, whatever the host's settings for OpenSSL say: both are cheap, so that
/// no hello can make the server work long. TLS 1.2 keeps to them with either kind of certificate.
constexpr const char *groups = "X25519:P-256", *ciphers_before_1_3 = "kECDHE:!aNULL:!eNULL";

asio::ssl::context context_for(const credentials& tls) {
  asio::ssl::context context(asio::ssl::context::tls_server);
  SSL_CTX* raw = context.native_handle();
  SSL_CTX_set_options(raw, SSL_OP_NO_RENEGOTIATION | SSL_OP_NO_COMPRESSION);
  if (!SSL_CTX_set1_groups_list(raw, groups) || !SSL_CTX_set_cipher_list(raw, ciphers_before_1_3)) {
    throw std::runtime_error("cannot offer only the cheap key exchanges");
  }
  if (!SSL_CTX_set_min_proto_version(raw, TLS1_2_VERSION) ||
      SSL_CTX_use_certificate_chain_file(raw, tls.certificate.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(raw, tls.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(raw) != 1) {
    throw std::runtime_error(
        platform::cat("cannot use the certificate ", tls.certificate, " with the key ", tls.key));
  }
  return context;
}

/// Where a connection comes from, as far as limits are concerned. A host of IPv6 commonly has a
/// whole /64 network to choose its addresses from.
std::string place_of(const asio::ip::address& address) {
  if (address.is_v4()) return address.to_string();
  const asio::ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
  asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string() + "/64";
}

bool is_plain_form(const http::request<http::string_body>& request) {
  const auto transfer = request.find(http::field::transfer_encoding);
  return request.count(http::field::content_type) == 1 &&
         beast::iequals(request[http::field::content_type], form_type) &&
         request.find(http::field::content_encoding) == request.end() &&
         (transfer == request.end() || beast::iequals(transfer->value(), "chunked"));
}

}  // namespace

/// All that the listener does happens on one thread, but for the scripts, which run on workers.
class listener::engine {
 public:
  engine(ledger& books, const std::string& address, int port, const std::optional<credentials>& tls,
         const connection_limits& limits);
  ~engine();

  int port() const { return port_; }

 private:
  class connection;
  friend class connection;

  void accept();
  void admit(tcp::socket socket);
  void enter(connection& arrived);
  void leave_line(connection& served);
  void leave(connection& gone);

  ledger& books_;
  const connection_limits limits_;
  std::optional<asio::ssl::context> tls_;

  // What the connections take, which they give back when they close.
  std::map<std::string, int> per_place_;
  std::set<connection*> all_;
  std::list<connection*> waiting_;  ///< For their requests, the oldest first.

  asio::io_context io_{1};
  asio::executor_work_guard<asio::io_context::executor_type> running_{io_.get_executor()};
  tcp::acceptor acceptor_{io_};
  asio::steady_timer pause_{io_};
  int port_ = 0;
  asio::thread_pool workers_;
  std::thread loop_;
};

/// One connection: a handshake, one request, one reply.
class listener::engine::connection : public std::enable_shared_from_this<connection> {
 public:
  connection(engine& owner, tcp::socket socket, std::string place)
      : owner_(owner), place_(std::move(place)), plain_(std::move(socket)) {
    if (owner_.tls_) secure_.emplace(std::move(plain_), *owner_.tls_);
  }
  ~connection() { owner_.leave(*this); }

  void start() {
    owner_.enter(*this);
    if (!secure_) return read_header(owner_.limits_.handshake + owner_.limits_.request);
    deadline_in(owner_.limits_.handshake);
    secure_->async_handshake(asio::ssl::stream_base::server,
                             [self = shared_from_this()](beast::error_code failed) {
                               if (failed) return self->close();
                               self->read_header(self->owner_.limits_.request);
                             });
  }

  /// Ends the connection at once: whatever it waits for ends with an error.
  void close() {
    beast::error_code ignored;
    socket().shutdown(tcp::socket::shutdown_both, ignored);
    socket().close(ignored);
    timer_.cancel();
    owner_.leave(*this);
  }

  const std::string& place() const { return place_; }

  std::list<connection*>::iterator in_line;
  bool counted = false, waiting = false, writing = false;

 private:
  tcp::socket& socket() { return secure_ ? secure_->next_layer() : plain_; }
  void on_stream(auto act) {
    if (secure_) {
      act(*secure_);
    } else {
      act(plain_);
    }
  }

  void deadline_in(clock::duration time) {
    timer_.expires_after(time);
    timer_.async_wait([self = shared_from_this()](beast::error_code cancelled) {
      // A deadline that was moved after it had passed may still call.
      if (!cancelled && self->timer_.expiry() <= clock::now()) self->close();
    });
  }

  void read_header(clock::duration time) {
    deadline_in(time);
    parser_.emplace();
    parser_->header_limit(longest_headers);
    parser_->body_limit(longest_form);
    on_stream([this](auto& stream) {
      http::async_read_header(stream, buffer_, *parser_,
                              [self = shared_from_this()](beast::error_code failed, std::size_t) {
                                if (failed) return self->refuse(failed);
                                self->read_body();
                              });
    });
  }

  void read_body() {
    const auto then_read = [self = shared_from_this()](beast::error_code unsent, std::size_t) {
      if (unsent) return self->close();
      self->on_stream([&self](auto& stream) {
        http::async_read(stream, self->buffer_, *self->parser_,
                         [self](beast::error_code failed, std::size_t) {
                           if (failed) return self->refuse(failed);
                           self->dispatch();
                         });
      });
    };
    if (!beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
      return then_read({}, 0);
    }
    static constexpr std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
    on_stream([&](auto& stream) {
      asio::async_write(stream, asio::buffer(go_on.data(), go_on.size()), then_read);
    });
  }

  /// A request that could not be read whole: what is wrong with it is said, if it is the sender's
  /// fault, and otherwise the connection ends.
  void refuse(beast::error_code failed) {
    if (failed == http::error::body_limit || failed == http::error::header_limit) {
      discard_ = true;
      return reply({status::bad_request, "the request is too long"});
    }
    if (failed.category() == beast::error_code(http::error::bad_method).category() &&
        failed != http::error::end_of_stream && failed != http::error::partial_message) {
      return reply({status::bad_request, "the request is not HTTP/1.1"});
    }
    close();
  }

  void dispatch() {
    const http::request<http::string_body>& request = parser_->get();
    if (request.method() != http::verb::post) {
      return reply({status::wrong_method, "only POST is served"});
    }
    if (!is_plain_form(request)) {
      return reply({status::bad_request, "the body is not a plain URL-encoded form"});
    }
    const std::string_view target = request.target();
    std::string path(target.substr(0, target.find('?')));
    owner_.leave_line(*this);
    timer_.cancel();
    asio::post(owner_.workers_, [self = shared_from_this(), path = std::move(path),
                                 body = std::move(parser_->get().body())]() mutable {
      answer given = run_script(self->owner_.books_, path, body, self->place_);
      asio::io_context& loop = self->owner_.io_;
      asio::post(loop, [self = std::move(self), given = std::move(given)] { self->reply(given); });
    });
  }

  void reply(const answer& given) {
    owner_.leave_line(*this);
    writing = true;
    deadline_in(owner_.limits_.request);
    reply_.result(static_cast<http::status>(given.status));
    reply_.version(11);
    reply_.set(http::field::content_type, "text/plain; charset=utf-8");
    reply_.keep_alive(false);
    reply_.body() = given.text;
    reply_.prepare_payload();
    on_stream([this](auto& stream) {
      http::async_write(stream, reply_,
                        [self = shared_from_this()](beast::error_code failed, std::size_t) {
                          self->writing = false;
                          if (failed) return self->close();
                          self->part();
                        });
    });
  }

  /// Lets the other side read the reply and close first, so that it is not reset.
  void part() {
    if (discard_) return drain(owner_.limits_.request);
    if (!secure_) {
      beast::error_code ignored;
      plain_.shutdown(tcp::socket::shutdown_send, ignored);
      return drain(time_to_part);
    }
    deadline_in(time_to_part);
    secure_->async_shutdown([self = shared_from_this()](beast::error_code) { self->close(); });
  }

  void drain(clock::duration time) {
    deadline_in(time);
    read_and_discard();
  }
  void read_and_discard() {
    on_stream([this](auto& stream) {
      stream.async_read_some(asio::buffer(scrap_), [self = shared_from_this()](
                                                       beast::error_code failed, std::size_t read) {
        self->discarded_ += read;
        if (failed || self->discarded_ > most_discarded) return self->close();
        self->read_and_discard();
      });
    });
  }

  engine& owner_;
  const std::string place_;
  tcp::socket plain_;
  std::optional<asio::ssl::stream<tcp::socket>> secure_;
  asio::steady_timer timer_{owner_.io_};
  beast::flat_buffer buffer_{longest_headers + longest_form};
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> reply_;
  bool discard_ = false;
  std::size_t discarded_ = 0;
  std::array<char, 4096> scrap_;
};

listener::engine::engine(ledger& books, const std::string& address, int port,
                         const std::optional<credentials>& tls, const connection_limits& limits)
    : books_(books), limits_(limits), workers_(static_cast<std::size_t>(limits.workers)) {
  if (tls) tls_.emplace(context_for(*tls));
  try {
    const tcp::endpoint local(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
    acceptor_.open(local.protocol());
    // Without it a restarted server would have to wait for the old connections to time out.
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(local);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    port_ = acceptor_.local_endpoint().port();
  } catch (const std::exception& why) {
    throw std::runtime_error(
        platform::cat("cannot listen on ", address, ":", port, ": ", why.what()));
  }
  accept();
  loop_ = std::thread([this] { io_.run(); });
}

listener::engine::~engine() {
  // Once no connection is waiting for its request, no more work can come to the workers.
  std::promise<void> closed;
  asio::post(io_, [this, &closed] {
    beast::error_code ignored;
    acceptor_.close(ignored);
    pause_.cancel();
    while (!waiting_.empty()) waiting_.front()->close();
    closed.set_value();
  });
  closed.get_future().wait();
  workers_.join();
  // The replies of the last scripts are on their way; everything else ends now.
  asio::post(io_, [this] {
    for (connection* each : std::vector(all_.begin(), all_.end())) {
      if (!each->writing) each->close();
    }
  });
  running_.reset();
  loop_.join();
}

void listener::engine::accept() {
  acceptor_.async_accept([this](beast::error_code failed, tcp::socket socket) {
    if (!acceptor_.is_open()) return;
    if (failed) {
      // Such as having no file descriptors left, which the closing of others will mend.
      pause_.expires_after(100ms);
      pause_.async_wait([this](beast::error_code cancelled) {
        if (!cancelled) accept();
      });
      return;
    }
    admit(std::move(socket));
    accept();
  });
}

/// A connection that would break a limit is closed at once; the socket's destructor does it.
void listener::engine::admit(tcp::socket socket) {
  beast::error_code failed;
  const tcp::endpoint peer = socket.remote_endpoint(failed);
  if (failed) return;
  std::string place = place_of(peer.address());
  const auto from_there = per_place_.find(place);
  if (from_there != per_place_.end() && from_there->second >= limits_.per_address) return;
  if (std::ssize(all_) >= limits_.in_all) {
    if (waiting_.empty()) return;
    waiting_.front()->close();
  }
  socket.set_option(tcp::no_delay(true), failed);
  std::make_shared<connection>(*this, std::move(socket), std::move(place))->start();
}

void listener::engine::enter(connection& arrived) {
  ++per_place_[arrived.place()];
  all_.insert(&arrived);
  arrived.in_line = waiting_.insert(waiting_.end(), &arrived);
  arrived.counted = arrived.waiting = true;
}

/// A connection whose request is whole is no longer closed to make room.
void listener::engine::leave_line(connection& served) {
  if (!served.waiting) return;
  waiting_.erase(served.in_line);
  served.waiting = false;
}

void listener::engine::leave(connection& gone) {
  leave_line(gone);
  if (!gone.counted) return;
  gone.counted = false;
  const auto from_there = per_place_.find(gone.place());
  if (--from_there->second == 0) per_place_.erase(from_there);
  all_.erase(&gone);
}

listener::listener(ledger& books, const std::string& address, int port,
                   const std::optional<credentials>& tls, const connection_limits& limits)
    : engine_(std::make_unique<engine>(books, address, port, tls, limits)) {}

listener::~listener() = default;

int listener::port() const { return engine_->port(); }

}  // namespace annals::server
