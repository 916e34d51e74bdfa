#pragma once

#include <QColor>
#include <QString>

namespace brix {

class Canvas;

// Pen lines (x1,y1) -> (x2,y1) -> (x2,y2) -> (x1,y2) -> (x1,y1): a closed frame including both
// corners.
void DrawFrame(int x1, int y1, int x2, int y2, Canvas& canvas);
// A silver panel with a raised outer bevel and, five pixels in, a sunken inner field.
void DrawBevelPanel(int x1, int y1, int x2, int y2, Canvas& canvas);

// Text with the top-left corner of its cell at (x, y), in the canvas's font and font colour.
void TextOutAt(const QString& text, int x, int y, Canvas& canvas);
// Text at y starting at x1 + truncate((x2 - x1 - text width) / 2).
void TextCentered(const QString& text, int x1, int x2, Canvas& canvas, int y);
// Text at y ending at x (starting at x - text width).
void TextRight(const QString& text, int x, int y, Canvas& canvas);

// Text with a shadow one pixel down-right in the colour with each channel halved (halves to
// even). Mode 'l' writes at x1, 'c' centres between x1 and x2, 'r' ends at x2; any other mode
// draws nothing. The canvas keeps `colour` as its font colour afterwards.
void ShadowText(const QString& text, int x1, int x2, char mode, const QColor& colour,
                Canvas& canvas, int y);
QColor ShadowColour(const QColor& colour);

// Panel captions: orange (#FF8040) text and a brown (#804020) copy one pixel lower and to the
// right, on a clear brush. Alignment "left" writes at (x, y); "right" ends the orange copy at
// x - 1 (the brown one at x); "center" centres between x - 100 and x + 100. Another word draws
// nothing. The canvas keeps the brown font colour afterwards.
void CaptionText(const QString& text, int x, int y, Canvas& canvas, const QString& alignment);

}  // namespace brix
