/*
 * Loads JPEG and PNG pictures from the program's resources, plays resource sounds through a player
 * unless sound is disabled, resamples a true-colour image bilinearly in place, and paints the
 * piece of a window background that lies under a control. The resampler checks the format and the
 * target size, converts the source to 32-bit ARGB, and replaces the caller's image only when every
 * step succeeds.
 */
#include "shell/ui/media.h"

#include <cmath>

#include "platform/canvas.h"
#include "platform/resources.h"
#include "platform/sound.h"

namespace brix {

bool LoadJpegResource(const QString& name, QImage& jpeg) {
  // Cleared first, so a missing resource leaves the caller with a null image rather than an older
  // picture.
  jpeg = QImage();
  const QByteArray bytes = Resources::bytes(name, Resources::Kind::Jpeg);
  if (bytes.isEmpty()) return false;
  return jpeg.loadFromData(bytes, "JPEG");
}

QImage LoadPngResource(const QString& name) {
  return Resources::picture(name, Resources::Kind::Png);
}

void PlayResourceSound(SoundPlayer& player, const QString& name, bool enabled) {
  if (enabled) player.play(name);
}

void PlayResourceSound(const QString& name, bool enabled) {
  PlayResourceSound(DefaultSoundPlayer(), name, enabled);
}

// Each early return leaves `png` untouched; only the final move replaces it.
ResizeResult ResizePng(QImage& png, int newWidth, int newHeight) {
  bool hasAlpha = false;
  // The format decides only whether alpha is kept; every accepted format is read through the same
  // ARGB32 conversion.
  switch (png.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBX64:
      break;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
      hasAlpha = true;
      break;
    default:
      return {false, "Only COLOR_RGBALPHA and COLOR_RGB formats are supported"};
  }
  if (newWidth < 1 || newHeight < 1) return {false, "The new size must be at least 1 x 1"};
  // Converting to ARGB32 lets each scan line be read directly as QRgb values, whatever the
  // accepted source format.
  const QImage src = png.convertToFormat(QImage::Format_ARGB32);
  const int ow = src.width(), oh = src.height();
  QImage out(newWidth, newHeight, QImage::Format_ARGB32);
  // Qt gives a null image when the pixel buffer cannot be allocated.
  if (out.isNull()) return {false, "The new size is too large"};

  // The scales divide by (old size - 1), so the source corners map onto the first target pixels;
  // the right and bottom neighbours are clamped for one-pixel-wide or -high sources, which the
  // rule would otherwise read past.
  const double sx = ow > 1 ? double(newWidth) / (ow - 1) : 0.0;
  const double sy = oh > 1 ? double(newHeight) / (oh - 1) : 0.0;
  for (int ty = 0; ty < newHeight; ++ty) {
    const double fy = sy > 0 ? ty / sy : 0.0;
    const int iy = int(fy);
    const double wy = fy - iy;
    const int iy1 = std::min(iy + 1, oh - 1);
    const auto* row0 = reinterpret_cast<const QRgb*>(src.constScanLine(iy));
    const auto* row1 = reinterpret_cast<const QRgb*>(src.constScanLine(iy1));
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(ty));
    for (int tx = 0; tx < newWidth; ++tx) {
      // Example: ow = 3 and newWidth = 4 give sx = 2; at tx = 3, fx = 1.5, so ix = 1, ix1 = 2 and
      // wx = 0.5, an even mix of source columns 1 and 2.
      const double fx = sx > 0 ? tx / sx : 0.0;
      const int ix = int(fx);
      const double wx = fx - ix;
      const int ix1 = std::min(ix + 1, ow - 1);
      const QRgb p00 = row0[ix], p10 = row0[ix1], p01 = row1[ix], p11 = row1[ix1];
      const double w00 = (1 - wx) * (1 - wy), w10 = wx * (1 - wy), w01 = (1 - wx) * wy,
                   w11 = wx * wy;
      const auto mix = [&](int (*ch)(QRgb)) {
        const double v = ch(p00) * w00 + ch(p10) * w10 + ch(p01) * w01 + ch(p11) * w11;
        // Rounds to nearest and clamps to the 0..255 channel range.
        return std::clamp(int(std::nearbyint(v)), 0, 255);
      };
      // A source without alpha comes out fully opaque.
      const int a = hasAlpha ? mix(qAlpha) : 255;
      dst[tx] = qRgba(mix(qRed), mix(qGreen), mix(qBlue), a);
    }
  }
  png = std::move(out);
  // The default result means success with an empty error text.
  return {};
}

void BackgroundSlice(Canvas& canvas, const QImage& background, WindowKind kind, QPoint place,
                     QSize clientSize) {
  // With no background loaded, the control's canvas is left as it is.
  if (background.isNull()) return;
  if (kind == WindowKind::Main) {
    canvas.draw(-place.x(), -place.y(), background);
  } else {
    canvas.stretchDraw(-place.x(), -place.y(), clientSize.width() - place.x(),
                       clientSize.height() - place.y(), background);
  }
}

}  // namespace brix
