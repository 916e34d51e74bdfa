// The about window: version, release date, credits, the web site and mail address, a portrait,
// the icon and logo, and three small animations.
#pragma once

#include <QStringList>

#include "shell/smalldialog.h"

class QFrame;
class QLabel;

namespace brix {

class GifPlayer;

// The two addresses of the web site, one shown at random each time, and the mail address.
inline const QStringList kAboutSites = {"https://brix.example.org/",
                                        "https://www.brix.example.org/"};
inline constexpr char kAboutMail[] = "brix@example.org";

class AboutDialog : public SmallDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(AppContext& ctx);

  QLabel* siteLabel() const { return labelSite_; }
  QLabel* mailLabel() const { return labelMail_; }
  QLabel* dateLabel() const { return label3_; }

  void labelSiteClick();
  void labelMailClick();

 protected:
  void formShow() override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* makeLabel(QWidget* parent, int left, int top, int width, int height, const char* colour);

  PictureBox* image4_;
  PictureBox* image1_;
  QFrame* bevel1_;
  QLabel* label2_;
  QLabel* label3_;
  QLabel* label15_;
  PictureBox* image2_;
  GifPlayer* rxGifAn3_;
  PictureBox* image3_;
  QLabel* label4_;
  QLabel* label5_;
  QLabel* labelBog1_;
  QLabel* labelBog2_;
  QLabel* label10_;
  QLabel* label11_;
  QFrame* panel1_;
  QLabel* label1_;
  QLabel* labelSite_;
  QLabel* label6_;
  QLabel* labelMail_;
  GifPlayer* rxGifAn2_;
  GifPlayer* rxGifAn1_;
  TVokSuperButton* button1_;
};

}  // namespace brix
