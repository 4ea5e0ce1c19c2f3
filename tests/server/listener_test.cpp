#include "server/listener.h"

#include <sched.h>

#include <atomic>
#include <deque>
#include <functional>
#include <list>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client.h"
#include "platform/core/temp_folder.h"
#include "support/certificate.h"

namespace annals::server {
namespace {

using platform::cat;
using namespace std::chrono_literals;
using clock = std::chrono::steady_clock;

/// The address of loopback numbered `n`, other than 127.0.0.1.
std::string stranger(int n) { return cat("127.0.", 1 + n / 250, ".", 1 + n % 250); }

/// A certificate for loopback whose key is RSA, where ./play makes one of elliptic curves.
credentials rsa_certificate(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const credentials made{folder / "cert.pem", folder / "key.pem"};
  const std::string command =
      cat("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=annals -addext "
          "subjectAltName=IP:127.0.0.1 -keyout '",
          made.key, "' -out '", made.certificate, "' 2>/dev/null");
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
  return made;
}

/// Addresses that open connections as fast as they can, as many as one address may hold, and keep
/// them until the server closes them, for as long as this lives. What each does with a new one is
/// `use`; by default it leaves it idle.
class churn {
 public:
  churn(
      int port, int addresses, std::size_t each,
      std::function<void(raw_connection&)> use = [](raw_connection&) {}) {
    for (int n = 0; n < addresses; ++n) {
      crowd_.emplace_back([port, each, use, from = stranger(n)](std::stop_token over) {
        std::list<raw_connection> held;
        while (!over.stop_requested()) {
          held.remove_if([](const raw_connection& line) { return line.closed_by_server(); });
          if (held.size() >= each) {
            std::this_thread::sleep_for(1ms);
            continue;
          }
          try {
            use(held.emplace_back(port, from, 1s));
          } catch (const std::runtime_error&) {
          }
        }
      });
    }
  }

 private:
  std::vector<std::jthread> crowd_;
};

struct listening : ::testing::Test {
  http_reply post(std::string_view path, std::string_view body,
                  const std::string& from = "127.0.0.1") {
    return server::post(open->port(), tls.certificate, path, body, from);
  }
  http_reply send(const std::string& request) {
    raw_connection line(open->port());
    if (!line.handshake(tls.certificate) || !line.send(request)) return {};
    return line.reply();
  }
  std::string wallets() {
    return database(folder.path / "annals.db", "").run("SELECT count(*) FROM wallets").columns[0];
  }
  void listen(const connection_limits& limits) { open.emplace(books, "127.0.0.1", 0, tls, limits); }

