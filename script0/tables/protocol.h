#pragma once

#include <map>
#include <string>
#include <string_view>

/// The words that the game and its server have agreed on; docs/protocol.md tells the whole of it.
namespace annals::protocol {

inline constexpr int https_port = 14433, http_port = 14430, last_port = 65535;
inline constexpr std::string_view folder = "/kvd/";

inline constexpr std::string_view getv1 = "getv1.php", buydrug = "buydrug.php",
                                  useitemv = "useitemv.php", signup = "signup.php",
                                  signin = "signin.php", deleteaccount = "deleteaccount.php",
                                  changepw = "changepw.php", geterr = "geterr.php";

inline constexpr std::string_view done = "13";
inline constexpr std::string_view signup_refused = "14";
inline constexpr std::string_view signin_refused = "13";
inline constexpr std::string_view login_lost = "220";

/// The two rare drugs, which are also the first two goods of the shop.
inline constexpr int drug_count = 2;
inline constexpr int return_drug = 0;  ///< Brings back, or restores.
inline constexpr int life_drug = 1;    ///< The same, and adds a century of life.

/// Whom a drug is for, when it is not for a person.
inline constexpr int for_the_player = -1;

// In bytes.
inline constexpr std::size_t longest_address = 254, longest_report = 2000;

/// Whether a text looks like an e-mail address. Its letters may be of any script.
bool is_address(std::string_view text);

/// A text as it may stand in an error report: cut to length, and with everything masked that could
/// be the hash of a password, since an error page may quote the request that caused it.
std::string fit_for_report(std::string text);

/// A JSON object whose values are all integers: the form of every answer that is not a bare code.
class numbers {
 public:
  /// Throws for any other text.
  explicit numbers(std::string_view text);

  bool contains(const std::string& name) const { return values_.contains(name); }
  /// Throws when it is absent.
  int operator[](const std::string& name) const;

 private:
  std::map<std::string, int> values_;
};

}  // namespace annals::protocol
