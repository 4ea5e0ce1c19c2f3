/*
 * Refuses links without a lower-case http or https scheme before browse sees them.
 */
#include "platform/core/application.h"

namespace platform {

bool application::open_link(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  browse(url);
  return true;
}

std::string_view version() { return ANNALS_VERSION; }

}  // namespace platform
