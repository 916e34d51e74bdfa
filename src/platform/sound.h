#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace brix {

// Plays the program's WAV sounds by resource name. A new sound stops the one playing; nothing
// queues or overlaps. Without an audio device, or for a missing sound, playing does nothing.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void play(const QString& name) = 0;
  virtual void stop() = 0;
};

// The real player on Qt's sound effects. Needs a running QCoreApplication; must be used on the
// thread that owns it. Sounds are decoded once and kept for the player's lifetime.
class QtSoundPlayer : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;
  void play(const QString& name) override;
  void stop() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Remembers what was asked to play, for tests of code that makes sounds.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  void play(const QString& name) override { played.append(name); }
  void stop() override { ++stops; }
  QStringList played;
  int stops = 0;
};

// The player the program's sound routine uses. Until one is set, a QtSoundPlayer is made on first
// use. The caller keeps ownership of a player it sets, and resets it (nullptr) before freeing it.
SoundPlayer& DefaultSoundPlayer();
void SetDefaultSoundPlayer(SoundPlayer* player);

}  // namespace brix
