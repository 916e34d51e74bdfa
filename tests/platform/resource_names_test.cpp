// Every picture, animation and sound the program asks for by name is embedded under that name
// (any capitalisation), in the kind the program loads it as, and decodes. The list is the
// program's own vocabulary, not the generator's file list.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QMovie>
#include <vector>

#include "platform/resources.h"

namespace brix {
namespace {

using Kind = Resources::Kind;

// One expected resource: the name as the program spells it, the kind it is loaded as, and a size
// that is checked only when it is not empty.
struct Named {
  QString name;
  Kind kind;
  QSize size;  // expected size when fixed, else empty
};

std::vector<Named> ProgramResources() {
  // Names that differ only in capitalisation, such as "CAPTION_ENG" and "CAPTION_Eng", are both
  // listed because each spelling must resolve. Pictures whose size varies get an empty size and
  // skip the size check.
  std::vector<Named> v = {
      // Board, frames, backgrounds.
      {"POLE", Kind::Png, {420, 420}},
      {"Ramka1", Kind::Png, {800, 400}},
      {"Ramka2", Kind::Png, {180, 90}},
      {"RamkaAc", Kind::Png, {}},
      {"BGB", Kind::Jpeg, {800, 550}},
      {"BGAccount", Kind::Jpeg, {750, 620}},
      // Language pictures, spelled both ways the program spells them.
      {"CAPTION_ENG", Kind::Png, {400, 60}},
      {"CAPTION_Eng", Kind::Png, {400, 60}},
      {"CAPTION_RUS", Kind::Png, {400, 60}},
      {"CAPTION_Rus", Kind::Png, {400, 60}},
      {"Flag_Eng", Kind::Png, {192, 192}},
      {"Flag_Rus", Kind::Png, {192, 192}},
      // Icons, lamps, logo, faces, platforms, currency.
      {"Icon48", Kind::Png, {48, 48}},
      {"Account48", Kind::Png, {48, 48}},
      {"Android", Kind::Png, {48, 48}},
      {"GPlay48", Kind::Png, {48, 48}},
      {"Earth48", Kind::Png, {48, 48}},
      {"Windows", Kind::Png, {}},
      {"LampR24", Kind::Png, {24, 24}},
      {"LampY24", Kind::Png, {24, 24}},
      {"LampG24", Kind::Png, {24, 24}},
      {"Logo", Kind::Png, {64, 64}},
      {"FaceMan16", Kind::Png, {16, 16}},
      {"FaceWoman16", Kind::Png, {16, 16}},
      {"GFree", Kind::Png, {10, 10}},
      {"GVoks128", Kind::Png, {}},
      {"GVoksT128", Kind::Png, {}},
      // Profile icons, default photos and the photo frame.
      {"GAcName1", Kind::Png, {}},
      {"GAcName2", Kind::Png, {}},
      {"GAcAbout", Kind::Png, {}},
      {"GAcTelephone", Kind::Png, {}},
      {"GAcEMail", Kind::Png, {}},
      {"GAcWebSite", Kind::Png, {}},
      {"GAcSkype", Kind::Png, {}},
      {"GAcOK", Kind::Png, {}},
      {"GAcVK", Kind::Png, {}},
      {"GAcTelegram", Kind::Png, {}},
      {"GAcFaceBook", Kind::Png, {}},
      {"GAcTwitter", Kind::Png, {}},
      {"GAcInstagramm", Kind::Png, {}},
      {"GAcYouTube", Kind::Png, {}},
      {"GAcNoM", Kind::Png, {}},
      {"GAcNoF", Kind::Png, {}},
      {"GAcFrame", Kind::Png, {}},
      // Animations.
      {"GBrix", Kind::Gif, {}},
      {"GSalut", Kind::Gif, {}},
      {"GGlobusV", Kind::Gif, {}},
      {"StarR0", Kind::Gif, {}},
      {"StarY0", Kind::Gif, {}},
      {"StarG0", Kind::Gif, {}},
      // Sounds.
      {"WClick", Kind::Wav, {}},
      {"WGood", Kind::Wav, {}},
      {"WBad", Kind::Wav, {}},
      {"WLine", Kind::Wav, {}},
      // Button pieces: caps of the three heights, tiles and stretched bodies.
      {"R29_Left", Kind::Png, {16, 29}},
      {"R29_Right", Kind::Png, {16, 29}},
      {"R29_LeftL", Kind::Png, {16, 29}},
      {"R29_RightL", Kind::Png, {16, 29}},
      {"R44_Left", Kind::Png, {26, 44}},
      {"R44_Right", Kind::Png, {26, 44}},
      {"R44_LeftL", Kind::Png, {26, 44}},
      {"R44_RightL", Kind::Png, {26, 44}},
      {"R59_Left", Kind::Png, {34, 59}},
      {"R59_Right", Kind::Png, {34, 59}},
      {"R59_LeftL", Kind::Png, {34, 59}},
      {"R59_RightL", Kind::Png, {34, 59}},
      {"R29_Telo1", Kind::Png, {2, 1}},
      {"R29_TeloL1", Kind::Png, {2, 1}},
      {"R29_Telo2", Kind::Png, {2, 2}},
      {"R44_Telo2", Kind::Png, {2, 2}},
      {"R59_Telo2", Kind::Png, {2, 2}},
      {"R29_Telo", Kind::Png, {}},
      {"R44_Telo", Kind::Png, {}},
      {"R59_Telo", Kind::Png, {}},
      {"R29_TeloL", Kind::Png, {}},
      {"R44_TeloL", Kind::Png, {}},
      {"R59_TeloL", Kind::Png, {}},
  };
  // Seven colour letters times two forms give 14 chip names, such as "ChipR1" and "ChipV2", each
  // 30 by 30.
  for (const char* colour : {"R", "O", "Y", "G", "A", "B", "V"}) {
    for (const char* form : {"1", "2"}) {
      v.push_back({QString("Chip%1%2").arg(colour, form), Kind::Png, {30, 30}});
    }
  }
  // rightJustified pads to two digits, so n = 7 gives "LineR07" and "LineK07": 32 names in all,
  // each 420 by 420.
  for (int n = 1; n <= 16; ++n) {
    const QString nn = QString::number(n).rightJustified(2, '0');
    v.push_back({"LineR" + nn, Kind::Png, {420, 420}});
    v.push_back({"LineK" + nn, Kind::Png, {420, 420}});
  }
  return v;
}

TEST(ResourceNames, EveryNameTheProgramUsesResolvesAndDecodes) {
  for (const Named& r : ProgramResources()) {
    SCOPED_TRACE(r.name.toStdString());
    // An empty path means no resource matched this name and kind.
    const QString path = Resources::path(r.name, r.kind);
    ASSERT_FALSE(path.isEmpty()) << "missing resource";
    if (r.kind == Kind::Wav) {
      const QByteArray wav = Resources::bytes(r.name, Kind::Wav);
      // 44 bytes is the size of a canonical WAV header. Only the "RIFF" tag at offset 0 and the
      // "WAVE" tag at offset 8 are checked.
      ASSERT_GE(wav.size(), 44);
      EXPECT_EQ(wav.left(4), "RIFF");
      EXPECT_EQ(wav.mid(8, 4), "WAVE");
      continue;
    }
    if (r.kind == Kind::Gif) {
      // An animation is checked through QMovie on its path and must hold at least two frames.
      QMovie movie(path);
      EXPECT_TRUE(movie.isValid());
      EXPECT_GE(movie.frameCount(), 2) << "an animation needs frames";
      continue;
    }
    const QImage img = Resources::picture(r.name, r.kind);
    ASSERT_FALSE(img.isNull()) << "does not decode";
    // Fixed sizes must match exactly; an empty expected size skips the check.
    if (!r.size.isEmpty()) EXPECT_EQ(img.size(), r.size);
    // Every PNG must decode with an alpha channel, whatever its size.
    if (r.kind == Kind::Png) EXPECT_TRUE(img.hasAlphaChannel()) << "PNG pictures carry alpha";
  }
}

}  // namespace
}  // namespace brix
