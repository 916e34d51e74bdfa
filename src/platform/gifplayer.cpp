/*
 * Wraps a QMovie read from a named GIF resource and paints its current frame at the widget's
 * top-left corner. load() has to succeed before start(), stop() or painting show anything. Every
 * frame change the movie reports calls update(), so paintEvent() redraws at the GIF's own pace.
 */
#include "platform/gifplayer.h"

#include <QMovie>
#include <QPainter>

#include "platform/resources.h"

namespace brix {

GifPlayer::GifPlayer(QWidget* parent) : QWidget(parent) {}

GifPlayer::~GifPlayer() = default;

bool GifPlayer::load(const QString& name) {
  // The old movie and name are dropped first, so a failed load leaves an empty player that paints
  // nothing and reports an empty loadedName().
  movie_.reset();
  name_.clear();
  const QString path = Resources::path(name, Resources::Kind::Gif);
  if (path.isEmpty()) {
    update();
    return false;
  }
  auto movie = std::make_unique<QMovie>(path);
  if (!movie->isValid()) {
    update();
    return false;
  }
  movie->setCacheMode(QMovie::CacheAll);
  connect(movie.get(), &QMovie::updated, this, [this] { update(); });
  // Jumping to frame 0 makes currentImage() hold the first frame, so the widget takes the frame
  // size and shows it before start() is called.
  movie->jumpToFrame(0);
  resize(movie->currentImage().size());
  movie_ = std::move(movie);
  name_ = name;
  update();
  return true;
}

void GifPlayer::start() {
  if (movie_ && movie_->state() != QMovie::Running) movie_->start();
}

void GifPlayer::stop() {
  if (movie_) movie_->setPaused(true);
}

bool GifPlayer::isRunning() const {
  return movie_ && movie_->state() == QMovie::Running;
}

int GifPlayer::frameCount() const {
  return movie_ ? movie_->frameCount() : 0;
}

void GifPlayer::paintEvent(QPaintEvent*) {
  if (!movie_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QPoint(0, 0), movie_->currentImage());
}

}  // namespace brix
