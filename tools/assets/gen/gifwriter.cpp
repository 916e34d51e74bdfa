// Animated GIF output with giflib: one global palette for all frames (median cut over the frames'
// pixels), an endless loop, and either full opaque frames or frames with one transparent index.

#include <gif_lib.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "art.h"

namespace art {
namespace {

// Holds the colours that fall into one median-cut cell; longest() picks the channel to split it
// on.
struct Box {
  std::vector<uint32_t> colours;  // 0xRRGGBB
  int longest() const {
    // Per-channel minimum and maximum: k 0 is red, 1 green and 2 blue, as the shift 16 - 8k
    // selects them.
    std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
    for (uint32_t c : colours) {
      for (int k = 0; k < 3; ++k) {
        const int v = (c >> (16 - 8 * k)) & 0xFF;
        lo[k] = std::min(lo[k], v);
        hi[k] = std::max(hi[k], v);
      }
    }
    int best = 0;
    for (int k = 1; k < 3; ++k) {
      if (hi[k] - lo[k] > hi[best] - lo[best]) best = k;
    }
    // Ties keep the earlier channel. -1 means every colour in the box is the same, or the box is
    // empty, so it cannot be split.
    return (hi[best] - lo[best]) > 0 ? best : -1;
  }
};

// Splits the sample until there are `wanted` boxes or no box can be split. It then returns one
// averaged colour per non-empty box, so the palette can be shorter than wanted.
std::vector<uint32_t> medianCut(std::vector<uint32_t> colours, int wanted) {
  std::vector<Box> boxes;
  boxes.push_back(Box{std::move(colours)});
  while (int(boxes.size()) < wanted) {
    // Split the most populous box that still has a spread.
    int pick = -1;
    // Starting at 1 skips boxes that hold a single colour.
    size_t most = 1;
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].colours.size() > most && boxes[i].longest() >= 0) {
        most = boxes[i].colours.size();
        pick = int(i);
      }
    }
    if (pick < 0) break;
    Box& b = boxes[pick];
    const int axis = b.longest();
    const int shift = 16 - 8 * axis;
    std::sort(b.colours.begin(), b.colours.end(), [shift](uint32_t x, uint32_t y) {
      return ((x >> shift) & 0xFF) < ((y >> shift) & 0xFF);
    });
    // The box is sorted along its widest channel and cut at the middle count: 5 colours give a
    // lower box of 2 and an upper box of 3.
    const size_t mid = b.colours.size() / 2;
    Box upper{std::vector<uint32_t>(b.colours.begin() + mid, b.colours.end())};
    b.colours.resize(mid);
    boxes.push_back(std::move(upper));
  }
  std::vector<uint32_t> palette;
  for (const Box& b : boxes) {
    if (b.colours.empty()) continue;
    uint64_t r = 0, g = 0, bl = 0;
    for (uint32_t c : b.colours) {
      r += (c >> 16) & 0xFF;
      g += (c >> 8) & 0xFF;
      bl += c & 0xFF;
    }
    const uint64_t n = b.colours.size();
    // Each channel is a rounded mean: red values 10 and 13 give (23 + 1) / 2 = 12.
    palette.push_back(
        uint32_t(((r + n / 2) / n) << 16 | ((g + n / 2) / n) << 8 | ((bl + n / 2) / n)));
  }
  return palette;
}

}  // namespace

