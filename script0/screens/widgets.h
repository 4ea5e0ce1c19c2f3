#pragma once

#include <functional>
#include <string>

#include "platform/core/task.h"
#include "platform/node.h"
#include "tables/actions.h"
#include "tables/keys.h"

/// Small behaviours that a screen gives to its objects. Those that are tasks work once a frame for
/// as long as their object exists; the screen starts them. Lists fit their content by themselves.
namespace annals {

/// Makes a button click in every frame once it has been held for a moment.
platform::task mybt(platform::node button);

/// Makes a click hide the object itself.
void dishelp(const platform::node& object);

/// Keeps the newest entry of a growing list in view, unless the reader has scrolled away from it.
class resizec0 {
 public:
  explicit resizec0(platform::node view) : view_(std::move(view)) {}

  /// Runs `change`, which adds or removes entries, and follows it.
  void follow(const std::function<void()>& change);

 private:
  platform::node view_;
  bool overflowed_once_ = false;
};

/// Asks for more, at most once a frame, while a shown list that is longer than its view is scrolled
/// to its end.
platform::task load_at_end(platform::node view, std::function<void()> next_batch);

// Labels that follow a value of a key map, which must outlive them.
platform::task showints(platform::node label, const mydicint& ints, int_key id);
platform::task showfloats(platform::node label, const mydicfloat& floats, float_key id);
platform::task showfloatstoint(platform::node label, const mydicfloat& floats, float_key id);

/// Makes a button interactable after a second.
platform::task setins(platform::node button);

/// Runs an action after a while. It loses its element when `owner` is gone by then.
platform::task waittime0(float time, const action_table& actions, action call,
                         platform::node owner);

/// A load test: for a thousand frames, adds one more button to the child "Text1".
platform::task cfile(platform::node object);

// From ten thousand up, numbers are shown in that unit with two decimals.
std::string shownum(int number);
std::string shownumf(float number);

/// A text without the spaces that join it to its neighbours in a sentence.
std::string standing_alone(std::string_view text);

/// A number up to 9999 in words; the empty text for one below 1.
std::string renum(int number);

}  // namespace annals
