/*
 * Checks that GifPlayer loads an animation by resource name, reports more than one frame and a
 * non-empty size, and starts, stops and restarts on request. A missing name or a sound resource
 * loads nothing, so start leaves it stopped with zero frames.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/gifplayer.h"

namespace brix {
namespace {

TEST(GifPlayer, LoadsAnimatesAndStopsANamedAnimation) {
  GifPlayer player;
  ASSERT_TRUE(player.load("gbrix"));  // any capitalisation
  EXPECT_GT(player.frameCount(), 1);
  EXPECT_FALSE(player.size().isEmpty());
  EXPECT_FALSE(player.isRunning());
  player.start();
  EXPECT_TRUE(player.isRunning());
  player.stop();
  EXPECT_FALSE(player.isRunning());
  player.start();  // a stopped animation starts again
  EXPECT_TRUE(player.isRunning());
}

TEST(GifPlayer, MissingOrNonGifResourcesLoadNothing) {
  GifPlayer player;
  EXPECT_FALSE(player.load("NoSuchAnimation"));
  EXPECT_FALSE(player.load("WClick"));  // a sound, not an animation
  player.start();
  EXPECT_FALSE(player.isRunning());
  EXPECT_EQ(player.frameCount(), 0);
}

}  // namespace
}  // namespace brix
