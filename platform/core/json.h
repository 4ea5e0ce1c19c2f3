#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Compact JSON, exact to the byte when written and strict when read.
namespace platform::json {

/// A text that is not JSON, or a value that is not of the kind asked for.
struct error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void write(std::string& out, int value);
void write(std::string& out, bool value);
/// The shortest decimal form that reads back to the same float.
void write(std::string& out, float value);
void write(std::string& out, std::string_view value);
inline void write(std::string& out, const char* value) { write(out, std::string_view(value)); }

template <class Range>
void write_array(std::string& out, const Range& values) {
  out += '[';
  for (bool first = true; const auto& element : values) {
    if (!first) out += ',';
    first = false;
    write(out, element);
  }
  out += ']';
}

/// A value inside a parsed text. It is valid until its reader parses another.
class value {
 public:
  /// T is int, float, bool, std::string or std::string_view.
  template <class T>
  T as() const;

  template <class T>
  std::vector<T> as_list() const {
    std::vector<T> list;
    each_element([&list](value element) { list.push_back(element.as<T>()); });
    return list;
  }

  /// The member of an object; throws when it is absent.
  value operator[](std::string_view name) const;

  void each_element(const std::function<void(value)>& visit) const;
  void each_member(const std::function<void(std::string_view name, value)>& visit) const;

 private:
  friend class reader;
  /// The parser's own handle, kept opaque so that its large header stays out of this one.
  using handle = std::array<std::uintptr_t, 2>;
  explicit value(handle element) : element_(element) {}

  handle element_;
};

template <>
int value::as<int>() const;
template <>
float value::as<float>() const;
template <>
bool value::as<bool>() const;
template <>
std::string_view value::as<std::string_view>() const;
template <>
std::string value::as<std::string>() const;

/// Reads a text spelled as the writers above spell it, one token at a time and many times faster
/// than a `reader`. At the first token that is spelled in any other way it stops, and from then on
/// only says so: the caller then gives the whole text to a `reader`, which decides. Whatever it
/// accepts, a `reader` reads as the same values.
class scanner {
 public:
  explicit scanner(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  /// Whether every token so far was as expected.
  bool ok() const { return ok_; }
  /// Whether the whole text was as expected.
  bool done() const { return ok_ && at_ == end_; }
  const char* position() const { return at_; }

  /// Within a JSON string, where each quotation mark of the text inside stands as \".
  void enter_string() {
    symbol('"');
    quote_ = R"(\")";
  }
  void leave_string() {
    quote_ = "\"";
    symbol('"');
  }
  bool in_string() const { return quote_.size() > 1; }

  void symbol(char c) {
    if (at_ != end_ && *at_ == c) {
      ++at_;
    } else {
      fail();
    }
  }
  /// Takes `c` if it comes next.
  bool skip(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }
  void literal(std::string_view text) {
    if (static_cast<std::size_t>(end_ - at_) >= text.size() &&
        std::string_view(at_, text.size()) == text) {
      at_ += text.size();
    } else {
      fail();
    }
  }
  /// The name of a member, with its colon.
  void name(std::string_view member) {
    const std::size_t quote = quote_.size(), length = member.size() + 2 * quote + 1;
    const auto quoted = [this](const char* at) {
      return quote_ == std::string_view(at, quote_.size());
    };
    if (static_cast<std::size_t>(end_ - at_) >= length && at_[length - 1] == ':' && quoted(at_) &&
        std::string_view(at_ + quote, member.size()) == member &&
        quoted(at_ + quote + member.size())) {
      at_ += length;
    } else {
      fail();
    }
  }

  int integer() {
    int value = 0;
    const char* at = at_;
    if (!read_int(at, end_, value)) return fail(), 0;
    at_ = at;
    return value;
  }
  float number();
  /// An array of ints, appended to `out`. Faster than one `integer` after another.
  void integers(std::vector<int>& out) {
    symbol('[');
    const void* const found = at_ == end_ ? nullptr : std::memchr(at_, ']', end_ - at_);
    if (found == nullptr) return fail();
    const char* const close = static_cast<const char*>(found);
    const char* at = at_;
    while (at != close) {
      int value = 0;
      if (!read_int(at, close, value)) return fail();
      out.push_back(value);
      if (at != close && *at++ != ',') return fail();
      if (at == close && at[-1] == ',') return fail();
    }
    at_ = close + 1;
  }
  bool boolean() {
    if (skip('t')) return literal("rue"), true;
    if (skip('f')) return literal("alse"), false;
    fail();
    return false;
  }

  /// Reads the elements of an array, each by `element()`.
  void each_element(auto&& element) {
    symbol('[');
    if (skip(']')) return;
    do {
      element();
    } while (skip(','));
    symbol(']');
  }

  /// Gives up: every later token fails too.
  void fail() {
    ok_ = false;
    at_ = end_;
  }

 private:
  /// Reads an int that starts at `at`, before `stop`, and moves `at` past it. False unless it is
  /// spelled as JSON spells a 32-bit int.
  static bool read_int(const char*& at, const char* stop, int& value) {
    const bool negative = at != stop && *at == '-';
    const char* const first = at += negative;
    std::uint64_t number = 0;  // Wraps around harmlessly in a run of digits that is far too long.
    for (unsigned digit; at != stop && (digit = unsigned(*at) - '0') < 10; ++at) {
      number = number * 10 + digit;
    }
    const std::ptrdiff_t count = at - first;
    // JSON has no leading zeros, and the writers never spell a zero with a sign.
    if (count == 0 || count > 10 || (*first == '0' && (count > 1 || negative))) return false;
    const std::int64_t signed_number = negative ? -static_cast<std::int64_t>(number) : number;
    if (!std::in_range<int>(signed_number)) return false;
    value = static_cast<int>(signed_number);
    return true;
  }
  float unusual_number(const char* start);

  const char* at_;
  const char* end_;
  std::string_view quote_ = "\"";
  bool ok_ = true;
};

/// Parses texts, reusing its memory from one to the next.
class reader {
 public:
  reader();
  ~reader();

  value parse(std::string_view text);

 private:
  struct parser;
  std::unique_ptr<parser> parser_;
};

}  // namespace platform::json
