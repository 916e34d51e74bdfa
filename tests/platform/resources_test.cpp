/*
 * Checks lookup of bundled resources by name. Letter case never matters, a requested kind limits
 * which file type may answer, and unknown or empty names give empty paths, empty bytes and null
 * pictures rather than failures.
 */
#include <gtest/gtest.h>

#include "platform/resources.h"

namespace brix {
namespace {

using Kind = Resources::Kind;

TEST(Resources, NamesMatchWhateverTheCapitalisation) {
  const QString canonical = Resources::path("POLE");
  ASSERT_FALSE(canonical.isEmpty());
  EXPECT_EQ(Resources::path("pole"), canonical);
  // With no kind given, POLE resolves to the same path as an explicit Png request, so the default
  // lookup lands on the PNG file.
  EXPECT_EQ(Resources::path("Pole", Kind::Png), canonical);
  EXPECT_EQ(Resources::path("caption_eng"), Resources::path("CAPTION_Eng"));
}

TEST(Resources, KindSelectsTheFileType) {
  EXPECT_FALSE(Resources::path("BGB", Kind::Jpeg).isEmpty());
  // BGB exists only as a JPEG, so a Png request must come back empty instead of falling back to
  // another type.
  EXPECT_TRUE(Resources::path("BGB", Kind::Png).isEmpty());
  EXPECT_TRUE(Resources::path("WClick", Kind::Gif).isEmpty());
  EXPECT_FALSE(Resources::path("WClick", Kind::Wav).isEmpty());
}

TEST(Resources, MissingNamesGiveEmptyResultsNotFailures) {
  EXPECT_TRUE(Resources::path("NoSuchPicture").isEmpty());
  EXPECT_TRUE(Resources::bytes("NoSuchPicture").isEmpty());
  EXPECT_TRUE(Resources::picture("NoSuchPicture").isNull());
  EXPECT_TRUE(Resources::path("").isEmpty());
  // Fonts live in a subfolder and are not pictures by name.
  for (const QString& n : Resources::names()) EXPECT_FALSE(n.endsWith(".ttf")) << n.toStdString();
}

}  // namespace
}  // namespace brix
