#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/resources.h"

namespace brix {

struct QtSoundPlayer::Impl {
  // By lower-case name. The effects are children of the application object, so a player that
  // outlives the application (a static one) finds them already gone instead of freeing them late.
  QHash<QString, QPointer<QSoundEffect>> effects;
  QPointer<QSoundEffect> current;
};

QtSoundPlayer::QtSoundPlayer() : impl_(std::make_unique<Impl>()) {}

QtSoundPlayer::~QtSoundPlayer() {
  for (const QPointer<QSoundEffect>& e : std::as_const(impl_->effects)) delete e.data();
}

void QtSoundPlayer::play(const QString& name) {
  stop();
  // Without an output device there is nothing to play to; asking would only fill the log.
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  const QString key = name.toLower();
  QSoundEffect* effect = impl_->effects.value(key).data();
  if (!effect) {
    if (!QCoreApplication::instance()) return;
    const QString path = Resources::path(name, Resources::Kind::Wav);
    if (path.isEmpty()) return;
    effect = new QSoundEffect(QCoreApplication::instance());
    // ":/brix/X.wav" is reached as "qrc:/brix/X.wav".
    effect->setSource(QUrl(QStringLiteral("qrc") + path));
    impl_->effects.insert(key, effect);
    // The first use loads in the background: play once loaded, unless another sound has been
    // asked for meanwhile.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
      if (effect->status() == QSoundEffect::Ready && impl_->current == effect &&
          !effect->isPlaying()) {
        effect->play();
      }
    });
  }
  impl_->current = effect;
  if (effect->status() == QSoundEffect::Ready) effect->play();
}

void QtSoundPlayer::stop() {
  if (impl_->current) impl_->current->stop();
  impl_->current = nullptr;
}

namespace {
SoundPlayer* g_chosen = nullptr;
}

SoundPlayer& DefaultSoundPlayer() {
  if (g_chosen) return *g_chosen;
  static QtSoundPlayer fallback;
  return fallback;
}

void SetDefaultSoundPlayer(SoundPlayer* player) {
  g_chosen = player;
}

}  // namespace brix
