#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "client.h"
#include "platform/core/temp_folder.h"
#include "server/database.h"
#include "support/certificate.h"

extern char** environ;

namespace annals::server {
namespace {

using platform::cat;

/// The real program, on a port of its own, for as long as this lives. `settings` are assignments to
/// its environment, and `options` are added to its command line.
class running_server {
 public:
  explicit running_server(const std::filesystem::path& folder, std::string_view settings = "",
                          std::string_view options = "")
      : tls_(make_certificate(folder)), said_(folder / "said") {
    // Under the address sanitizer, the freed memory that it holds back would count as the server's.
    const std::string command =
        cat("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0 ", settings,
            " exec '", ANNALS_SERVER, "' --data '", folder.string(), "' --cert '", tls_.certificate,
            "' --key '", tls_.key, "' --port 0 ", options, " >'", said_.string(), "'");
    const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    std::filesystem::remove(said_);
    if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ)) {
      throw std::runtime_error("cannot start the server");
    }
    const std::regex serving(R"(https://127\.0\.0\.1:(\d+)/)");
    for (int wait = 0; wait < 1000 && port_ == 0; ++wait) {
      std::ifstream file(said_);
      std::string line;
      std::smatch found;
      if (std::getline(file, line) && std::regex_search(line, found, serving)) {
        port_ = std::stoi(found[1]);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (port_ == 0) throw std::runtime_error("the server did not start");
    std::ifstream file(said_);
    const std::regex plain(R"(http://127\.0\.0\.1:(\d+)/)");
    std::smatch found;
    for (std::string line; std::getline(file, line);) {
      if (std::regex_search(line, found, plain)) plain_port_ = std::stoi(found[1]);
    }
  }
  ~running_server() {
    if (pid_ != 0) stop();
  }

  int port() const { return port_; }
  /// Of plain HTTP, when it was asked for with `--http-port 0`.
  int plain_port() const { return plain_port_; }
  const std::string& certificate() const { return tls_.certificate; }

  http_reply post(std::string_view script, std::string_view body, const std::string& from) const {
    return server::post(port_, tls_.certificate, cat("/kvd/", script), body, from);
  }

  void signal() const { kill(pid_, SIGTERM); }

  /// Sends SIGTERM and waits for the end: the status of its exit, or -1 if it was still running
  /// after `patience` and had to be killed.
  int stop(std::chrono::milliseconds patience = std::chrono::seconds(20)) {
    kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        status = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = 0;
    return status == -1 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  /// Lets the peak of its memory start again from what it holds now.
  void forget_the_peak() const { std::ofstream(cat("/proc/", pid_, "/clear_refs")) << "5"; }

  /// A figure of the kernel's account of the process, such as its "Threads".
  double status(std::string_view kind) const {
    std::ifstream status(cat("/proc/", pid_, "/status"));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(kind) && line[kind.size()] == ':') {
        return std::stod(line.substr(kind.size() + 1));
      }
    }
    return 0;
  }
  /// In MiB.
  double memory(std::string_view kind) const { return status(kind) / 1024; }

