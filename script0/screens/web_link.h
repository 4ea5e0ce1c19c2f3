#pragma once

#include <string_view>

#include "screens/context.h"

namespace annals {

/// Labels a link with the text of one key, and lets it open the address that another holds. A link
/// without an address says that it is not available.
void set_web_link(screen_context& c, const node& link, std::string_view label_key,
                  std::string_view address_key);

}  // namespace annals
