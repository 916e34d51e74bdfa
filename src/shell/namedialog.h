// The name window: fireworks, the winner's name (at most 12 characters, last typed name
// offered) and "Ok". Closing it in any way (Ok, Enter, Esc) takes the name.
#pragma once

#include <optional>

#include "shell/smalldialog.h"

class QLineEdit;

namespace brix {

class GifPlayer;

class NameDialog : public SmallDialog {
  Q_OBJECT
 public:
  explicit NameDialog(AppContext& ctx);

  // Cleared before showing; set once the window has closed with a name.
  bool NameEntered = false;
  QString WinnerName;

  QLineEdit* edit() const { return edit1_; }
  GifPlayer* animation() const { return rxGifAn1_; }

 protected:
  void formShow() override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GifPlayer* rxGifAn1_;
  QLineEdit* edit1_;
  TVokSuperButton* button1_;
};

// Shows the window modally; the name typed, or nothing when the window closed without one.
std::optional<QString> AskWinnerName(NameDialog& dialog);

}  // namespace brix
