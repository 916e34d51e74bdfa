// The notice window: up to three short lines, the third a web link that opens in the browser.
#pragma once

#include "shell/smalldialog.h"

class QLabel;
class QPushButton;

namespace brix {

class NoticeDialog : public SmallDialog {
  Q_OBJECT
 public:
  NoticeDialog(AppContext& ctx, const QString& title, const QString& text, const QString& link);

  QLabel* titleLabel() const { return label1_; }
  QLabel* textLabel() const { return label2_; }
  QLabel* linkLabel() const { return label3_; }
  QPushButton* okButton() const { return button1_; }

  // Opens the link (a web or mail address only); Label3Click.
  void openLink();

 protected:
  void formShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString title_, text_, link_;
  PictureBox* image1_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QPushButton* button1_;
};

// A notice of more than 50 characters in any line widens the window from 400 to 620.
inline constexpr int kNoticeWidenPast = 50;

// Shows a notice modally and returns when the user closed it. Any text may be empty.
void ShowNotice(AppContext& ctx, const QString& title, const QString& text = {},
                const QString& link = {});

}  // namespace brix
