// Test entry for tests that need a QApplication: offscreen unless a display platform is asked
// for (test discovery runs the binary without the test environment), with the embedded fonts
// registered as the program registers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/fonts.h"

int main(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!platform || !*platform) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  brix::Fonts::registerEmbedded();
  return RUN_ALL_TESTS();
}
