// The options window: language, who moves first, the colours of both sides. Changes take effect
// at once (the main window re-captions and redraws) and are stored by the next WriteSettings.
#pragma once

#include "shell/smalldialog.h"

class QComboBox;
class QLabel;

namespace brix {

class OptionsDialog : public SmallDialog {
  Q_OBJECT
 public:
  explicit OptionsDialog(AppContext& ctx);

  // The dialog's share of ApplyLanguage: flag, caption, labels, list items and selections.
  // The main window's ApplyLanguage calls it, so it works whether the dialog is shown or not.
  void applyLanguage();

  // The handlers, public so that the main window and tests drive them as a user would.
  void comboBox1Change(int index);
  void comboBox2Change(int index);
  void comboBox3Change(int index);
  void comboBox4Change(int index);

  QComboBox* languageList() const { return comboBox1_; }
  QComboBox* firstMoveList() const { return comboBox2_; }
  QComboBox* computerColourList() const { return comboBox3_; }
  QComboBox* playerColourList() const { return comboBox4_; }
  PictureBox* computerPreview() const { return im1_; }
  PictureBox* playerPreview() const { return im2_; }
  PictureBox* flag() const { return image1_; }

 protected:
  void formShow() override;

 private:
  void drawPreview(PictureBox* box, int colour);
  void redrawBoardIfGameOn();

  PictureBox* image1_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QLabel* label4_;
  QComboBox* comboBox1_;
  QComboBox* comboBox2_;
  QComboBox* comboBox3_;
  QComboBox* comboBox4_;
  PictureBox* im1_;
  PictureBox* im2_;
  TVokSuperButton* button1_;
};

}  // namespace brix
