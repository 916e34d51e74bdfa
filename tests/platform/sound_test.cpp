#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/sound.h"

namespace brix {
namespace {

void Pump(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The test machines have no sound card: playing must be harmless and return at once.
TEST(QtSoundPlayer, PlaysWithoutADeviceAndIgnoresMissingSounds) {
  QtSoundPlayer player;
  QElapsedTimer t;
  t.start();
  player.play("WClick");
  player.play("wgood");  // stops the click
  player.play("NoSuchSound");
  player.play("WLine");
  player.stop();
  player.stop();
  EXPECT_LT(t.elapsed(), 2000) << "playing must not block";
  Pump(200);
}

TEST(DefaultSoundPlayer, CanBeReplacedForTests) {
  RecordingSoundPlayer rec;
  SetDefaultSoundPlayer(&rec);
  DefaultSoundPlayer().play("WBad");
  SetDefaultSoundPlayer(nullptr);
  EXPECT_EQ(rec.played, QStringList({"WBad"}));
}

}  // namespace
}  // namespace brix
