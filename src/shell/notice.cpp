/*
 * Shows a modal warning window with a warning picture and up to three plain-text lines, the third
 * clickable as a link. ShowNotice builds the dialog on the stack and runs it. The constructor lays
 * out fixed controls. formShow runs on each showing: it widens the window for long lines, paints
 * the picture, and fills or hides each label. A left-button release on the third label reaches
 * eventFilter, which passes that label's text to openLink, and the Ok button plays the click sound
 * and closes the window.
 */
#include "shell/notice.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/resources.h"
#include "platform/shell.h"

namespace brix {

NoticeDialog::NoticeDialog(AppContext& ctx, const QString& title, const QString& text,
                           const QString& link)
    : SmallDialog(ctx, 400, 90), title_(title), text_(text), link_(link) {
  // Kept off because ShowNotice owns the dialog as a local object; deleting it on close would free
  // an object that still lives on the stack.
  setAttribute(Qt::WA_DeleteOnClose, false);
  image1_ = new PictureBox(this);
  image1_->place(5, 5, 48, 48);
  const QFont font = PointSizeFont("MS Sans Serif", 8, /*bold=*/true);
  label1_ = new QLabel(this);
  label1_->move(59, 5);
  label2_ = new QLabel(this);
  label2_->move(59, 21);
  label3_ = new QLabel(this);
  label3_->move(59, 37);
  label3_->setCursor(Qt::PointingHandCursor);
  // Lets eventFilter see the link label's mouse events, since a QLabel emits no click signal of
  // its own.
  label3_->installEventFilter(this);
  for (QLabel* label : {label1_, label2_, label3_}) {
    label->setFont(font);
    // Plain text, so a title or link holding markup characters shows exactly as typed.
    label->setTextFormat(Qt::PlainText);
  }
  label1_->setStyleSheet("color: #FFFF00; background: transparent;");
  label2_->setStyleSheet("color: #FFFFFF; background: transparent;");
  label3_->setStyleSheet("color: #0000FF; background: transparent; text-decoration: underline;");
  button1_ = new QPushButton("Ok", this);
  button1_->setGeometry(5, 58, 390, 27);
  connect(button1_, &QPushButton::clicked, this, [this] {
    click();
    close();
  });
}

void NoticeDialog::formShow() {
  setWindowTitle("Attention");
  // Any line longer than 50 characters widens the client area to 620 and the button to 610,
  // keeping the 5-pixel margin on each side; nothing narrows it again on a later showing.
  if (title_.size() > kNoticeWidenPast || text_.size() > kNoticeWidenPast ||
      link_.size() > kNoticeWidenPast) {
    setClientSize(620, 90);
    button1_->resize(610, 27);
  }
  paintSlice(image1_);
  image1_->canvas().draw(0, 0, Resources::picture("Warning48"));
  const QString texts[] = {title_, text_, link_};
  QLabel* labels[] = {label1_, label2_, label3_};
  for (int i = 0; i < 3; ++i) {
    labels[i]->setText(texts[i]);
    labels[i]->adjustSize();
    // An empty text hides its label, so a notice with only a title shows a single line.
    labels[i]->setVisible(!texts[i].isEmpty());
  }
}

void NoticeDialog::openLink() {
  // Only a web or mail address is opened; the platform refuses anything that would start a
  // local file or program.
  Shell::openAddress(label3_->text());
}

bool NoticeDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on the link label counts; returning true consumes the event so the
  // label does nothing more with it.
  if (watched == label3_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    openLink();
    return true;
  }
  return SmallDialog::eventFilter(watched, event);
}

void ShowNotice(AppContext& ctx, const QString& title, const QString& text, const QString& link) {
  // The dialog lives on the stack: showModal blocks until the window closes, and the dialog is
  // destroyed when this function returns.
  NoticeDialog dialog(ctx, title, text, link);
  dialog.showModal();
}

}  // namespace brix