 private:
  credentials tls_;
  std::filesystem::path said_;
  pid_t pid_ = 0;
  int port_ = 0, plain_port_ = 0;
};

TEST(load, grows_by_a_bounded_amount_under_a_flood_of_logins) {
  platform::temp_folder folder;
  const running_server server(folder.path);
  ASSERT_EQ(server.post("signup.php", install + login, "127.0.0.1").body, "13");
  server.forget_the_peak();
  const double before = server.memory("VmRSS");

  // From 120 addresses at once: the right login, a wrong one, or one with no account.
  std::atomic<int> checked = 0, busy = 0, other = 0;
  {
    std::vector<std::jthread> flood;
    for (int n = 0; n < 120; ++n) {
      flood.emplace_back([&, n] {
        const std::string guess = n % 3 == 0 ? login
                                  : n % 3 == 1
                                      ? "&username=lian%40example.org&pw=" + std::string(32, 'a')
                                      : "&username=mei%40example.org&pw=" + std::string(32, 'a');
        const http_reply got = server.post("signin.php", install + guess,
                                           cat("127.0.", 2 + n / 100, ".", 1 + n % 100));
        if (got.status == 200) {
          ++checked;
        } else if (got.status == 503) {
          ++busy;
        } else {
          ++other;
        }
      });
    }
  }
  const double growth = server.memory("VmHWM") - before;
  std::printf("120 concurrent logins: %d checked, %d busy; %.0f MiB before, peak %.0f MiB more.\n",
              checked.load(), busy.load(), before, growth);
  EXPECT_LT(growth, 300);
  EXPECT_GE(checked, 3);
  EXPECT_EQ(other, 0);
}

TEST(load, costs_no_thread_for_a_login_that_waits_to_be_checked) {
  platform::temp_folder folder;
  const double usual = running_server(folder.path / "usual", "", "--hashing 1").status("Threads");
  const running_server server(folder.path, "", "--hashing 1 --hashing-queue 2000");
  const double idle = server.status("Threads");
  EXPECT_LE(idle, usual) << "for a queue of 2000";

  // Wrong logins from 40 addresses at once, which wait for the one check at a time.
  std::atomic<int> checked = 0, busy = 0;
  std::atomic<double> most = 0;
  {
    std::jthread count([&](std::stop_token over) {
      while (!over.stop_requested()) {
        most = std::max(most.load(), server.status("Threads"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
    std::vector<std::jthread> logins;
    for (int n = 0; n < 40; ++n) {
      logins.emplace_back([&, n] {
        const std::string wrong = cat("&username=x", n, "%40example.org&pw=", std::string(32, 'a'));
        const http_reply got = server.post("getv1.php", install + wrong, cat("127.0.8.", 1 + n));
        checked += got.status == 200 && got.body == "220";
        busy += got.status == 503;
      });
    }
  }
  std::printf(
      "%.0f threads for a queue of 16, %.0f for one of 2000, and %.0f at most while 40 logins "
      "waited: %d checked, %d told to wait.\n",
      usual, idle, most.load(), checked.load(), busy.load());
  EXPECT_LE(most, idle);
  EXPECT_GE(checked, 2);
  EXPECT_EQ(checked + busy, 40);
}

std::string host_settings(const std::filesystem::path& folder, std::string_view groups) {
  const std::filesystem::path file = folder / "host.cnf";
  std::ofstream(file) << "openssl_conf = start\n[start]\nssl_conf = tls\n[tls]\n"
                      << "system_default = usual\n[usual]\nGroups = " << groups << "\n";
  return file.string();
}

TEST(load, offers_only_the_cheap_key_exchanges_whatever_the_host_says) {
  platform::temp_folder folder;
  // OpenSSL's own defaults, and a host's settings that list the costly groups first.
  const std::string hosts[] = {
      "/dev/null", host_settings(folder.path, "ffdhe8192:ffdhe2048:P-521:X25519:P-256")};
  const std::pair<const char*, bool> offers[] = {
      {"ffdhe8192", false}, {"ffdhe2048", false}, {"P-521", false},
      {"X25519", true},     {"P-256", true},
  };
  for (const std::string& host : hosts) {
    const running_server server(folder.path, cat("OPENSSL_CONF='", host, "'"));
    for (const auto& [groups, served] : offers) {
      raw_connection line(server.port());
      EXPECT_EQ(line.handshake(server.certificate(), groups), served)
          << groups << " under " << host;
    }
  }
}

TEST(load, serves_a_player_beside_a_flood_of_replayed_hellos) {
  platform::temp_folder folder;
  const running_server server(folder.path, "OPENSSL_CONF=/dev/null");
  // One hello that asks for a costly key exchange, sent from eight addresses again and again.
  const std::string hello = client_hello("ffdhe8192");
  ASSERT_GT(hello.size(), 1000u);
  int in_time = 0;
  {
    std::vector<std::jthread> flood;
    for (int n = 0; n < 8; ++n) {
      flood.emplace_back([&, from = cat("127.0.4.", n + 1)](std::stop_token over) {
        while (!over.stop_requested()) {
          try {
            raw_connection(server.port(), from, std::chrono::seconds(1)).send(hello);
          } catch (const std::runtime_error&) {
          }
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int n = 0; n < 5; ++n) {
      const auto start = std::chrono::steady_clock::now();
      raw_connection line(server.port(), "127.0.0.1", std::chrono::seconds(1));
      in_time += line.handshake(server.certificate()) &&
                 line.send(form_request("/kvd/getv1.php", install)) && line.reply().status == 200 &&
                 std::chrono::steady_clock::now() - start < std::chrono::seconds(1);
    }
  }
  EXPECT_EQ(in_time, 5);
}

TEST(load, answers_every_purchase_that_it_makes_before_it_stops) {
  platform::temp_folder folder;
  buyers buying;
  for (int round = 0; round < 5; ++round) {
    running_server server(folder.path, "", "--starting-fish 1000000000");
    for (int n = 0; n < 8; ++n) {
      buying.buy(server.port(), server.certificate(), 4, cat("127.0.5.", n + 1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(server.stop(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    buying.crowd.clear();
  }
  const int made = static_cast<int>(
      database(folder.path / "annals.db", "").run("SELECT total(drug0) FROM wallets").number(0));
  EXPECT_EQ(made, buying.told);
  std::printf("%d purchases were made in five runs.\n", made);
}

TEST(load, takes_nothing_new_once_it_gets_sigterm) {
  platform::temp_folder folder;
  running_server server(folder.path, "", "--http-port 0");
  ASSERT_NE(server.plain_port(), 0);
  // Wrong logins over plain HTTP, whose checks keep its workers busy for a while.
  std::atomic<int> answered = 0, ended = 0;
  {
    std::vector<std::jthread> logins;
    for (int n = 0; n < 12; ++n) {
      logins.emplace_back([&, n] {
        const std::string wrong = cat("&username=x", n, "%40example.org&pw=", std::string(32, 'a'));
        try {
          raw_connection line(server.plain_port(), cat("127.0.7.", 1 + n % 4));
          line.send(form_request("/kvd/signin.php", install + wrong));
          ++(line.reply().status ? answered : ended);
        } catch (const std::runtime_error&) {
          ++ended;  // A thread that a busy machine started only after the port had closed.
        }
      });
    }
    while (answered == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.signal();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    bool served = false;
    try {
      served = server.post("getv1.php", install, "127.0.0.1").status != 0;
    } catch (const std::runtime_error&) {
    }
    EXPECT_LT(answered + ended, 12) << "too late: plain HTTP has answered all that it took";
    EXPECT_FALSE(served) << "by HTTPS, while plain HTTP still answers what it took";
  }
  EXPECT_GT(answered, 1);
  EXPECT_EQ(server.stop(), 0);
}

}  // namespace
}  // namespace annals::server
