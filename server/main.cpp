/*
 * Turns the command line into limits, opens one ledger and puts one or two listeners on it, then
 * sleeps until a signal asks it to end. The options are read first, so a bad one throws before the
 * ledger or a port is opened. The listeners' own threads answer requests, while the main thread
 * only waits. At the end the listeners stop, and leaving the function destroys them before the
 * ledger they share.
 */
#include <chrono>
#include <csignal>
#include <iostream>

#include "platform/core/options.h"
#include "platform/core/text.h"
#include "server/listener.h"

namespace annals::server {
namespace {

constexpr int default_fish = 30, most_fish = 1'000'000'000, most_of_a_limit = 1'000'000;

/// Holds back the signals that end the program, in this thread and in those yet to start.
sigset_t block_endings() {
  sigset_t endings;
  sigemptyset(&endings);
  for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  return endings;
}

void serve(const platform::command_line& options) {
  const auto data = options.text("--data");
  const auto certificate = options.text("--cert"), key = options.text("--key");
  // Left without a default, since none given means no plain HTTP, while 0 is a port that can be
  // asked for.
  const auto http_port = options.number("--http-port", protocol::last_port);
  const auto port = options.number("--port", protocol::last_port).value_or(protocol::https_port);
  const auto fish = options.number("--starting-fish", most_fish).value_or(default_fish);
  const std::string address = options.text("--listen").value_or("127.0.0.1");
  if (!data) throw std::runtime_error("--data is needed (see --help)");
  // The certificate and key come together or not at all, and without them --http-port must be
  // given: --http-port 8080 alone passes, --cert alone does not.
  if (certificate.has_value() != key.has_value() || (!certificate && !http_port)) {
    throw std::runtime_error("--cert and --key are needed (see --help)");
  }

  const auto number = [&options](std::string_view name, int fallback, int least = 1) {
    const int given = static_cast<int>(options.number(name, most_of_a_limit).value_or(fallback));
    if (given < least) throw std::runtime_error(platform::cat(name, " must be at least ", least));
    return given;
  };
  // Reads an option in its own unit and gives milliseconds. The fallback goes through the same
  // division, so it must be a whole number of units: 900,000 ms by 60,000 is 15 minutes, and back.
  // The product needs 64 bits, since 1,000,000 minutes are 60,000,000,000 ms.
  const auto milliseconds = [&](std::string_view name, std::chrono::milliseconds fallback,
                                int unit) {
    return std::chrono::milliseconds(number(name, static_cast<int>(fallback.count() / unit)) *
                                     std::int64_t{unit});
  };
  login_limits logins;
  logins.hashing_at_once = number("--hashing", logins.hashing_at_once);
  // Zero is allowed here: a login is still let in while a hashing thread is free, but with all 3
  // running and none waiting, 0 - (3 - 3) >= 0 holds and it is sent away.
  logins.hashing_queue = number("--hashing-queue", logins.hashing_queue, 0);
  logins.wrong_logins = number("--wrong-logins", logins.wrong_logins);
  logins.lock = milliseconds("--lock-minutes", logins.lock, 60'000);
  wallet_limits wallets;
  wallets.new_ones = number("--new-wallets", wallets.new_ones);
  note_limits notes;
  notes.of_each_kind = number("--notes", notes.of_each_kind);
  connection_limits connections;
  connections.in_all = number("--connections", connections.in_all);
  connections.per_address = number("--per-address", connections.per_address);
  connections.opened_per_second = number("--per-address-rate", connections.opened_per_second);
  connections.handshake = milliseconds("--handshake-seconds", connections.handshake, 1000);
  connections.request = milliseconds("--request-seconds", connections.request, 1000);

  // Must come before the ledger and the listeners, whose threads inherit this mask; a signal that
  // comes during the start stays pending until the sigwait below.
  const sigset_t endings = block_endings();
  ledger books(*data, static_cast<int>(fish), logins, wallets, notes);
  // Declared after the ledger, so that they go first: their destructors wait for requests that
  // still use it.
  std::optional<listener> secure, plain;
  if (certificate) {
    secure.emplace(books, address, port, credentials{*certificate, *key}, connections);
  }
  if (http_port) plain.emplace(books, address, *http_port, std::nullopt, connections);

  // An IPv6 address needs brackets to keep its colons apart from the port's: ::1 becomes [::1].
  const std::string host = address.find(':') == std::string::npos ? address : "[" + address + "]";
  const auto announce = [&host](const char* scheme, const std::optional<listener>& open) {
    if (!open) return;
    // Asks the listener for the port, since 0 was replaced by a free one, and flushes so that a
    // reader sees the line before the long wait.
    std::cout << "Serving " << scheme << "://" << host << ":" << open->port() << protocol::folder
              << std::endl;
  };
  announce("https", secure);
  announce("http", plain);

  int ending = 0;
  // The signals stay blocked afterwards, so a second one does not cut off the last replies.
  sigwait(&endings, &ending);
  // Both take nothing new before either waits for the replies to what it took.
  for (std::optional<listener>* open : {&secure, &plain}) {
    if (*open) (*open)->stop();
  }
}

}  // namespace
}  // namespace annals::server

int main(int argc, char** argv) {
  // The defaults in these texts are written by hand, so a changed default in the limits has to be
  // changed here too.
  const platform::program self{
      .name = "annals-server",
      .operands = "--data DIR --cert FILE --key FILE",
      .summary = "Keeps the wallets and the accounts of Jade Annals.",
      .options = {
          {"--data", "DIR", "keep the database in this folder"},
          {"--cert", "FILE", "the certificate for HTTPS, in PEM"},
          {"--key", "FILE", "its private key, in PEM"},
          {"--listen", "ADDRESS", "listen there instead of on 127.0.0.1"},
          {"--port", "N", "serve HTTPS on this port instead of 14433; 0 is any free one"},
          {"--http-port", "N", "serve plain HTTP too, which shows logins to the network"},
          {"--starting-fish", "N", "what a new wallet holds instead of 30"},
          {"--connections", "N", "connections open at once, instead of 512"},
          {"--per-address", "N", "connections open at once from one address, instead of 16"},
          {"--per-address-rate", "N", "connections one address may open in a second, not 32"},
          {"--handshake-seconds", "N", "time for the TLS handshake, instead of 5"},
          {"--request-seconds", "N", "time for the request after the handshake, instead of 10"},
          {"--hashing", "N", "passwords checked at once, 64 MiB each, instead of 3"},
          {"--hashing-queue", "N", "logins that may wait to be checked, instead of 16"},
          {"--wrong-logins", "N",
           "wrong logins in a row that lock an address from one place, not 5"},
          {"--lock-minutes", "N", "how long such a lock lasts, instead of 15"},
          {"--new-wallets", "N", "new wallets for one address in an hour, instead of 100"},
          {"--notes", "N",
           "password requests, and error reports, kept for one address a day, not 10"},
      }};
  return platform::run_program(self, argc, argv, [](const platform::command_line& options) {
    annals::server::serve(options);
    return 0;
  });
}
