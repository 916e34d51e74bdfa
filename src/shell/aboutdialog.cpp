/*
 * Builds the about window's fixed layout once in the constructor, then fills it each time it is
 * shown. formShow sets the panel colour and fonts, starts the three animations, puts the texts in
 * the current language and draws the pictures over their background slices. The site and mail
 * labels get their clicks through this object's event filter, which hands a left-button release to
 * labelSiteClick or labelMailClick. done stops and hides the animations before the base class ends
 * the dialog, so they run only while the window is open.
 */
#include "shell/aboutdialog.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>

#include "platform/fonts.h"
#include "platform/gifplayer.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "shell/settings.h"
#include "shell/texttable.h"
#include "shell/ui/voksuperbutton.h"

namespace brix {

// Every text on the window is a plain-text label centred horizontally at the top of its box, with
// a transparent background so the painted window shows through; `colour` goes into the style sheet
// as a CSS colour string.
QLabel* AboutDialog::makeLabel(QWidget* parent, int left, int top, int width, int height,
                               const char* colour) {
  auto* label = new QLabel(parent);
  label->setGeometry(left, top, width, height);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
  return label;
}

// All positions are fixed pixel coordinates in the 436 x 395 window. The portrait box image2_ and
// the animation rxGifAn3_ share the same 170 x 210 rectangle, and the animation, created later,
// stacks above it.
AboutDialog::AboutDialog(AppContext& ctx) : SmallDialog(ctx, 436, 395) {
  image4_ = new PictureBox(this);
  image4_->place(180, 5, 250, 45);
  image1_ = new PictureBox(this);
  image1_->place(64, 5, 48, 48);
  bevel1_ = new QFrame(this);
  bevel1_->setGeometry(0, 58, 435, 2);
  bevel1_->setFrameShape(QFrame::HLine);
  bevel1_->setFrameShadow(QFrame::Sunken);
  label2_ = makeLabel(this, 5, 63, 170, 20, "#FFFFFF");
  label3_ = makeLabel(this, 5, 78, 170, 16, "#FFFF00");
  label15_ = makeLabel(this, 5, 93, 170, 17, "#00FFFF");
  image2_ = new PictureBox(this);
  image2_->place(5, 108, 170, 210);
  rxGifAn3_ = new GifPlayer(this);
  rxGifAn3_->setGeometry(5, 108, 170, 210);
  image3_ = new PictureBox(this);
  image3_->place(60, 323, 64, 64);
  label4_ = makeLabel(this, 180, 65, 255, 15, "#FFFFFF");
  label5_ = makeLabel(this, 180, 80, 255, 15, "#FFFF00");
  labelBog1_ = makeLabel(this, 181, 100, 255, 15, "#FFFFFF");
  labelBog2_ = makeLabel(this, 180, 115, 255, 15, "#FFFF00");
  label10_ = makeLabel(this, 180, 135, 255, 15, "#FFFFFF");
  label10_->setToolTip(QString::fromUtf8("Подробнее в помощи"));
  label11_ = makeLabel(this, 180, 150, 255, 55, "#FFFF00");
  label11_->setWordWrap(true);

  panel1_ = new QFrame(this);
  panel1_->setGeometry(180, 210, 251, 126);
  panel1_->setFrameShape(QFrame::Panel);
  panel1_->setFrameShadow(QFrame::Sunken);
  panel1_->setLineWidth(2);
  panel1_->setAutoFillBackground(true);
  label1_ = makeLabel(panel1_, 5, 35, 241, 15, "#000080");
  labelSite_ = makeLabel(panel1_, 5, 50, 241, 15, "#0000FF");
  label6_ = makeLabel(panel1_, 100, 81, 111, 13, "#800000");
  labelMail_ = makeLabel(panel1_, 100, 96, 111, 15, "#FF0000");
  // A QLabel has no click signal, so the two link labels get a hand cursor and send their events
  // to this dialog's eventFilter, which is where their clicks are caught.
  for (QLabel* link : {labelSite_, labelMail_}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
  }
  rxGifAn2_ = new GifPlayer(panel1_);
  rxGifAn2_->setGeometry(56, 78, 35, 35);
  rxGifAn1_ = new GifPlayer(panel1_);
  rxGifAn1_->setGeometry(60, 5, 130, 28);
  // The animations are only loaded here; formShow starts them and done stops them.
  rxGifAn3_->load("GAbout3");
  rxGifAn2_->load("GAbout2");
  rxGifAn1_->load("GAbout1");

  button1_ = makeOkButton(180, 345, 250);
}

void AboutDialog::formShow() {
  const LanguageIndex lang = ctx_.settings.Language;
  // 1. Panel colour and fonts.
  QPalette palette = panel1_->palette();
  palette.setColor(QPalette::Window, ctx_.panelColour);
  panel1_->setPalette(palette);
  // One bold font serves all eleven plain labels; the two links each take an underlined copy of
  // it.
  QFont font = CellHeightFont("Comic Sans MS", 16, /*bold=*/true);
  for (QLabel* label : {label1_, label2_, label3_, label4_, label5_, label6_, label10_, label11_,
                        label15_, labelBog1_, labelBog2_})
    label->setFont(font);
  for (QLabel* link : {labelSite_, labelMail_}) {
    QFont underlined = font;
    underlined.setUnderline(true);
    link->setFont(underlined);
  }
  button1_->setFont(CellHeightFont("Comic Sans MS", 24));

  // 2. Animations.
  for (GifPlayer* gif : {rxGifAn1_, rxGifAn2_, rxGifAn3_}) {
    // Shown again on every opening, since done hides them.
    gif->show();
    gif->start();
  }

  // 3. Texts.
  setWindowTitle(Text(kAbout, lang));
  label2_->setText(kVersionText);
  label3_->setText(ReleaseDate(lang));
  label15_->setText(Text(kAuthorTown, lang));
  label4_->setText(Text(kAuthorLabel, lang));
  label5_->setText(Text(kRightsHolder, lang));
  labelBog1_->setText(Text(kProgrammingPhp, lang));
  labelBog2_->setText(Text(kSecondProgrammer, lang));
  label10_->setText(Text(kSpecialThanks, lang));
  label11_->setText(Text(kThanksFragments, lang));
  label1_->setText(Text(kOfficialSite, lang));
  label6_->setText(Text(kEMail, lang));
  labelMail_->setText(kAboutMail);

  // 4. The caption picture of the language, resampled to the control.
  paintSlice(image4_);
  // The caption is drawn only when it loads and ResizePng reports success, so a missing picture
  // leaves the box showing just its background slice.
  QImage caption = Resources::picture(CaptionPictureName(lang));
  if (!caption.isNull() && ResizePng(caption, 250, 45).ok) image4_->canvas().draw(0, 0, caption);

  // 5. Icon, portrait, logo over their background slices.
  const std::pair<PictureBox*, const char*> pictures[] = {
      {image1_, "Icon48"}, {image2_, "Portrait"}, {image3_, "Logo"}};
  // Each box is painted with its background slice first, so any transparent parts of the picture
  // show the window's background.
  for (const auto& [box, name] : pictures) {
    paintSlice(box);
    box->canvas().draw(0, 0, Resources::picture(name));
  }

  // 6. One of the two site addresses, at random.
  labelSite_->setText(kAboutSites[QRandomGenerator::global()->bounded(kAboutSites.size())]);
}

// The label's own text is opened, so the address picked at random in formShow is the one visited.
void AboutDialog::labelSiteClick() {
  Shell::openAddress(labelSite_->text());
}

// Adds the mailto scheme to the shown address; when openAddress reports failure, a short message
// goes out through the shared prompts.
void AboutDialog::labelMailClick() {
  if (!Shell::openAddress("mailto:" + labelMail_->text()))
    ctx_.prompts.message("Auto method failed.");
}

// Only a left-button release on one of the two link labels is consumed by returning true. Every
// other event, including presses on those labels, passes on to the base filter.
bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == labelSite_) {
      labelSiteClick();
      return true;
    }
    if (watched == labelMail_) {
      labelMailClick();
      return true;
    }
  }
  return SmallDialog::eventFilter(watched, event);
}

// In QDialog, accept and reject both end in this virtual done, so the animations are stopped and
// hidden whichever way the window closes.
void AboutDialog::done(int result) {
  for (GifPlayer* gif : {rxGifAn1_, rxGifAn2_, rxGifAn3_}) {
    gif->stop();
    gif->hide();
  }
  SmallDialog::done(result);
}

}  // namespace brix
