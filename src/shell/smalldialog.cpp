/*
 * The base of the program's small fixed-size modal windows. The constructor parents the dialog to
 * the main window and fixes its size. showModal centres the window and runs it, and showEvent
 * calls the subclass's formShow before the window appears. paintEvent stretches the shared
 * background over the whole client area; paintSlice gives a picture box the matching piece of that
 * background. makeOkButton builds the standard Ok button, which plays the click sound and then
 * closes the window.
 */
#include "shell/smalldialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "shell/ui/voksuperbutton.h"

namespace brix {

SmallDialog::SmallDialog(AppContext& ctx, int clientWidth, int clientHeight, bool titleButtons)
    : QDialog(ctx.mainWindow), ctx_(ctx) {
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (titleButtons) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setModal(true);
  setClientSize(clientWidth, clientHeight);
}

void SmallDialog::setClientSize(int width, int height) {
  // A fixed size stops the user from resizing; a window that widens calls this again.
  setFixedSize(width, height);
}

int SmallDialog::showModal() {
  // Centre on the main window (or the screen) before showing, so the window never jumps.
  QRect area;
  if (ctx_.mainWindow && ctx_.mainWindow->isVisible())
    area = ctx_.mainWindow->frameGeometry();
  else if (QScreen* screen = QGuiApplication::primaryScreen())
    area = screen->availableGeometry();
  // Example: a 400 by 90 window over a frame centred at (500, 400) moves to (300, 355). With no
  // visible main window and no screen, the area stays invalid and the window system places the
  // window.
  if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
  return exec();
}

TVokSuperButton* SmallDialog::makeOkButton(int left, int top, int width) {
  auto* button = new TVokSuperButton(this);
  button->setHeightSB(THeightSB::D45);
  // The height of 45 matches the D45 size set just above.
  button->setGeometry(left, top, width, 45);
  button->setText("Ok");
  button->setFont(CellHeightFont("Comic Sans MS", 24));
  button->setFontColor(Qt::yellow);
  button->setColorMouse(QColor(0x00, 0xFF, 0x00));
  button->setLightFont(true);
  button->setLightRect(true);
  button->setCursor(Qt::PointingHandCursor);
  connect(button, &QPushButton::clicked, this, [this] {
    // The sound plays before the window closes.
    click();
    close();
  });
  return button;
}

void SmallDialog::click() {
  ctx_.playSound("WClick");
}

void SmallDialog::paintSlice(PictureBox* box) {
  // Passes the box position and this dialog's size, so the slice lines up with the background that
  // paintEvent stretches over the window.
  BackgroundSlice(box->canvas(), ctx_.background, WindowKind::Dialog, box->pos(), size());
}

void SmallDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // With no background image, the panel colour fills the window instead.
  if (!ctx_.background.isNull())
    painter.drawImage(rect(), ctx_.background);
  else
    painter.fillRect(rect(), ctx_.panelColour);
}

void SmallDialog::keyPressEvent(QKeyEvent* event) {
  // The window sees keys before its controls: Esc closes it wherever the focus is.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void SmallDialog::showEvent(QShowEvent* event) {
  // formShow runs before the base handler, so texts and pictures are in place on every showing.
  formShow();
  QDialog::showEvent(event);
}

}  // namespace brix
