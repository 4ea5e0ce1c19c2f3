#pragma once

#include <span>
#include <string_view>

namespace platform {

/// A file of resources/, compiled into the program.
struct embedded_file {
  std::string_view path;
  std::string_view bytes;
};

std::span<const embedded_file> all_resources();

/// The bytes of the resource at `path`, such as "lan.json". Throws when there is none.
std::string_view resource(std::string_view path);

}  // namespace platform
