/*
 * Reads clips from the resources as 16-bit samples and checks their loudness, their ends and the
 * length of one.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/resources.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr int rate = 22050;

std::vector<std::int16_t> samples_of(std::string_view clip) {
  // Counts on a header of exactly 44 bytes; a longer one would be read as sound.
  constexpr std::size_t wav_header = 44;
  const std::string_view bytes = resource(cat("se/", clip, ".wav")).substr(wav_header);
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

TEST(sounds, are_audible_and_neither_clip_nor_click_at_their_ends) {
  for (const char* clip : {"bgm0", "bt", "ask", "win", "duang"}) {
    SCOPED_TRACE(clip);
    const std::vector<std::int16_t> samples = samples_of(clip);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GT(highest - lowest, 10000);
    // Negating works on an int, so even -32768 does not overflow.
    EXPECT_LT(std::max<int>(highest, -lowest), 30000);
    // The end meets the start without a jump.
    EXPECT_NEAR(samples.back(), samples.front(), 200);
  }
  EXPECT_GE(samples_of("bgm0").size(), 60u * rate);
}

}  // namespace
}  // namespace platform
