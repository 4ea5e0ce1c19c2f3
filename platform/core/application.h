#pragma once

#include <string_view>

namespace platform {

enum class device { android, iphone, windows, other };
enum class orientation { landscape, portrait };

/// What a program may ask of the system that it runs on. Handed in, so that a test can be a phone.
class application {
 public:
  virtual ~application() = default;

  virtual device kind() const = 0;
  virtual void quit(int exit_code) = 0;
  virtual void set_resolution(int width, int height, bool full_screen) = 0;
  /// Turns a phone's screen, or reshapes a desktop's window.
  virtual void set_orientation(orientation shape) = 0;

  /// Opens an http or https address in the browser. Anything else is refused with false.
  bool open_link(std::string_view url);

 private:
  virtual void browse(std::string_view url) = 0;
};

/// The program's version, such as "1.0.0".
std::string_view version();

}  // namespace platform
