#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QSoundEffect;

namespace platform {

/// Plays one WAV resource at a time; a new clip replaces the one that is playing.
class audio_player {
 public:
  /// A player that is not `audible` keeps its books but never opens a sound device.
  explicit audio_player(bool audible);
  ~audio_player();

  /// `clip` is a resource's path without its ".wav", such as "se/bt". Throws when there is none.
  void play(std::string_view clip) { start(clip, false); }
  void loop(std::string_view clip) { start(clip, true); }

  /// From 0 to 1.
  void set_volume(float volume);
  float volume() const { return volume_; }

  /// The clip started last, and how many have been started.
  const std::string& clip() const { return clip_; }
  int plays() const { return plays_; }

 private:
  void start(std::string_view clip, bool looping);

  bool audible_;
  float volume_ = 0.5f;
  std::string clip_;
  int plays_ = 0;
  std::map<std::string, std::unique_ptr<QSoundEffect>> loaded_;
};

}  // namespace platform
