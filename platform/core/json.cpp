/*
 * Writes JSON by appending to a string, and reads it in two ways. The reader parses a whole text
 * with simdjson and hands out values that wrap the parser's elements; asking one for the wrong
 * kind or range throws. The scanner's float parsing is here too: it takes a fast exact path, falls
 * back to from_chars, and gives up without throwing where the reader has to decide.
 */
#include "platform/core/json.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <utility>

#include <simdjson.h>

namespace platform::json {
namespace {

namespace dom = simdjson::dom;

template <class T>
T checked(simdjson::simdjson_result<T> result) {
  if (result.error()) throw error(simdjson::error_message(result.error()));
  return std::move(result).value_unsafe();
}

/// A double of this magnitude or more becomes an infinite float.
constexpr double rounds_to_infinity = 0x1.ffffffp127;

// The header's two words are the element itself. bit_cast refuses to compile if the sizes ever
// differ.
dom::element opened(std::array<std::uintptr_t, 2> handle) {
  return std::bit_cast<dom::element>(handle);
}

template <class Number>
void write_number(std::string& out, Number number) {
  char digits[32];
  out.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
}

void write_escape(std::string& out, char c) {
  // The two strings run in parallel: a line feed is at index 4 in the first, and index 4 of the
  // second is "n".
  constexpr std::string_view named = "\"\\\b\f\n\r\t", letters = "\"\\bfnrt";
  constexpr std::string_view hex = "0123456789abcdef";
  if (const std::size_t at = named.find(c); at != std::string_view::npos) {
    out += '\\';
    out += letters[at];
  } else {
    out += {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
  }
}

}  // namespace

void write(std::string& out, int value) { write_number(out, value); }

void write(std::string& out, bool value) { out += value ? "true" : "false"; }

void write(std::string& out, float value) {
  if (!std::isfinite(value)) throw error("JSON has no form for an infinite or undefined number");
  write_number(out, value == 0 ? 0.0f : value);  // "-0" would read back as 0.
}

void write(std::string& out, std::string_view value) {
  out += '"';
  for (const char c : value) {
    // Without the cast, the bytes of non-ASCII UTF-8 would be negative where char is signed, and
    // be escaped as control characters.
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
      write_escape(out, c);
    } else {
      out += c;
    }
  }
  out += '"';
}

template <>
int value::as<int>() const {
  // A number spelled with a fraction or an exponent is an error here, even 1.0.
  const std::int64_t number = checked(opened(element_).get_int64());
  if (!std::in_range<int>(number)) throw error("a number does not fit into 32 bits");
  return static_cast<int>(number);
}

template <>
float value::as<float>() const {
  const double number = checked(opened(element_).get_double());
  // The limit lies halfway between the largest float and 2^128. That tie rounds up to infinity,
  // hence >= and not >.
  if (std::abs(number) >= rounds_to_infinity) throw error("a number does not fit into a float");
  return static_cast<float>(number);
}

template <>
bool value::as<bool>() const {
  return checked(opened(element_).get_bool());
}

// The view points into the parser's memory, so it ends with the next parse. The std::string form
// makes a copy.
template <>
std::string_view value::as<std::string_view>() const {
  return checked(opened(element_).get_string());
}

template <>
std::string value::as<std::string>() const {
  return std::string(as<std::string_view>());
}

value value::operator[](std::string_view name) const {
  auto member = checked(opened(element_).get_object()).at_key(name);
  if (member.error()) throw error("the member \"" + std::string(name) + "\" is missing");
  return value(std::bit_cast<handle>(member.value_unsafe()));
}

void value::each_element(const std::function<void(value)>& visit) const {
  for (const dom::element element : checked(opened(element_).get_array())) {
    visit(value(std::bit_cast<handle>(element)));
  }
}

void value::each_member(const std::function<void(std::string_view, value)>& visit) const {
  for (const dom::key_value_pair member : checked(opened(element_).get_object())) {
    visit(member.key, value(std::bit_cast<handle>(member.value)));
  }
}

namespace {

// Characters below "0" wrap around to large values, so one comparison covers both ends.
bool is_digit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

/// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> exact_powers = [] {
  std::array<double, 23> powers{1};
  // Every product is exact up to 10^22, because 5^22 still fits into the 53 bits of a double.
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

}  // namespace

// Gathers the digits as a whole number and the decimal point and exponent as a power of ten:
// "12.5" gives 125 and -1, and 125 / 10 is 12.5. The position moves only once the token has been
// read to its end.
float scanner::number() {
  const char* const start = at_;
  const char* at = at_;
  const auto digit = [&] { return at != end_ && is_digit(*at); };
  const bool negative = at != end_ && *at == '-';
  at += negative;

  // The digits as one whole number, and the power of ten that it is to be multiplied by.
  constexpr std::uint64_t most_digits = 100'000'000'000'000'000;
  std::uint64_t digits = 0;
  int power = 0;
  bool all_held = true;
  const auto take = [&](int shift) {
    // Below 10^17 another digit keeps the number under 10^18, well within 64 bits. Later digits
    // are passed over but noted in all_held, since the value is then no longer exact.
    if (digits < most_digits) {
      digits = digits * 10 + (*at - '0');
      power -= shift;
    } else {
      all_held = false;
    }
    ++at;
  };

  const char* const whole = at;
  while (digit()) take(0);
  // JSON wants at least one digit and no leading zero: "0" passes, "01" does not.
  if (at == whole || (*whole == '0' && at - whole > 1)) return fail(), 0;
  const bool integral = at == end_ || (*at != '.' && *at != 'e' && *at != 'E');
  if (at != end_ && *at == '.') {
    ++at;
    if (!digit()) return fail(), 0;
    while (digit()) take(1);
  }
  if (at != end_ && (*at == 'e' || *at == 'E')) {
    ++at;
    const bool down = at != end_ && *at == '-';
    at += at != end_ && (*at == '-' || *at == '+');
    const char* const exponent = at;
    int shift = 0;
    for (; digit(); ++at) {
      // Four digits keep the shift at 9999 or less, so it cannot overflow however long the
      // exponent is.
      if (at - exponent < 4) {
        shift = shift * 10 + (*at - '0');
      } else {
        all_held = false;  // Far out of range, or spelled with zeros in front.
      }
    }
    if (at == exponent) return fail(), 0;
    power += down ? -shift : shift;
  }

  double value = 0;
  // Integers that were not held in full are left to the reader. So is "-0", which as an integer
  // loses its sign but would become -0.0 here.
  if (integral) {
    // A reader takes these as integers and converts them.
    if (!all_held || (negative && digits == 0)) return fail(), 0;
    value = static_cast<double>(digits);
  } else if (all_held && digits <= std::uint64_t{1} << 53 && power >= -22 && power <= 22) {
    // Both operands are exact, so the one rounding gives the nearest double.
    const double held = static_cast<double>(digits);
    value = power < 0 ? held / exact_powers[-power] : held * exact_powers[power];
  } else {
    // The fallback parses from start up to at_, so the position must move first.
    at_ = at;
    return unusual_number(start);
  }
  at_ = at;
  if (negative) value = -value;
  if (std::abs(value) >= rounds_to_infinity) return fail(), 0;
  // Rounding to double and then to float takes the same two steps as the reader's conversion, so
  // both give the same float.
  return static_cast<float>(value);
}

float scanner::unusual_number(const char* start) {
  double value = 0;
  const auto [after, error] = std::from_chars(start, at_, value);
  // from_chars must use up the whole token. It also reports values too large or too small for a
  // double, and those make the scanner give up.
  if (error != std::errc{} || after != at_ || std::abs(value) >= rounds_to_infinity) {
    return fail(), 0;
  }
  return static_cast<float>(value);
}

// Only declared in the header, which keeps simdjson out of it. The constructor and destructor must
// therefore follow this definition.
struct reader::parser : dom::parser {};

reader::reader() : parser_(std::make_unique<parser>()) {}

reader::~reader() = default;

value reader::parse(std::string_view text) {
  if (text.empty()) throw error("the text is empty");
  // The parser is reused, so this parse invalidates the values handed out by the one before.
  return value(std::bit_cast<value::handle>(checked(parser_->parse(text.data(), text.size()))));
}

}  // namespace platform::json
