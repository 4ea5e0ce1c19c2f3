#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/core/text.h"

namespace annals {

struct outcome {
  int exit_code = 0;
  std::string output;
};

/// Runs a command of the shell, and takes what it writes and its exit code.
inline outcome shell(const std::string& command) {
  outcome result;
  std::FILE* pipe = popen(platform::cat("{ ", command, "; } 2>&1").c_str(), "r");
  for (int next = 0; (next = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(next);
  const int status = pclose(pipe);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace annals
