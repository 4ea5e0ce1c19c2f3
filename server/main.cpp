#include <csignal>
#include <iostream>

#include "platform/core/options.h"
#include "server/listener.h"

namespace annals::server {
namespace {

constexpr int default_fish = 30, most_fish = 1'000'000'000;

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
  const auto http_port = options.number("--http-port", protocol::last_port);
  const auto port = options.number("--port", protocol::last_port).value_or(protocol::https_port);
  const auto fish = options.number("--starting-fish", most_fish).value_or(default_fish);
  const std::string address = options.text("--listen").value_or("127.0.0.1");
  if (!data) throw std::runtime_error("--data is needed (see --help)");
  if (certificate.has_value() != key.has_value() || (!certificate && !http_port)) {
    throw std::runtime_error("--cert and --key are needed (see --help)");
  }

  const sigset_t endings = block_endings();
  ledger books(*data, static_cast<int>(fish));
  std::optional<listener> secure, plain;
  if (certificate) secure.emplace(books, address, port, credentials{*certificate, *key});
  if (http_port) plain.emplace(books, address, *http_port, std::nullopt);

  const auto announce = [&address](const char* scheme, const std::optional<listener>& open) {
    if (!open) return;
    std::cout << "Serving " << scheme << "://" << address << ":" << open->port() << protocol::folder
              << std::endl;
  };
  announce("https", secure);
  announce("http", plain);

  int ending = 0;
  sigwait(&endings, &ending);
}

}  // namespace
}  // namespace annals::server

int main(int argc, char** argv) {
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
      }};
  return platform::run_program(self, argc, argv, [](const platform::command_line& options) {
    annals::server::serve(options);
    return 0;
  });
}
