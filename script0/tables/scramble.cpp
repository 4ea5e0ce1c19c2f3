#include "tables/scramble.h"

#include "platform/core/crypto.h"

namespace annals::dns {
namespace {

constexpr int attempts = 5;

/// Runs `cipher` with eight characters of the key text, which serve as key and as vector.
std::string with_key(std::string_view key_text, auto cipher) {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    try {
      return cipher(key_text.substr(2, 8));
    } catch (const std::exception&) {
      // The callers take the empty text as the failure, and report it.
    }
  }
  return "";
}

}  // namespace

std::string EncryptDES(std::string_view text, std::string_view sKey) {
  return with_key(sKey, [text](std::string_view key) {
    return platform::to_base64(platform::des_encrypt(text, key, key));
  });
}

std::string DecryptDES(std::string_view scrambled, std::string_view sKey) {
  return with_key(sKey, [scrambled](std::string_view key) {
    return platform::des_decrypt(platform::from_base64(scrambled), key, key);
  });
}

std::string Md5Sum(std::string_view text) { return platform::md5_hex(text); }

}  // namespace annals::dns
