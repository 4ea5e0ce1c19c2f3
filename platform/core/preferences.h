#pragma once

#include <map>
#include <string>

#include "platform/core/files.h"

namespace platform {

/// A few texts that outlive a run, kept as key=value lines in "preferences.ini".
class preferences {
 public:
  explicit preferences(files& folder);

  /// The empty text for a key that was never set.
  std::string get(const std::string& key) const;
  void set(const std::string& key, std::string value);

  /// Replaces the file in one step.
  void flush();

 private:
  files& folder_;
  std::map<std::string, std::string> entries_;
};

}  // namespace platform
