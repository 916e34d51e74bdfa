#pragma once

#include <QWidget>
#include <memory>

class QMovie;

namespace brix {

// An animated GIF taken from the resources by name: load, show, start, stop. The animation
// plays at its own frame delays and loops as the GIF says; it is drawn at (0, 0) of the widget,
// which takes the size of the animation's frames.
class GifPlayer : public QWidget {
  Q_OBJECT
 public:
  explicit GifPlayer(QWidget* parent = nullptr);
  ~GifPlayer() override;

  // False when the resource is missing or not a readable GIF; the player then shows nothing.
  bool load(const QString& name);
  void start();
  void stop();
  bool isRunning() const;
  int frameCount() const;
  QString loadedName() const { return name_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<QMovie> movie_;
  QString name_;
};

}  // namespace brix
