#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace annals {

/// Why a generation could not be read or written.
struct save_error : std::runtime_error {
  save_error(const std::string& cause, std::string for_server)
      : std::runtime_error(cause), report(std::move(for_server)) {}

  std::string report;  ///< Empty when the failure is not worth a report.
};

/// Runs `work`. What it throws is reported as `label`, followed by the error's description.
template <class Work>
void reported_as(std::string_view label, Work&& work) {
  try {
    work();
  } catch (const save_error&) {
    throw;
  } catch (const std::exception& error) {
    const std::string report = std::string(label) + platform::describe(error);
    throw save_error(report, report);
  }
}

}  // namespace annals
