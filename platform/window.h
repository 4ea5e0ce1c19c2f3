#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/core/application.h"
#include "platform/core/task.h"
#include "platform/node.h"

class QQuickWindow;

namespace platform {

/// Where the window is shown. Off screen it needs no display and makes no sound, and its frames
/// pass only when a `robot` steps them. All windows of a process must be of one kind.
enum class display { desktop, offscreen };

/// What the system tells a program. An exception in a listener is logged.
struct window_listeners {
  std::function<void(bool has_focus)> focus_changed;
  std::function<void()> back_key;
  // Without a listener, these two end the program.
  std::function<void()> close_button;
  std::function<void()> end_signal;  ///< SIGTERM or SIGINT.
};

/// The program's one window, with the scene "scene/Scene.qml" in it and the clock that steps its
/// tasks. It repaints only when something in the scene has changed.
class window final : public application {
 public:
  /// Throws when there is no display or the scene is malformed.
  explicit window(std::string_view title, display where = display::desktop);
  ~window() override;

  node scene() const;
  scheduler& tasks();
  /// The player of that name, made on first use.
  audio_player& audio(const std::string& name);
  void listen(window_listeners listeners);

  /// Steps the tasks some sixty times a second until `quit`, and returns its exit code.
  int run();

  device kind() const override;
  void quit(int exit_code) override;
  void set_resolution(int width, int height, bool full_screen) override;
  void set_orientation(orientation shape) override;

  /// For the platform layer's own use.
  QQuickWindow& native() const;

 private:
  void browse(std::string_view url) override;

  class parts;
  std::unique_ptr<parts> parts_;
};

/// The folder in which the system wants the program `name` to keep the user's data.
std::filesystem::path default_data_folder(std::string_view name);

/// How many warnings Qt has raised in this run, those of the scene's QML among them.
int scene_warnings();

}  // namespace platform