  platform::temp_folder folder;
  ledger books{folder.path, 30};
  credentials tls = make_certificate(folder.path);
  std::optional<listener> open{std::in_place, books, "127.0.0.1", 0, tls};
};

TEST_F(listening, bounds_what_it_reads_and_takes_only_plain_forms) {
  const auto report = [&](std::size_t length, std::string headers = form_type) {
    return send(form_request("/kvd/geterr.php?v=0.5", install + "&data=" + std::string(length, 'x'),
                             headers))
        .status;
  };
  std::string endless = form_type;
  for (int n = 0; n < 50; ++n) endless += cat("X-", n, ": ", std::string(1000, 'x'), "\r\n");

  EXPECT_EQ(report(12000), 200);
  EXPECT_EQ(report(1, form_type + "Range: bytes=900-1000\r\n"), 200);
  EXPECT_EQ(report(17000), 400);
  EXPECT_EQ(report(2'000'000), 400);
  EXPECT_EQ(report(1, endless), 400);
  EXPECT_EQ(send("GET /kvd/getv1.php HTTP/1.1\r\nHost: a\r\n\r\n").status, 405);
  EXPECT_EQ(send("a pinch of salt\r\n\r\n").status, 400);
  EXPECT_EQ(post("/annals.db", install).status, 404);

  // A purchase, in every way that the page does not allow.
  const std::string purchase = install + "&data=1";
  constexpr char gzip_bytes[] =
      "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x2b\x2d\xcd\x4c\xb1\x35\x84\x02\x5d\x23\x20\xd0\x35"
      "\x31\x36\x36\xd6\xb5\x30\x31\x31\xd1\x35\x45\x02\x6a\x29\x89\x25\x89\xb6\x86\x00\x40\xf9\x8e"
      "\x9b\x30\x00\x00\x00";
  constexpr char deflate_bytes[] =
      "\x78\x9c\x2b\x2d\xcd\x4c\xb1\x35\x84\x02\x5d\x23\x20\xd0\x35\x31\x36\x36\xd6\xb5\x30\x31\x31"
      "\xd1\x35\x45\x02\x6a\x29\x89\x25\x89\xb6\x86\x00\x16\xec\x0b\x44";
  const std::string gzipped(gzip_bytes, sizeof gzip_bytes - 1);
  const std::string deflated(deflate_bytes, sizeof deflate_bytes - 1);
  const std::pair<std::string, std::string> lax[] = {
      {"Content-Type: multipart/form-data\r\n", purchase},
      {"Content-Type: application/x-www-form-urlencoded; charset=utf-8\r\n", purchase},
      {"Content-Type: application/x-www-form-urlencodedx\r\n", purchase},
      {"", purchase},
      {form_type + "Content-Encoding: gzip\r\n", gzipped},
      {form_type + "Content-Encoding: deflate\r\n", deflated},
      {form_type + "Content-Encoding: identity\r\n", purchase},
  };
  for (const auto& [headers, body] : lax) {
    EXPECT_EQ(send(form_request("/kvd/buydrug.php", body, headers)).status, 400) << headers;
  }
  const std::string chunked = form_type + "Transfer-Encoding: gzip, chunked\r\n";
  EXPECT_EQ(send(cat("POST /kvd/buydrug.php HTTP/1.1\r\nHost: a\r\n", chunked, "\r\n33\r\n",
                     gzipped, "\r\n0\r\n\r\n"))
                .status,
            400);
  EXPECT_EQ(wallets(), "0");

  EXPECT_EQ(send(form_request("/kvd/buydrug.php", purchase,
                              "content-type: Application/X-WWW-Form-URLEncoded\r\n"))
                .status,
            200);
  EXPECT_EQ(wallets(), "1");
}

TEST_F(listening, refuses_a_port_in_use_and_a_key_that_does_not_fit) {
  EXPECT_THROW(listener(books, "127.0.0.1", open->port(), tls), std::runtime_error);
  const credentials mismatched{tls.certificate, make_certificate(folder.path / "other").key};
  EXPECT_THROW(listener(books, "127.0.0.1", 0, mismatched), std::runtime_error);
}

TEST_F(listening, answers_beside_idle_and_half_open_connections) {
  // Ten from each of twenty addresses: half send nothing, half the start of a TLS hello.
  std::deque<raw_connection> strangers;
  for (int n = 0; n < 200; ++n) {
    strangers.emplace_back(open->port(), stranger(n % 20));
    if (n % 2) strangers.back().send("\x16\x03\x01");
  }
  // The best of three, so that a busy machine does not count against the server.
  auto best = clock::duration::max();
  for (int n = 0; n < 3; ++n) {
    const auto start = clock::now();
    EXPECT_EQ(post("/kvd/getv1.php", install).body, R"({"fish":30,"drug0":0,"drug1":0})");
    best = std::min(best, clock::now() - start);
  }
  EXPECT_LT(best, 1s);
  const auto dropped = std::ranges::count_if(strangers, &raw_connection::closed_by_server);
  EXPECT_EQ(dropped, 0) << "nobody had to make room";
  std::printf("A refresh beside 200 idle and half-open connections took %.1f ms.\n",
              std::chrono::duration<double, std::milli>(best).count());
}

TEST_F(listening, gives_each_connection_its_time_and_no_more) {
  listen({.handshake = 1000ms, .request = 500ms});
  raw_connection idle(open->port()), half_open(open->port()), slow(open->port());
  half_open.send("\x16\x03\x01");
  ASSERT_TRUE(slow.handshake(tls.certificate));
  // The slow sender keeps sending, a byte at a time, well past its time.
  const std::string request = form_request("/kvd/getv1.php", install);
  bool cut_off = false;
  for (std::size_t at = 0; at < request.size() && !cut_off; ++at) {
    cut_off = !slow.send(request.substr(at, 1)) || slow.closed_by_server();
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(cut_off);
  EXPECT_TRUE(idle.closed_within(5s));
  EXPECT_TRUE(half_open.closed_within(5s));
  EXPECT_EQ(post("/kvd/getv1.php", install).status, 200);

  // Plain HTTP has the time of both for its request.
  const listener plain(books, "127.0.0.1", 0, std::nullopt,
                       {.handshake = 1000ms, .request = 500ms});
  raw_connection unencrypted(plain.port());
  unencrypted.send("POST /kvd/getv1.php HTTP/1.1\r\n");
  EXPECT_TRUE(unencrypted.closed_within(5s));
}

TEST_F(listening, bounds_the_connections_of_each_address_and_of_all) {
  listen({.in_all = 10, .per_address = 4});
  std::deque<raw_connection> crowd;
  for (int n = 0; n < 5; ++n) crowd.emplace_back(open->port(), stranger(0));
  EXPECT_TRUE(crowd.back().closed_within(5s)) << "the fifth from one address";
  crowd.pop_back();
  for (int n = 1; n < 7; ++n) crowd.emplace_back(open->port(), stranger(n));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(std::ranges::count_if(crowd, &raw_connection::closed_by_server), 0);

  // All ten are taken: a newcomer is let in, and the oldest of the most crowded address makes room.
  EXPECT_EQ(post("/kvd/getv1.php", install, stranger(9)).status, 200);
  EXPECT_TRUE(crowd.front().closed_within(5s));
  EXPECT_EQ(std::ranges::count_if(crowd, &raw_connection::closed_by_server), 1);
}

TEST_F(listening, offers_only_the_cheap_key_exchanges_with_either_kind_of_certificate) {
  struct offer {
    const char* groups;
    int newest;
    bool served;
  };
  constexpr offer offers[] = {
      {"X25519", TLS1_3_VERSION, true},       {"P-256", TLS1_3_VERSION, true},
      {"X25519:P-256", TLS1_2_VERSION, true}, {"P-256", TLS1_2_VERSION, true},
      {"P-384", TLS1_3_VERSION, false},       {"P-521", TLS1_3_VERSION, false},
      {"P-521", TLS1_2_VERSION, false},       {"X448", TLS1_3_VERSION, false},
      {"ffdhe2048", TLS1_3_VERSION, false},   {"ffdhe8192", TLS1_3_VERSION, false},
      {"ffdhe8192", TLS1_2_VERSION, false},
  };
  const credentials rsa = rsa_certificate(folder.path / "rsa");
  const listener with_rsa(books, "127.0.0.1", 0, rsa);
  const std::pair<int, std::string> servers[] = {{open->port(), tls.certificate},
                                                 {with_rsa.port(), rsa.certificate}};
  for (const auto& [port, certificate] : servers) {
    for (const auto& [groups, newest, served] : offers) {
      raw_connection line(port);
      EXPECT_EQ(line.handshake(certificate, groups, newest), served)
          << groups << " up to " << std::hex << newest << " with " << certificate;
    }
  }
}

TEST_F(listening, makes_room_with_connections_that_had_their_reply) {
  const std::string overlong = cat("POST /kvd/geterr.php HTTP/1.1\r\nHost: a\r\n", form_type,
                                   "Content-Length: 100000\r\n\r\n");
  // Answered, and waiting for the other side to close; refused for length, and being drained.
  for (const std::string& request : {form_request("/kvd/getv1.php", install), overlong}) {
    listen({.in_all = 4});
    std::deque<raw_connection> answered;
    for (int n = 0; n < 4; ++n) {
      raw_connection& line = answered.emplace_back(open->port(), stranger(0));
      ASSERT_TRUE(line.handshake(tls.certificate) && line.send(request));
      ASSERT_NE(line.reply().status, 0);
    }
    EXPECT_EQ(post("/kvd/getv1.php", install, stranger(1)).status, 200) << request;
    EXPECT_EQ(std::ranges::count_if(answered, &raw_connection::closed_by_server), 1);
  }
}

TEST_F(listening, serves_a_player_beside_a_crowd_of_drained_connections) {
  // 33 addresses hold 16 connections each, all refused for their length and being drained.
  const std::string overlong = cat("POST /kvd/geterr.php HTTP/1.1\r\nHost: a\r\n", form_type,
                                   "Content-Length: 100000\r\n\r\n");
  const churn crowd(open->port(), 33, 16, [&](raw_connection& line) {
    if (line.handshake(tls.certificate) && line.send(overlong)) line.reply();
  });
  std::this_thread::sleep_for(1s);
  int served = 0;
  for (int n = 0; n < 10; ++n) served += post("/kvd/getv1.php", install).status == 200;
  EXPECT_EQ(served, 10);
}

TEST_F(listening, makes_room_at_the_cost_of_the_most_crowded_address) {
  listen({.in_all = 5});
  const raw_connection oldest(open->port(), stranger(1));
  std::deque<raw_connection> crowd;
  for (int n = 0; n < 4; ++n) crowd.emplace_back(open->port(), stranger(0));
  std::this_thread::sleep_for(100ms);

  EXPECT_EQ(post("/kvd/getv1.php", install, stranger(2)).status, 200);
  EXPECT_TRUE(crowd.front().closed_within(5s));
  EXPECT_EQ(std::ranges::count_if(crowd, &raw_connection::closed_by_server), 1);
  EXPECT_FALSE(oldest.closed_by_server());
}

TEST_F(listening, bounds_how_fast_one_address_opens_connections) {
  listen({.opened_per_second = 4});
  const auto start = clock::now();
  int served = 0;
  for (int n = 0; n < 12; ++n) served += post("/kvd/getv1.php", install, stranger(0)).status == 200;
  const double seconds = std::chrono::duration<double>(clock::now() - start).count();
  EXPECT_GE(served, 4) << "a second's worth at once";
  EXPECT_LE(served, 4 + 4 * seconds + 1);
  EXPECT_EQ(post("/kvd/getv1.php", install, stranger(1)).status, 200) << "another address";
}

TEST_F(listening, serves_a_slow_player_beside_churn) {
  listen({.in_all = 100, .per_address = 4});
  const churn crowd(open->port(), 40, 4);
  std::this_thread::sleep_for(200ms);
  int served = 0;
  for (int n = 0; n < 6; ++n) {
    raw_connection line(open->port());
    if (!line.handshake(tls.certificate)) continue;
    std::this_thread::sleep_for(300ms);  // A distant player's.
    served += line.send(form_request("/kvd/getv1.php", install)) && line.reply().status == 200;
  }
  EXPECT_EQ(served, 6);
}

/// What the books hold of the purchases that `buyers` made.
int purchases_made(const std::filesystem::path& folder) {
  return static_cast<int>(
      database(folder / "annals.db", "").run("SELECT total(drug0) FROM wallets").number(0));
}

TEST_F(listening, answers_every_purchase_that_it_makes_while_it_makes_room) {
  const platform::temp_folder rich_folder;
  ledger rich(rich_folder.path, 1'000'000'000);
  // Twice as many buyers as there is room for: each newcomer closes one that is under way.
  const listener shop(rich, "127.0.0.1", 0, tls,
                      {.in_all = 8, .per_address = 16, .opened_per_second = 1000});
  buyers buying;
  buying.buy(shop.port(), tls.certificate, 16, stranger(0));
  std::this_thread::sleep_for(2s);
  buying.crowd.clear();
  const int made = purchases_made(rich_folder.path);
  EXPECT_EQ(made, buying.told);
  std::printf("%d purchases were made, %d of them told.\n", made, buying.told.load());
}

/// The threads of this process.
std::set<pid_t> threads() {
  std::set<pid_t> found;
  for (const auto& each : std::filesystem::directory_iterator("/proc/self/task")) {
    found.insert(std::stoi(each.path().filename().string()));
  }
  return found;
}

std::ptrdiff_t open_files() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

/// Keeps this thread, and those that it starts, to one core for as long as it lives.
struct one_core {
  one_core() {
    sched_getaffinity(0, sizeof all, &all);
    cpu_set_t first;
    CPU_ZERO(&first);
    for (int cpu = 0; CPU_COUNT(&first) == 0; ++cpu) {
      if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &first);
    }
    sched_setaffinity(0, sizeof first, &first);
  }
  ~one_core() { sched_setaffinity(0, sizeof all, &all); }
  cpu_set_t all;
};

TEST_F(listening, goes_only_once_a_connection_that_waited_for_a_check_is_gone) {
  // All on one core, where the threads of a ledger of its own that check passwords, put below all
  // others, run only when no other thread can. So the one that lets the login in, and holds its
  // connection until after the reply is written, lets go of it only once this thread waits again:
  // after the listener has gone, unless the listener waits for that. A busy machine may starve
  // those threads for long, which makes the test slow but sends nobody away.
  const one_core alone;
  const std::set<pid_t> before = threads();
  ledger checked(folder.path / "checked", 30, login_limits{.hashing_wait = 5min});
  const sched_param none{};
  for (const pid_t each : threads()) {
    if (!before.contains(each)) {
      ASSERT_EQ(sched_setscheduler(each, SCHED_IDLE, &none), 0);
    }
  }
  const std::ptrdiff_t files = open_files();
  std::optional<listener> plain(std::in_place, checked, "127.0.0.1", 0, std::nullopt);
  http_reply got;
  std::atomic<bool> over = false;
  std::jthread login([&, port = plain->port()] {
    raw_connection line(port, "127.0.0.1", 5min);
    const std::string wrong = "&username=mei%40example.org&pw=" + std::string(32, 'a');
    if (line.send(form_request("/kvd/getv1.php", install + wrong))) got = line.reply();
    over = true;
  });
  // Its request has reached the workers once its check is under way.
  while (checked.hashings() == 0 && !over) std::this_thread::sleep_for(1ms);
  plain.reset();
  login.join();
  EXPECT_EQ(got.body, "220");
  EXPECT_EQ(open_files(), files) << "the connection outlived its listener";
}

TEST_F(listening, answers_every_purchase_that_it_makes_before_it_ends) {
  const platform::temp_folder rich_folder;
  ledger rich(rich_folder.path, 1'000'000'000);
  buyers buying;
  for (int round = 0; round < 20; ++round) {
    std::optional<listener> shop(std::in_place, rich, "127.0.0.1", 0, tls,
                                 connection_limits{.opened_per_second = 1000});
    buying.buy(shop->port(), tls.certificate, 32, stranger(0));
    std::this_thread::sleep_for(50ms);
    shop.reset();
    buying.crowd.clear();
  }
  buying.crowd.clear();
  const int made = purchases_made(rich_folder.path);
  EXPECT_EQ(made, buying.told);
  std::printf("%d purchases were made in twenty runs.\n", made);
}

}  // namespace
}  // namespace annals::server
