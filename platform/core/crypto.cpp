/*
 * Wraps OpenSSL's ciphers, digests, Base64 and random bytes in functions over strings of bytes.
 * Both DES directions share one routine, and what OpenSSL reports as a failure becomes an
 * exception through require.
 */
#include "platform/core/crypto.h"

#include <memory>
#include <span>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace {

constexpr std::size_t des_block = 8;
// The values matter: OpenSSL takes 0 for decryption and 1 for encryption.
enum direction { decrypt, encrypt };

const unsigned char* in(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

std::string hex(std::span<const unsigned char> bytes) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

std::string des(direction way, std::string_view input, std::string_view key, std::string_view iv) {
  require(key.size() == des_block && iv.size() == des_block, "a DES key has eight bytes");
  // Single DES is not in OpenSSL's default provider; triple DES with one key thrice equals it.
  const std::string keys = std::string(key).append(key).append(key);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds one to eight bytes, so 16 bytes of plain text become 24. The spare block leaves
  // room for that.
  std::string output(input.size() + des_block, '\0');
  int body = 0, tail = 0;
  // The chain stops at the first failure, starting with a context that could not be allocated.
  // When decrypting, the final step fails if the input is not whole blocks or its padding is
  // malformed.
  require(cipher &&
              EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, in(keys), in(iv), way) &&
              EVP_CipherUpdate(cipher.get(), out(output), &body, in(input), input.size()) &&
              EVP_CipherFinal_ex(cipher.get(), out(output) + body, &tail),
          "DES failed");
  // Cuts the buffer down to what the two steps wrote; after decryption the padding is gone.
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string des_encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return des(encrypt, plain, key, iv);
}

std::string des_decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return des(decrypt, cipher, key, iv);
}

std::string md5_hex(std::string_view bytes) {
  unsigned char digest[16];
  require(EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr),
          "MD5 failed");
  return hex(digest);
}

std::string to_base64(std::string_view bytes) {
  // Each three bytes, or the rest of them, become four characters, and EVP_EncodeBlock adds a
  // terminating zero. Four bytes need 9 characters here, and the resize then keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(out(text), in(bytes), bytes.size()));
  return text;
}

std::string from_base64(std::string_view text) {
  // OpenSSL takes "=" anywhere, as a zero, and decodes the padding along with the rest.
  const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
  require(text.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "=="),
          "not Base64");
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(out(bytes), in(text), text.size());
  // The result is -1 for a foreign character, and can be too short when white space around the
  // text was dropped. Either is refused.
  require(length == std::ssize(bytes), "not Base64");
  // "QQ==" decodes to three bytes, of which the two that stem from padding are cut off.
  bytes.resize(length - padding.size());
  return bytes;
}

std::string random_uuid() {
  unsigned char bytes[16];
  require(RAND_bytes(bytes, sizeof bytes) == 1, "the system gives no random bytes");
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // The version.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;  // The variant.
  std::string text = hex(bytes);
  // The positions are those in the finished text, so they must be inserted in ascending order.
  for (const int at : {8, 13, 18, 23}) text.insert(at, 1, '-');
  return text;
}

}  // namespace platform
