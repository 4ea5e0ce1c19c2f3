#include "server/listener.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>  // Before the network library, whose coroutines forget it.
#include <vector>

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
/// How often the deadlines are looked at.
constexpr auto watch_interval = 50ms;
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

/// Where a connection is in its life, as far as making room for others goes.
enum class stage {
  unfinished,  ///< Its request is not whole yet.
  busy,        ///< With the workers, or being answered: it is never closed to make room.
  answered,    ///< It waits only for the other side to close, or is drained: it goes first.
};

bool is_plain_form(const http::request<http::string_body>& request) {
  const auto transfer = request.find(http::field::transfer_encoding);
  return request.count(http::field::content_type) == 1 &&
         beast::iequals(request[http::field::content_type], form_type) &&
         request.find(http::field::content_encoding) == request.end() &&
         (transfer == request.end() || beast::iequals(transfer->value(), "chunked"));
}

}  // namespace

/// Threads as many as the machine has cores make the handshakes and read the requests, each
/// connection on a strand of its own; the scripts run on workers. What the connections share is
/// kept under one mutex rather than on a strand, so that the watch, a thread of its own, can end a
/// connection at its deadline even while every loop thread is busy.
class listener::engine {
 public:
  engine(ledger& books, const std::string& address, int port, const std::optional<credentials>& tls,
         const connection_limits& limits);
  ~engine();

  int port() const { return port_; }
  void stop();

 private:
  class connection;
  friend class connection;

  /// The connections of one address (one /64 network), and those that it may give up, the
  /// oldest first.
  struct hold {
    int count = 0;
    std::list<connection*> unfinished, answered;
  };
  /// How many connections an address may open now. It grows back over a second.
  struct allowance {
    double left;
    clock::time_point at;
  };

  void accept();
  void admit(tcp::socket socket);
  allowance& allowance_of(const std::string& place);
  bool make_room(const std::string& newcomer, int would_hold);
  /// Moves a connection on in its life, with a new deadline or none. False when it was ended.
  bool move(connection& moved, stage to, std::optional<clock::duration> deadline);
  void relink(connection& moved, stage to);
  void leave_line(connection& moved);
  void end(connection& gone);
  void end_locked(connection& gone);
  void watch();

  ledger& books_;
  const connection_limits limits_;
  std::optional<asio::ssl::context> tls_;

  std::mutex turn_;
  std::condition_variable woken_;
  bool stopping_ = false, over_ = false;
  // What the connections take, which they give back when they end.
  std::map<std::string, hold> holds_;
  std::set<connection*> all_;
  std::map<std::string, allowance> allowances_;
  std::size_t allowances_swept_ = 0;

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> running_{io_.get_executor()};
  tcp::acceptor acceptor_{asio::make_strand(io_)};
  asio::steady_timer pause_{acceptor_.get_executor()};
  int port_ = 0;
  asio::thread_pool workers_;
  std::vector<std::thread> loops_;
  std::thread watch_;
};

/// One connection: a handshake, one request, one reply.
class listener::engine::connection : public std::enable_shared_from_this<connection> {
 public:
  connection(engine& owner, tcp::socket socket, std::string place)
      : place(std::move(place)),
        owner_(owner),
        handle_(socket.native_handle()),
        plain_(std::move(socket)) {
    if (owner_.tls_) secure_.emplace(std::move(plain_), *owner_.tls_);
  }
  ~connection() { owner_.end(*this); }

