#pragma once

#include <string>
#include <string_view>

/// Ciphers, hashes and encodings over strings of bytes. Input that is not well formed throws.
namespace platform {

/// DES in CBC mode with PKCS#7 padding. Key and initialisation vector are eight bytes each.
std::string des_encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string des_decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view bytes);

/// Standard Base64, with padding and without line breaks.
std::string to_base64(std::string_view bytes);
std::string from_base64(std::string_view text);

/// A random version-4 UUID in its 36-character lower-case form.
std::string random_uuid();

}  // namespace platform
