/*
 * Plays WAV clips from Qt's resources through one sound effect per clip, made at its first audible
 * start and then reused. A volume change therefore has to reach them all.
 */
#include "platform/audio.h"

#include <QSoundEffect>

#include "platform/core/resources.h"
#include "platform/core/text.h"
#include "platform/qt_support.h"

namespace platform {

audio_player::audio_player(bool audible) : audible_(audible) {}
// Defined here because QSoundEffect is an incomplete type in the header.
audio_player::~audio_player() = default;

void audio_player::set_volume(float volume) {
  volume_ = volume;
  for (const auto& [clip, sound] : loaded_) sound->setVolume(volume);
}

void audio_player::start(std::string_view clip, bool looping) {
  const std::string path = cat(clip, ".wav");
  resource(path);  // A missing clip is an error even when nobody could hear it.
  // clip_ still names the previous clip, so this must come before the assignment.
  if (const auto playing = loaded_.find(clip_); playing != loaded_.end()) playing->second->stop();
  clip_ = clip;
  ++plays_;
  if (!audible_) return;

  auto& sound = loaded_[clip_];
  if (!sound) {
    sound = std::make_unique<QSoundEffect>();
    sound->setSource(QUrl("qrc:/" + to_qt(path)));
    sound->setVolume(volume_);
  }
  sound->setLoopCount(looping ? QSoundEffect::Infinite : 1);
  sound->play();
}

}  // namespace platform
