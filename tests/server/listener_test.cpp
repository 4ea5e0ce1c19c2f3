#include "server/listener.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/core/temp_folder.h"
#include "support/certificate.h"

namespace annals::server {
namespace {

const std::string install = "uuid=11111111-2222-4333-8444-555555555555";
const std::string form = "application/x-www-form-urlencoded";

struct listening : ::testing::Test {
  platform::temp_folder folder;
  ledger books{folder.path, 30};
  credentials tls = make_certificate(folder.path);
  listener open{books, "127.0.0.1", 0, tls};
};

TEST_F(listening, bounds_what_it_reads) {
  httplib::SSLClient client("127.0.0.1", open.port());
  client.set_ca_cert_path(tls.certificate);
  const auto status_of = [](const httplib::Result& result) { return result ? result->status : 0; };
  const auto report = [&](std::size_t length, const httplib::Headers& headers = {}) {
    const std::string body = install + "&data=" + std::string(length, 'x');
    return status_of(client.Post("/kvd/geterr.php?v=0.5", headers, body, form));
  };
  httplib::Headers endless;
  for (int n = 0; n < 50; ++n) endless.emplace(platform::cat("X-", n), std::string(1000, 'x'));

  EXPECT_EQ(report(12000), 200);
  EXPECT_EQ(report(1, {{"Range", "bytes=900-1000"}}), 200);
  EXPECT_EQ(report(17000), 400);
  EXPECT_EQ(report(2'000'000), 400);
  EXPECT_EQ(report(1, endless), 400);
  EXPECT_EQ(status_of(client.Post("/kvd/getv1.php", install, "multipart/form-data")), 400);
  EXPECT_EQ(status_of(client.Get("/kvd/getv1.php")), 405);
  EXPECT_EQ(status_of(client.Post("/annals.db", install, form)), 404);
}

TEST_F(listening, refuses_a_port_in_use_and_a_key_that_does_not_fit) {
  EXPECT_THROW(listener(books, "127.0.0.1", open.port(), tls), std::runtime_error);
  const credentials mismatched{tls.certificate, make_certificate(folder.path / "other").key};
  EXPECT_THROW(listener(books, "127.0.0.1", 0, mismatched), std::runtime_error);
}

}  // namespace
}  // namespace annals::server
