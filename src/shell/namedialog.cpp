/*
 * Asks the winner for a name. formShow offers the last name from the settings, selected so that
 * typing replaces it, and starts the fireworks. done stores the text in WinnerName and in the
 * settings and sets NameEntered, whichever way the window closes. AskWinnerName clears
 * NameEntered, runs the window modally and returns the name only when done has set the flag.
 */
#include "shell/namedialog.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/fonts.h"
#include "platform/gifplayer.h"
#include "shell/settings.h"
#include "shell/texttable.h"
#include "shell/ui/voksuperbutton.h"

namespace brix {

NameDialog::NameDialog(AppContext& ctx) : SmallDialog(ctx, 260, 270, /*titleButtons=*/false) {
  rxGifAn1_ = new GifPlayer(this);
  rxGifAn1_->setGeometry(5, 5, 250, 170);
  edit1_ = new QLineEdit(this);
  edit1_->setGeometry(5, 180, 250, 28);
  // Twelve characters, the width of the name field in the champions table.
  edit1_->setMaxLength(12);
  edit1_->installEventFilter(this);
  button1_ = makeOkButton(5, 215, 250);
}

void NameDialog::formShow() {
  const Settings& s = ctx_.settings;
  setWindowTitle(Text(kCongratulations, s.Language));
  edit1_->setText(s.ChampionName);
  button1_->setFont(CellHeightFont("Comic Sans MS", 24));
  QFont font = PointSizeFont("Comic Sans MS", 12, /*bold=*/true);
  font.setItalic(true);
  edit1_->setFont(font);
  edit1_->setStyleSheet(
      QString("QLineEdit { color: #FF0000; background: %1; }").arg(ctx_.panelColour.name()));
  edit1_->selectAll();
  edit1_->setFocus();
  rxGifAn1_->load("GSalut");
  rxGifAn1_->show();
  rxGifAn1_->start();
}

bool NameDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the name box is swallowed and closes the window, as Ok does.
  if (watched == edit1_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      close();
      return true;
    }
  }
  return SmallDialog::eventFilter(watched, event);
}

void NameDialog::done(int result) {
  // An empty text is stored too; NameEntered is set whatever the text is.
  WinnerName = edit1_->text();
  ctx_.settings.ChampionName = WinnerName;
  rxGifAn1_->stop();
  rxGifAn1_->hide();
  NameEntered = true;
  SmallDialog::done(result);
}

std::optional<QString> AskWinnerName(NameDialog& dialog) {
  dialog.NameEntered = false;
  dialog.showModal();
  if (!dialog.NameEntered) return std::nullopt;
  return dialog.WinnerName;
}

}  // namespace brix
