/*
 * Splits a URL-encoded body at its ampersands, decodes both halves of each pair, and stores the
 * value in the member that the decoded name selects. The shapes are checked only once the whole
 * body is read, so a field that was left out is checked as an empty string: a missing uuid is
 * refused, a missing plan passes.
 */
#include "server/postform.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <set>

#include "platform/core/text.h"
#include "tables/protocol.h"

namespace annals::server {
namespace {

/// A field, and the shape that its value must have.
struct field {
  std::string_view name;
  std::string postform::*value;
  std::regex shape;
};

const field shaped_fields[] = {
    {"uuid", &postform::uuid, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")},
    {"username", &postform::username, std::regex("[^[:cntrl:]]*")},
    {"pw", &postform::pw, std::regex("([0-9a-f]{32})?")},
    {"version", &postform::version, std::regex("[ -~]{0,32}")},
    {"plan", &postform::plan, std::regex("(android|ios|pc)?")},
};

// A plus sign becomes a space and "%41" becomes "A".
std::string decoded(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      bytes += text[at] == '+' ? ' ' : text[at];
      continue;
    }
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned char byte = 0;
    // The pointer moves by the number of hexadecimal digits read, so "%4g" and a "%4" at the end
    // both give 1 and are refused.
    if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2) {
      throw malformed("a percent sign lacks its two digits");
    }
    bytes += static_cast<char>(byte);
    at += 2;
  }
  return bytes;
}

std::string& field_named(postform& form, std::string_view name) {
  if (name == "data") return form.data;
  const field* found = std::ranges::find(shaped_fields, name, &field::name);
  if (found == std::end(shaped_fields)) throw malformed("a field is unknown");
  return form.*found->value;
}

}  // namespace

postform postform::parse(std::string_view body) {
  postform form;
  std::set<std::string> seen;
  for (const std::string& pair : platform::split(body, '&')) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) throw malformed("a field has no value");
    const std::string name = decoded(pair.substr(0, equals));
    // Names are compared once decoded, so "pw" and "%70w" count as the same field.
    if (!seen.insert(name).second) throw malformed("a field is repeated");
    field_named(form, name) = decoded(pair.substr(equals + 1));
  }
  for (const field& each : shaped_fields) {
    const std::string& value = form.*each.value;
    // The length is tested first, because std::regex may recurse as deep as its input is long.
    if (value.size() > protocol::longest_address || !std::regex_match(value, each.shape)) {
      throw malformed(platform::cat("the field ", each.name, " is malformed"));
    }
  }
  return form;
}

}  // namespace annals::server