// Writes name.gif into the output folder and reports the result through record(); an empty frame
// list is reported as a failure.
void Output::gif(const QString& name, const std::vector<QImage>& frames, int delayCs,
                 bool transparent, QColor matte) {
  const QString file = name + ".gif";
  if (frames.empty()) {
    record(file, false);
    return;
  }
  // Every frame is read with frame 0's width and height.
  const int w = frames[0].width(), h = frames[0].height();
  std::vector<QImage> plain;
  std::vector<uint32_t> sample;
  for (const QImage& f : frames) {
    QImage img = f.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < w; ++x) {
        const int a = qAlpha(line[x]);
        // A partly transparent pixel is blended towards the matte by its alpha (alpha 0 gives the
        // matte itself). Its alpha is kept, so the 128 threshold below still decides transparency.
        if (a == 255) continue;
        const QColor c =
            mix(matte, QColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])), a / 255.0);
        line[x] = qRgba(c.red(), c.green(), c.blue(), a);
      }
    }
    plain.push_back(img);
  }
  // The palette is fitted to an even sample of at most about 200000 pixels.
  const size_t total = size_t(w) * h * plain.size();
  // The counter runs across all frames and also counts pixels skipped as transparent. For example,
  // 640 x 480 x 10 frames give stride 15 and about 204800 samples.
  const size_t stride = std::max<size_t>(1, total / 200000);
  size_t counter = 0;
  for (const QImage& img : plain) {
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        if (counter++ % stride != 0) continue;
        if (transparent && qAlpha(line[x]) < 128) continue;
        sample.push_back(line[x] & 0xFFFFFF);
      }
    }
  }
  // There are at most 255 fitted colours, so the index right after them, at most 255, stays free
  // for transparency.
  const int colours = transparent ? 255 : 256;
  std::vector<uint32_t> palette = medianCut(std::move(sample), colours);
  // An empty sample, for example when every pixel is transparent, still yields one black entry.
  if (palette.empty()) palette.push_back(0);
  const int transparentIndex = transparent ? int(palette.size()) : -1;
  // An 8-bit screen needs a full 256-entry map; entries past the palette are black.
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  for (int i = 0; i < 256; ++i) {
    const uint32_t c = i < int(palette.size()) ? palette[i] : 0;
    map->Colors[i] = GifColorType{GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)};
  }
  // Nearest palette colour, remembered per 6-bit colour cell.
  std::vector<int16_t> cache(1 << 18, -1);
  const auto nearest = [&](QRgb c) {
    // The 18-bit key keeps the top 6 bits of each channel, so all colours in one cell share the
    // first answer found. The distance weights green most and blue least.
    const int key = ((qRed(c) >> 2) << 12) | ((qGreen(c) >> 2) << 6) | (qBlue(c) >> 2);
    if (cache[key] >= 0) return int(cache[key]);
    int best = 0, bestD = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
      const int dr = int((palette[i] >> 16) & 0xFF) - qRed(c);
      const int dg = int((palette[i] >> 8) & 0xFF) - qGreen(c);
      const int db = int(palette[i] & 0xFF) - qBlue(c);
      const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (d < bestD) {
        bestD = d;
        best = int(i);
      }
    }
    cache[key] = int16_t(best);
    return best;
  };
  int error = 0;
  const QByteArray path = (dir_ + "/" + file).toLocal8Bit();
  GifFileType* gif = EGifOpenFileName(path.constData(), false, &error);
  bool ok = gif != nullptr;
  if (ok) {
    // GIF89 is needed for the graphics-control and application extensions written below.
    EGifSetGifVersion(gif, true);
    ok = EGifPutScreenDesc(gif, w, h, 8, transparent ? transparentIndex : 0, map) == GIF_OK;
  }
  if (ok) {
    // Loop for ever.
    const char app[] = "NETSCAPE2.0";
    // Sub-block 1 followed by a 16-bit loop count of 0, which the NETSCAPE2.0 extension reads as
    // endless.
    const unsigned char loop[3] = {1, 0, 0};
    ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, app) == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
  }
  std::vector<GifPixelType> row(w);
  for (size_t f = 0; ok && f < plain.size(); ++f) {
    GraphicsControlBlock gcb{};
    // Transparent frames are cleared to the background before the next one, so old pixels do not
    // show through. Opaque frames cover the whole screen anyway.
    gcb.DisposalMode = transparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    gcb.UserInputFlag = false;
    // The delay is in hundredths of a second.
    gcb.DelayTime = delayCs;
    gcb.TransparentColor = transparent ? transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(plain[f].constScanLine(y));
      for (int x = 0; x < w; ++x) {
        // Alpha below 128 maps to the free index; the same threshold kept these pixels out of the
        // sample.
        row[x] = (transparent && qAlpha(line[x]) < 128) ? GifPixelType(transparentIndex)
                                                        : GifPixelType(nearest(line[x]));
      }
      ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
    }
  }
  // The file is closed even after a failed write, and a close error also counts as a failure.
  if (gif != nullptr && EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  GifFreeMapObject(map);
  // giflib creates its files readable by the owner only.
  QFile::setPermissions(dir_ + "/" + file,
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  // When ok is false, record() logs the file and flags the run as failed.
  record(file, ok);
}

}  // namespace art
