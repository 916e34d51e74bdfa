#pragma once

#include <QImage>

namespace brix {

// Recolours a red picture in place to colour number 1..7 (red, orange, yellow, green, aqua, blue,
// violet) by swapping and mixing channels; alpha is kept. Orange only touches pixels whose red is
// strictly above green and blue. Other colour numbers leave the picture as it is.
void TintPicture(QImage& picture, int colour);

// Letter of a colour number in the piece pictures' names ("R" for 1 ... "V" for 7).
QChar ColourLetter(int colour);

}  // namespace brix