  void start() {
    if (!secure_) return read_header();
    secure_->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](
                                                                 beast::error_code failed) {
      if (failed || !self->owner_.move(*self, stage::unfinished, self->owner_.limits_.request)) {
        return self->close();
      }
      self->read_header();
    });
  }

  /// Whatever it waits for ends with an error, from any thread. The socket itself is closed only
  /// with the connection, so that its descriptor cannot be another's by then.
  void cut() { ::shutdown(handle_, SHUT_RDWR); }

  const std::string place;
  // Kept by the engine, under its mutex.
  bool ended = false;
  stage at = stage::unfinished;
  hold* held_by = nullptr;
  std::list<connection*>::iterator in_line;
  clock::time_point since = clock::now(), deadline;

 private:
  void close() { owner_.end(*this); }

  void on_stream(auto act) {
    if (secure_) {
      act(*secure_);
    } else {
      act(plain_);
    }
  }

  void read_header() {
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
    // One that was closed in the meantime, to make room, at its deadline or for a stop, has nobody
    // to hear what its script did.
    if (!owner_.move(*this, stage::busy, std::nullopt)) return;
    const std::string_view target = request.target();
    std::string path(target.substr(0, target.find('?')));
    asio::post(owner_.workers_, [self = shared_from_this(), path = std::move(path),
                                 body = std::move(parser_->get().body())]() mutable {
      self->counted_.emplace(self->owner_.workers_.get_executor());
      run_script(
          self->owner_.books_, path, std::move(body), self->place, [self](const answer& given) {
            asio::post(self->plain_socket().get_executor(), [self, given] { self->reply(given); });
          });
    });
  }

  void reply(const answer& given) {
    if (!owner_.move(*this, stage::busy, owner_.limits_.request)) return;
    reply_.result(static_cast<http::status>(given.status));
    reply_.version(11);
    reply_.set(http::field::content_type, "text/plain; charset=utf-8");
    reply_.keep_alive(false);
    reply_.body() = given.text;
    reply_.prepare_payload();
    on_stream([this](auto& stream) {
      http::async_write(stream, reply_,
                        [self = shared_from_this()](beast::error_code failed, std::size_t) {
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
    owner_.move(*this, stage::answered, time_to_part);
    secure_->async_shutdown([self = shared_from_this()](beast::error_code) { self->close(); });
  }

  void drain(clock::duration time) {
    owner_.move(*this, stage::answered, time);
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

  tcp::socket& plain_socket() { return secure_ ? secure_->next_layer() : plain_; }

  /// Counted as the workers' from when its request reaches them until it goes, its sockets first,
  /// whichever thread lets go of it last: one that checks passwords may still hold it after its
  /// reply is written. So the engine, which joins the workers before anything else, outlives it.
  std::optional<asio::executor_work_guard<asio::thread_pool::executor_type>> counted_;
  engine& owner_;
  const int handle_;
  tcp::socket plain_;
  std::optional<asio::ssl::stream<tcp::socket>> secure_;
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
  watch_ = std::thread([this] { watch(); });
  for (unsigned n = 0; n < std::max(1u, std::thread::hardware_concurrency()); ++n) {
    loops_.emplace_back([this] { io_.run(); });
  }
}

listener::engine::~engine() {
  stop();
  // Nothing new comes to the workers now. They are joined once the connections that they took are
  // gone, so the replies to those, also to requests that waited for a password check, are written
  // before the loops end.
  workers_.join();
  running_.reset();
  for (std::thread& loop : loops_) loop.join();
  {
    const std::lock_guard held(turn_);
    over_ = true;
  }
  woken_.notify_one();
  watch_.join();
}

/// Takes no more connections and ends those still sending their requests. Those that reached the
/// workers are still answered; those that had their reply are given only a short time to part.
void listener::engine::stop() {
  {
    const std::lock_guard held(turn_);
    if (stopping_) return;
    stopping_ = true;
    const clock::time_point soon = clock::now() + time_to_part;
    for (connection* each : std::vector(all_.begin(), all_.end())) {
      if (each->at == stage::unfinished) end_locked(*each);
      if (each->at == stage::answered) each->deadline = std::min(each->deadline, soon);
    }
  }
  asio::post(acceptor_.get_executor(), [this] {
    beast::error_code ignored;
    acceptor_.close(ignored);
    pause_.cancel();
  });
}

void listener::engine::accept() {
  acceptor_.async_accept(asio::make_strand(io_),
                         [this](beast::error_code failed, tcp::socket socket) {
                           if (!acceptor_.is_open()) return;
                           if (failed) {
                             // Such as having no file descriptors left, which the closing of others
                             // will mend.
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
  socket.set_option(tcp::no_delay(true), failed);
  std::shared_ptr<connection> arrived;
  {
    const std::lock_guard held(turn_);
    allowance& allowed = allowance_of(place);
    const auto from_there = holds_.find(place);
    const int holding = from_there == holds_.end() ? 0 : from_there->second.count;
    if (stopping_ || allowed.left < 1 || holding >= limits_.per_address) return;
    if (std::ssize(all_) >= limits_.in_all && !make_room(place, holding + 1)) return;
    allowed.left -= 1;
    hold& there = holds_[place];
    ++there.count;
    arrived = std::make_shared<connection>(*this, std::move(socket), std::move(place));
    all_.insert(arrived.get());
    arrived->held_by = &there;
    arrived->in_line = there.unfinished.insert(there.unfinished.end(), arrived.get());
    arrived->deadline =
        arrived->since + limits_.handshake + (tls_ ? clock::duration::zero() : limits_.request);
  }
  arrived->start();
}

/// What `place` may still open, grown back since it last opened one. The addresses whose
/// allowance is whole again are forgotten whenever there are twice as many as before.
listener::engine::allowance& listener::engine::allowance_of(const std::string& place) {
  const clock::time_point now = clock::now();
  const double most = limits_.opened_per_second;
  const auto grown = [&](const allowance& it) {
    return std::min(most, it.left + most * std::chrono::duration<double>(now - it.at).count());
  };
  if (allowances_.size() > 2 * allowances_swept_) {
    std::erase_if(allowances_, [&](const auto& each) { return grown(each.second) >= most; });
    allowances_swept_ = std::max(allowances_.size(), static_cast<std::size_t>(limits_.in_all));
  }
  allowance& allowed = allowances_.try_emplace(place, allowance{most, now}).first->second;
  allowed = {grown(allowed), now};
  return allowed;
}

/// Closes one connection for a newcomer, at the cost of the address that would hold the most
/// with it: its oldest that has had its reply, or else its oldest unfinished. False when that is
/// the newcomer's own address and it has nothing to give up.
bool listener::engine::make_room(const std::string& newcomer, int would_hold) {
  const auto first_to_go = [](hold& there) {
    return there.answered.empty() ? there.unfinished.front() : there.answered.front();
  };
  hold* richest = nullptr;
  int most = 0;
  for (auto& [place, there] : holds_) {
    if (there.unfinished.empty() && there.answered.empty()) continue;
    const int holding = there.count + (place == newcomer);
    if (holding > most ||
        (holding == most && first_to_go(there)->since < first_to_go(*richest)->since)) {
      richest = &there;
      most = holding;
    }
  }
  if (!richest || most < would_hold) return false;
  end_locked(*first_to_go(*richest));
  return true;
}

bool listener::engine::move(connection& moved, stage to, std::optional<clock::duration> deadline) {
  const std::lock_guard held(turn_);
  if (moved.ended) return false;
  if (moved.at != to) relink(moved, to);
  const clock::time_point now = clock::now();
  moved.deadline = deadline ? now + *deadline : clock::time_point::max();
  if (stopping_ && to == stage::answered) {
    moved.deadline = std::min(moved.deadline, now + time_to_part);
  }
  return true;
}

/// Puts a connection in the line of its new stage, last, if that stage has one.
void listener::engine::relink(connection& moved, stage to) {
  leave_line(moved);
  moved.at = to;
  if (to == stage::busy) return;
  std::list<connection*>& line =
      to == stage::unfinished ? moved.held_by->unfinished : moved.held_by->answered;
  moved.in_line = line.insert(line.end(), &moved);
}

void listener::engine::leave_line(connection& moved) {
  if (moved.at == stage::unfinished) moved.held_by->unfinished.erase(moved.in_line);
  if (moved.at == stage::answered) moved.held_by->answered.erase(moved.in_line);
}

void listener::engine::end(connection& gone) {
  const std::lock_guard held(turn_);
  end_locked(gone);
}

void listener::engine::end_locked(connection& gone) {
  if (gone.ended) return;
  gone.ended = true;
  gone.cut();
  leave_line(gone);
  if (--gone.held_by->count == 0) holds_.erase(gone.place);
  all_.erase(&gone);
}

/// Ends the connections whose time is up, whatever the loop threads are doing.
void listener::engine::watch() {
  std::unique_lock held(turn_);
  while (!over_) {
    const clock::time_point now = clock::now();
    for (auto each = all_.begin(); each != all_.end();) {
      connection& one = **each++;
      if (one.deadline <= now) end_locked(one);
    }
    woken_.wait_for(held, watch_interval);
  }
}

listener::listener(ledger& books, const std::string& address, int port,
                   const std::optional<credentials>& tls, const connection_limits& limits)
    : engine_(std::make_unique<engine>(books, address, port, tls, limits)) {}

listener::~listener() = default;

int listener::port() const { return engine_->port(); }

void listener::stop() { engine_->stop(); }

}  // namespace annals::server
