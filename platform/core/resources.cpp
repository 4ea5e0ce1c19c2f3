/*
 * Finds an embedded file by comparing exact paths one after another; the first match wins.
 */
#include "platform/core/resources.h"

#include <stdexcept>
#include <string>

namespace platform {

std::string_view resource(std::string_view path) {
  for (const embedded_file& file : all_resources()) {
    if (file.path == path) return file.bytes;
  }
  throw std::runtime_error("the resource " + std::string(path) + " is missing");
}

}  // namespace platform
