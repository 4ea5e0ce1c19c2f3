#pragma once

#include <string>
#include <string_view>

namespace annals::dns {

/// Scrambles a text with the install's id, so that a save belongs to the install that wrote it.
/// Both directions give the empty text when they fail.
std::string EncryptDES(std::string_view text, std::string_view sKey);
std::string DecryptDES(std::string_view scrambled, std::string_view sKey);

/// The hash under which a password travels to the server.
std::string Md5Sum(std::string_view text);

}  // namespace annals::dns
