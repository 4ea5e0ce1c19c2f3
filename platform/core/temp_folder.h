#pragma once

#include <filesystem>

#include "platform/core/crypto.h"

namespace platform {

/// An empty folder that is removed with this object.
struct temp_folder {
  temp_folder() { std::filesystem::create_directories(path); }
  temp_folder(const temp_folder&) = delete;
  ~temp_folder() { std::filesystem::remove_all(path); }

  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("annals-" + random_uuid());
};

}  // namespace platform
