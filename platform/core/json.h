#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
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
