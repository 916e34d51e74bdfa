/*
 * Draws the champions table onto a single picture each time the window is shown: the window's
 * slice of the shared background, the frame picture, a caption, and the ten places read from the
 * file in the program folder.
 */
#include "shell/championsdialog.h"

#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/resources.h"
#include "shell/champions.h"
#include "shell/settings.h"
#include "shell/textfile.h"
#include "shell/texttable.h"
#include "shell/ui/drawing.h"
#include "shell/ui/voksuperbutton.h"

namespace brix {

ChampionsDialog::ChampionsDialog(AppContext& ctx) : SmallDialog(ctx, 810, 460) {
  panel1_ = new QWidget(this);
  panel1_->setGeometry(5, 5, 800, 400);
  image2_ = new PictureBox(panel1_);
  image2_->place(0, 0, 800, 400);
  button1_ = makeOkButton(150, 411, 510);
}

void ChampionsDialog::formShow() {
  const LanguageIndex lang = ctx_.settings.Language;
  button1_->setFont(CellHeightFont("Comic Sans MS", 24));
  setWindowTitle(Text(kChampions, lang));

  // The frame over the part of the stretched background the table covers.
  Canvas& c = image2_->canvas();
  BackgroundSlice(c, ctx_.background, WindowKind::Dialog, QPoint(5, 5), size());
  c.draw(0, 0, Resources::picture("Ramka1"));

  // With a clear brush, text is drawn without a filled box behind it; the brush is set back to
  // solid at the end.
  c.setBrushStyle(Canvas::Style::Clear);
  c.setFont(PointSizeFont("Comic Sans MS", 30, /*bold=*/true));
  CaptionText(Text(kChampions, lang), 400, 55, c, "center");

  c.setFont(PointSizeFont("Comic Sans MS", 14, /*bold=*/true));
  c.setFontColor(QColor(0xFF, 0x00, 0x00));
  // An unreadable file gives an empty list, so the numbers 1 to 10 still appear, with blank names
  // and scores.
  const QStringList lines = ReadTextLines(ctx_.programFolder + kChampionsFileName, kChampionsLines)
                                .value_or(QStringList());
  for (int p = 1; p <= 10; ++p) {
    // Rows are 20 pixels apart, so place 1 is at y 110 and place 10 at 290. The name is the first
    // 12 characters, and the score is the 6-character field after the space, right-aligned at x
    // 580.
    const int y = 20 * p + 90;
    const QString line = p <= lines.size() ? lines[p - 1] : QString();
    TextOutAt(QString::number(p) + ".", 200, y, c);
    TextOutAt(line.left(12), 250, y, c);
    TextRight(line.mid(13, 6), 580, y, c);
  }
  c.setBrushStyle(Canvas::Style::Solid);
}

}  // namespace brix
