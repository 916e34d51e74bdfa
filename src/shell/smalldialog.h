// What every small window of the program shares: a fixed client area drawn in fixed pixels,
// the shared background stretched over it, modal showing centred on the main window, Esc closing
// it, and the program's "Ok" button, whose click (like every button's) plays "WClick" first.
#pragma once

#include <QDialog>

#include "shell/appcontext.h"

namespace brix {

class PictureBox;
class TVokSuperButton;

class SmallDialog : public QDialog {
  Q_OBJECT
 public:
  // A window with a title bar and only the close box unless `titleButtons` is false (no box at
  // all, for the name window).
  SmallDialog(AppContext& ctx, int clientWidth, int clientHeight, bool titleButtons = true);

  // Centres on the main window and runs modally until closed.
  int showModal();

  AppContext& context() { return ctx_; }

 protected:
  // The fixed client area; a window that widens calls it again.
  void setClientSize(int width, int height);
  // The owner-drawn "Ok" of the small windows: yellow Comic caption, lit under the mouse.
  TVokSuperButton* makeOkButton(int left, int top, int width);
  // Plays "WClick".
  void click();
  // Paints behind a picture control the part of the stretched background it covers.
  void paintSlice(PictureBox* box);

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Called each time the window is shown: texts from the table, pictures, animations.
  virtual void formShow() {}

  AppContext& ctx_;
};

}  // namespace brix
