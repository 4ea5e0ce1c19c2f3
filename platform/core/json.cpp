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

dom::element opened(std::array<std::uintptr_t, 2> handle) {
  return std::bit_cast<dom::element>(handle);
}

template <class Number>
void write_number(std::string& out, Number number) {
  char digits[32];
  out.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
}

void write_escape(std::string& out, char c) {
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
  const std::int64_t number = checked(opened(element_).get_int64());
  if (!std::in_range<int>(number)) throw error("a number does not fit into 32 bits");
  return static_cast<int>(number);
}

template <>
float value::as<float>() const {
  constexpr double rounds_to_infinity = 0x1.ffffffp127;
  const double number = checked(opened(element_).get_double());
  if (std::abs(number) >= rounds_to_infinity) throw error("a number does not fit into a float");
  return static_cast<float>(number);
}

template <>
bool value::as<bool>() const {
  return checked(opened(element_).get_bool());
}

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

struct reader::parser : dom::parser {};

reader::reader() : parser_(std::make_unique<parser>()) {}

reader::~reader() = default;

value reader::parse(std::string_view text) {
  if (text.empty()) throw error("the text is empty");
  return value(std::bit_cast<value::handle>(checked(parser_->parse(text.data(), text.size()))));
}

}  // namespace platform::json
