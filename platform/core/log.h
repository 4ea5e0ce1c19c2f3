#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

using log_sink = std::function<void(std::string_view line)>;

/// Writes one diagnostic line, to standard error unless redirected.
void log(std::string_view line);

/// Sends the log to `sink` and returns the sink that was in use.
log_sink redirect_log(log_sink sink);

/// The kind and the message of an exception, for the log and for error reports.
std::string describe(const std::exception& error);

/// Logs and counts an error after which the program goes on.
void note_swallowed(std::string_view where, const std::exception& error);

/// How many errors have been swallowed in this run. A healthy run swallows none.
int swallowed_errors();

/// Runs `work`; an exception ends the work but not the caller. Returns whether it ran to its end.
template <class Work>
bool swallow(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    note_swallowed(where, error);
    return false;
  }
}

}  // namespace platform
