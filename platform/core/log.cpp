/*
 * Diagnostic lines go to one process-wide sink, or to standard error while that sink is empty. A
 * swallowed error is counted before it is logged, so the count holds even if the sink throws.
 */
#include "platform/core/log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

namespace platform {
namespace {

log_sink current_sink;
int swallowed_count = 0;

}  // namespace

void log(std::string_view line) {
  if (current_sink) return current_sink(line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

log_sink redirect_log(log_sink sink) { return std::exchange(current_sink, std::move(sink)); }

std::string describe(const std::exception& error) {
  const char* mangled = typeid(error).name();
  // The demangler allocates with malloc, hence `std::free`; on failure it returns null and the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> kind(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return std::string(kind ? kind.get() : mangled) + ": " + error.what();
}

void note_swallowed(std::string_view where, const std::exception& error) {
  ++swallowed_count;
  log("error in " + std::string(where) + ": " + describe(error));
}

int swallowed_errors() { return swallowed_count; }

}  // namespace platform
