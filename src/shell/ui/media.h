#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace brix {

class Canvas;
class SoundPlayer;

// Loads the JPEG resource `name` (the backgrounds "BGB" and "BGAccount"). False, with `jpeg`
// left null, when the resource is missing or cannot be decoded.
bool LoadJpegResource(const QString& name, QImage& jpeg);
// Loads a PNG resource, keeping its alpha and colour type; a null image when missing.
QImage LoadPngResource(const QString& name);

// Plays a WAV resource in the background (a new sound stops the one playing); does nothing when
// `enabled` is false. Every sound of the program is asynchronous, so there is no waiting form.
void PlayResourceSound(const QString& name, bool enabled = true);
void PlayResourceSound(SoundPlayer& player, const QString& name, bool enabled = true);

// Resamples a true-colour picture (RGB or RGB with alpha) in place to newWidth x newHeight with
// the bilinear rule below. Any other picture (palette, grey levels) is left as it is and the
// result carries the error text "Only COLOR_RGBALPHA and COLOR_RGB formats are supported".
// The result always has an alpha channel: opaque for a source without one.
struct ResizeResult {
  bool ok = true;
  QString error;
};
ResizeResult ResizePng(QImage& png, int newWidth, int newHeight);

// The part of a window's background that a picture control covers, painted on the control's
// canvas so that the control's transparent picture blends into the window.
// - Main window: the background drawn unstretched at (0, 0), so the slice is the background at
//   (-left, -top).
// - Dialogs: the background stretched over the client area, so the slice is the background
//   stretched into (-left, -top)-(client width - left, client height - top).
enum class WindowKind { Main, Dialog };
void BackgroundSlice(Canvas& canvas, const QImage& background, WindowKind kind, QPoint place,
                     QSize clientSize = {});

}  // namespace brix
