/*
 * Switches a random source between generator and script, and draws seeds from the system.
 */
#include "platform/core/random.h"

#include <random>

namespace platform {

void random_source::follow(std::function<float()> script) {
  script_ = std::move(script);
  scripted_ = script_ != nullptr;
}

float random_source::from_script() { return script_(); }

std::uint64_t fresh_seed() {
  std::random_device device;
  const std::uint64_t high = device();
  // `high` is already 64 bits wide, so the shift loses nothing.
  return high << 32 | device();
}

}  // namespace platform
