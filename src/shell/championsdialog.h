// The champions window: the ten places of Brix.clb in a frame, and "Ok".
#pragma once

#include "shell/smalldialog.h"

namespace brix {

class ChampionsDialog : public SmallDialog {
  Q_OBJECT
 public:
  explicit ChampionsDialog(AppContext& ctx);

  PictureBox* table() const { return image2_; }

 protected:
  void formShow() override;

 private:
  QWidget* panel1_;
  PictureBox* image2_;
  TVokSuperButton* button1_;
};

}  // namespace brix
