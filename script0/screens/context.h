#pragma once

#include <functional>

#include "platform/core/application.h"
#include "platform/core/task.h"
#include "screens/dialogs.h"
#include "screens/lines.h"
#include "screens/stage.h"

namespace annals {

class faceCamera;
class simulation;

/// What every screen is handed. A screen that needs more takes it in its constructor.
struct screen_context {
  simulation& w;
  const stage& scene;
  dialogs& dialog;
  const chronicle_lines& lines;
  faceCamera& faces;
  platform::scheduler& tasks;
  platform::application& app;
  /// Opens the person panel, as every name in the game does.
  std::function<void(int id)> showinfo;

  /// Asks for the portrait of a person, as of today, to be shown on `image`.
  void show_face(int id, const node& image) const;
};

}  // namespace annals
