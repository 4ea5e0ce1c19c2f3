#include "platform/tint.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace platform {

namespace {

/// I and Q as one complex number, so that a product turns the hue and scales the saturation.
using chroma = std::complex<double>;

struct primary {
  double luma;
  chroma gives;  ///< What this channel adds to a colour's chroma.
  chroma takes;  ///< How much of I and of Q this channel gets back.
};

constexpr std::array<primary, 3> primaries{{
    {0.299, {0.5959, 0.2115}, {0.9561, 0.6207}},
    {0.587, {-0.2746, -0.5227}, {-0.2720, -0.6472}},
    {0.114, {-0.3213, 0.3112}, {-1.1067, 1.7044}},
}};

/// Far beyond any colour in use, and low enough that no sum of weights overflows.
constexpr double heaviest_weight = 256;

}  // namespace

tint_matrix::tint_matrix(const tint& change) {
  const chroma turn =
      double{change.saturation} * std::polar(1.0, change.hue * std::numbers::pi / 180);
  for (std::size_t out = 0; out < primaries.size(); ++out) {
    for (std::size_t in = 0; in < primaries.size(); ++in) {
      const double colored = (primaries[in].gives * turn * std::conj(primaries[out].takes)).real();
      const double weight = change.value * (primaries[in].luma + colored);
      rows_[out][in] = static_cast<int>(
          std::lround(one * std::clamp(weight, -heaviest_weight, heaviest_weight)));
    }
  }
}

}  // namespace platform
