#pragma once

#include <deque>

#include "platform/core/task.h"
#include "platform/node.h"
#include "screens/portrait.h"

namespace annals {

/// Draws the portraits that the screens ask for, in order and two frames to each, so that a page
/// full of people opens at once and fills in without a stutter. A sprite that is used for the first
/// time costs one frame more.
class faceCamera {
 public:
  /// Starts the queue's task; `tasks` must not be stepped once the camera is gone. While `onskip`
  /// is set the game is catching up, and requests wait.
  faceCamera(platform::scheduler& tasks, const bool& onskip);
  faceCamera(const faceCamera&) = delete;
  faceCamera& operator=(const faceCamera&) = delete;

  /// Asks for a portrait to be shown on `img`.
  void addface(const facerecord& elm, int age, const platform::node& img, sect fami, int level);

  /// Drops the waiting requests. A drawing that is under way still arrives.
  void clear() { queue_.clear(); }

  /// Whether no request is waiting. A drawing may still be under way.
  bool idle() const { return queue_.empty(); }

  /// For a picture that cannot wait, such as the preview of a new character.
  portrait_painter& painter() { return painter_; }

 private:
  struct request {
    sitter who;
    platform::node image;
  };

  platform::task mainloop();
  platform::task creatface(request order);

  platform::scheduler& tasks_;
  const bool& onskip_;
  portrait_painter painter_;
  std::deque<request> queue_;
  bool onshow_ = false;
};

}  // namespace annals
