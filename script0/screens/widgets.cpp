/*
 * Gives scene objects their behaviour through coroutines that poll once a frame, and formats
 * numbers and texts for labels. The endless loops test their node at each turn and finish once it
 * is gone, so nobody has to stop them. The labels that follow a map value share follow_value and
 * differ only in the format they pass.
 */
#include "screens/widgets.h"

#include <memory>
#include <optional>

#include "platform/core/log.h"
#include "tables/texts.h"

namespace annals {
namespace {

using dns::af;
using platform::node;
using platform::task;
using platform::two_decimals;

constexpr int frames_before_repeat = 24;
/// The share of a list, from its end, within which the reader counts as following it.
constexpr float following_share = 0.1f;
constexpr int wan = 10000;

std::string in_wan(double tens_of_thousands) { return two_decimals(tens_of_thousands) + af["wan"]; }

template <class Value, class Format>
task follow_value(node label, const keymap<Value>& map, map_key<Value> id, Format format) {
  // last starts empty, so the first turn writes the label even for a value of 0; after that the
  // text is set only when the value changes.
  for (std::optional<Value> last; label;) {
    if (const Value now = map[id]; last != now) {
      last = now;
      label.set_text(format(now));
    }
    co_await platform::frame();
  }
}

}  // namespace

task mybt(node button) {
  // Shared ownership lets the press and release handlers write the flag even after this coroutine
  // has ended.
  const auto held = std::make_shared<bool>(false);
  button.on_press([held] { *held = true; });
  button.on_release([held] { *held = false; });
  for (int frames = 0; button;) {
    frames = *held ? frames + 1 : 0;
    // The first repeated click comes in the 24th held frame in a row, then one in each further
    // frame. A release sets the count back to 0.
    if (frames >= frames_before_repeat) button.click();
    co_await platform::frame();
  }
}

void dishelp(const node& object) {
  object.on_click([object] { object.hide(); });
}

void resizec0::follow(const std::function<void()>& change) {
  // Must be read before the change, since added or removed entries shift the scroll position.
  const bool following = view_.scroll_position() <= following_share;
  change();
  // The && leaves the flag alone until the list outgrows its view. That first time the view jumps
  // to the end, wherever it stood.
  const bool first_overflow = view_.overflow() > 0 && !std::exchange(overflowed_once_, true);
  if (following || first_overflow) view_.scroll_to(node::bottom);
}

task load_at_end(node view, std::function<void()> next_batch) {
  while (view) {
    if (view.shown()) {
      const float overflow = view.overflow();
      // Share times overflow is the distance left to the end: 0.002 of 400 is 0.8, which counts as
      // being there.
      if (overflow > 0 && view.scroll_position() * overflow <= 1) next_batch();
    }
    co_await platform::frame();
  }
}

task showints(node label, const mydicint& ints, int_key id) {
  return follow_value(std::move(label), ints, id, shownum);
}

task showfloats(node label, const mydicfloat& floats, float_key id) {
  return follow_value(std::move(label), floats, id, [](double value) {
    return value < wan ? two_decimals(value) : in_wan(value / wan);
  });
}

task showfloatstoint(node label, const mydicfloat& floats, float_key id) {
  return follow_value(std::move(label), floats, id, [](double value) {
    // The cast cuts the fraction off instead of rounding: 99.9 shows as 99.
    return value < wan ? platform::cat(static_cast<long long>(value)) : in_wan(value / wan);
  });
}

task setins(node button) {
  co_await platform::seconds(1);
  if (button) button.set_interactable(true);
}

task waittime0(float time, const action_table& actions, action call, node owner) {
  co_await platform::seconds(time);
  // The action still runs without its owner. The action table is held by reference across the
  // wait, so it must live that long.
  if (!owner) call.element = {};
  actions.run(call);
}

task cfile(node object) {
  constexpr int copies = 1000, first_that_hides = 2;
  node last;
  for (int made = 0; made < copies; ++made) {
    // At made 2 the second button loses its "b0", so the first one keeps it.
    if (made >= first_that_hides) last.find("b0").hide();
    last = object.find("Text1").add("chooseequipbt2");
    co_await platform::frame();
  }
  platform::log("done");
}

std::string shownum(int number) {
  // The cast keeps the fraction: 12500 becomes 1.25, where whole numbers would give 1. Negative
  // numbers are below wan and stay unshortened.
  return number < wan ? platform::cat(number) : in_wan(static_cast<double>(number) / wan);
}

std::string shownumf(float number) {
  return number < wan ? two_decimals(number) : in_wan(number / wan);
}

std::string standing_alone(std::string_view text) {
  // Takes at most one space of each sort from each end, the plain one first.
  for (const std::string_view space : {" ", "\u2009"}) {
    if (text.starts_with(space)) text.remove_prefix(space.size());
    if (text.ends_with(space)) text.remove_suffix(space.size());
  }
  return std::string(text);
}

std::string renum(int number) {
  std::string words;
  // 305 gives the texts for 3, 100 and 5, and nothing for the empty tens. Above 9999 the first
  // quotient would no longer be a single digit.
  for (const int unit : {1000, 100, 10}) {
    if (number >= unit) words += af("n", number / unit) + af("n", unit);
    number %= unit;
  }
  return number > 0 ? words + af("n", number) : words;
}

}  // namespace annals
