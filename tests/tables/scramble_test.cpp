/*
 * Checks DES encryption in both directions and MD5 against fixed results, and holds the DES
 * functions to reporting failure as the empty text.
 */
#include "tables/scramble.h"

#include <gtest/gtest.h>

namespace annals {
namespace {

constexpr std::string_view install = "7ac0ffee42-and-the-rest-is-ignored";

// Made with: openssl enc -des-cbc -K 6330666665653432 -iv 6330666665653432 -base64
TEST(scramble, agrees_with_openssl_both_ways) {
  // The empty text still encrypts to a whole block, yet it decrypts to "", the same result as a
  // failure, so a caller cannot tell those two apart.
  const std::pair<std::string, std::string> vectors[] = {
      {"", "A7iNfy2FITU="},
      {R"({"re":["year","month"]})", "i6LX+ogfGBcESXvDqp9fdPxsAKtfbkgZ"},
      {"青玉", "+r42t39dugE="},
  };
  for (const auto& [plain, scrambled] : vectors) {
    EXPECT_EQ(dns::EncryptDES(plain, install), scrambled);
    EXPECT_EQ(dns::DecryptDES(scrambled, install), plain);
  }
  EXPECT_EQ(dns::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(dns::Md5Sum("青玉"), "ea1605591e80b4284d8022dce7338bc4");
}

TEST(scramble, fails_with_the_empty_text) {
  // "QUJD" is valid base64 but holds only three bytes, less than a DES block. "AAAAAAAAAAA=" holds
  // a whole block and still has to fail.
  for (const char* damaged : {"", "=", "====", "A===", "AA=A", "not base64!!", "QUJD",
                              "AAAAAAAAAAA=", "    ", "\xff\xfe\xfd\xfc"}) {
    EXPECT_EQ(dns::DecryptDES(damaged, install), "") << damaged;
  }
  EXPECT_EQ(dns::DecryptDES("i6LX+ogfGBcESXvDqp9fdPxsAKtfbkgZ", "another-install"), "");
  // Nine characters are too few for a key text, just as none are.
  EXPECT_EQ(dns::EncryptDES("text", "123456789"), "");
  EXPECT_EQ(dns::EncryptDES("text", ""), "");
}

}  // namespace
}  // namespace annals
