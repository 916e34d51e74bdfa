/*
 * Lets the user pick the interface language, who moves first, and the colours of the computer and
 * the player, writing each choice straight into the shared settings. The constructor builds four
 * labelled lists with blank items. applyLanguage names those items and selects the stored values;
 * formShow repeats it on each showing after setting fonts, then redraws both colour previews. The
 * handlers change the settings and then use the context hooks to re-caption, refresh panels or
 * redraw a board in play. Colour picks pass through ChooseComputerColour and ChoosePlayerColour,
 * so a list can snap to a different colour from the one clicked.
 */
#include "shell/optionsdialog.h"

#include <QComboBox>
#include <QLabel>

#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/resources.h"
#include "shell/settings.h"
#include "shell/texttable.h"
#include "shell/ui/voksuperbutton.h"

namespace brix {
namespace {

// Yellow on a transparent background, so the painted dialog background shows around the text.
QLabel* MakeLabel(QWidget* parent, int left, int top) {
  auto* label = new QLabel(parent);
  label->move(left, top);
  label->setStyleSheet("color: #FFFF00; background: transparent;");
  return label;
}

QComboBox* MakeList(QWidget* parent, int left, int top, int items) {
  auto* list = new QComboBox(parent);
  list->setEditable(false);
  list->setGeometry(left, top, 150, 30);
  list->setStyleSheet(
      "QComboBox { background: #F0FBFF; color: #FF0000; }"
      "QComboBox QAbstractItemView { background: #F0FBFF; color: #FF0000; }");
  // Blank items are made here because applyLanguage only renames existing items; the counts 2, 3,
  // 7 and 7 must match the rows it fills.
  for (int i = 0; i < items; ++i) list->addItem(QString());
  return list;
}

}  // namespace

OptionsDialog::OptionsDialog(AppContext& ctx) : SmallDialog(ctx, 530, 205) {
  image1_ = new PictureBox(this);
  image1_->place(5, 5, 192, 192);
  label1_ = MakeLabel(this, 203, 5);
  label2_ = MakeLabel(this, 368, 5);
  label3_ = MakeLabel(this, 203, 75);
  label4_ = MakeLabel(this, 368, 75);
  comboBox1_ = MakeList(this, 203, 30, 2);
  comboBox2_ = MakeList(this, 368, 30, 3);
  comboBox3_ = MakeList(this, 203, 100, 7);
  comboBox4_ = MakeList(this, 368, 100, 7);
  im1_ = new PictureBox(this);
  im1_->place(203, 137, 30, 30);
  im2_ = new PictureBox(this);
  im2_->place(488, 137, 30, 30);
  // The base class's Ok button: its click plays the sound and closes the dialog.
  button1_ = makeOkButton(283, 152, 150);

  // Only a user's choice acts; selections set by code change nothing.
  connect(comboBox1_, &QComboBox::activated, this, &OptionsDialog::comboBox1Change);
  connect(comboBox2_, &QComboBox::activated, this, &OptionsDialog::comboBox2Change);
  connect(comboBox3_, &QComboBox::activated, this, &OptionsDialog::comboBox3Change);
  connect(comboBox4_, &QComboBox::activated, this, &OptionsDialog::comboBox4Change);
  // Filled at once, so the lists hold texts and selections even before the dialog is first shown.
  applyLanguage();
}

void OptionsDialog::applyLanguage() {
  const Settings& s = ctx_.settings;
  const LanguageIndex lang = s.Language;
  paintSlice(image1_);
  image1_->canvas().draw(0, 0, Resources::picture(FlagPictureName(lang)));

  setWindowTitle(Text(kOptions, lang));
  label1_->setText(Text(kLanguage, lang) + ":");
  label2_->setText(Text(kFirstMove, lang) + ":");
  label3_->setText(Text(kColorPC, lang) + ":");
  label4_->setText(Text(kYourColor, lang) + ":");
  for (QLabel* label : {label1_, label2_, label3_, label4_}) label->adjustSize();

  comboBox1_->setItemText(0, Text(kEnglishName, lang));
  comboBox1_->setItemText(1, Text(kRussianName, lang));
  // Any language value other than Russian selects the English row, the same rule Text uses for its
  // columns.
  comboBox1_->setCurrentIndex(lang == kRussian ? 1 : 0);
  const TextRow moves[] = {kInLine, kAlwaysPC, kAlwaysMan};
  for (int i = 0; i < 3; ++i) comboBox2_->setItemText(i, Text(moves[i], lang));
  // The settings count from 1 and the list from 0: FirstMoveMode 2 selects row 1, "Always PC".
  comboBox2_->setCurrentIndex(s.play.FirstMoveMode - 1);
  const TextRow colours[] = {kRed, kOrang, kYellow, kGreen, kAqua, kBlue, kViolet};
  for (int i = 0; i < 7; ++i) {
    comboBox3_->setItemText(i, Text(colours[i], lang));
    comboBox4_->setItemText(i, Text(colours[i], lang));
  }
  // Colour numbers 1 to 7 map to rows 0 to 6 in the order of the colours array; PcColour 6 selects
  // row 5, Blue.
  comboBox3_->setCurrentIndex(s.play.PcColour - 1);
  comboBox4_->setCurrentIndex(s.play.PlayerColour - 1);
}

void OptionsDialog::formShow() {
  setWindowTitle(Text(kOptions, ctx_.settings.Language));
  button1_->setFont(CellHeightFont("Comic Sans MS", 24));
  const QFont font = PointSizeFont("Comic Sans MS", 12);
  for (QWidget* w : std::initializer_list<QWidget*>{label1_, label2_, label3_, label4_, comboBox1_,
                                                    comboBox2_, comboBox3_, comboBox4_})
    w->setFont(font);
  applyLanguage();
  // Each list's own selection is passed back in to draw both previews. The two colours already
  // differ, so the choose functions leave them as they are, but a board in play is redrawn.
  comboBox3Change(comboBox3_->currentIndex());
  comboBox4Change(comboBox4_->currentIndex());
}

void OptionsDialog::comboBox1Change(int index) {
  // Row 1 is Russian; any other row gives English.
  ctx_.settings.Language = index == 1 ? kRussian : kEnglish;
  // The main window's ApplyLanguage includes this dialog; alone, the dialog re-captions itself.
  if (ctx_.applyLanguage)
    ctx_.applyLanguage();
  else
    applyLanguage();
  // Each hook is tested first because it stays empty unless a main window installed it.
  if (ctx_.refreshPanels) ctx_.refreshPanels();
}

void OptionsDialog::comboBox2Change(int index) {
  // Rows 0 to 2 become modes 1 to 3.
  ctx_.settings.play.FirstMoveMode = index + 1;
}

void OptionsDialog::comboBox3Change(int index) {
  PlaySettings& play = ctx_.settings.play;
  ChooseComputerColour(play, index + 1);
  // The pick may be moved off the player's colour, so the list is reset to what was stored.
  // Example: with the player on red (1), picking red stores blue (6), and the list jumps to row 5.
  comboBox3_->setCurrentIndex(play.PcColour - 1);
  drawPreview(im1_, play.PcColour);
  redrawBoardIfGameOn();
}

void OptionsDialog::comboBox4Change(int index) {
  PlaySettings& play = ctx_.settings.play;
  ChoosePlayerColour(play, index + 1);
  // The player's pick may likewise be moved. Example: with the computer on red (1), picking red
  // gives 1, which still clashes, so it becomes orange (2) and the list shows row 1.
  comboBox4_->setCurrentIndex(play.PlayerColour - 1);
  drawPreview(im2_, play.PlayerColour);
  redrawBoardIfGameOn();
}

void OptionsDialog::drawPreview(PictureBox* box, int colour) {
  paintSlice(box);
  // The slice is painted first, so the chip is drawn over the same background the window shows
  // around the box.
  box->canvas().draw(0, 0, Resources::picture(ChipPictureName(colour)));
}

void OptionsDialog::redrawBoardIfGameOn() {
  // Redraws only when a game is on the board and both hooks are set; the && chain stops before
  // calling an empty gameOnBoard.
  if (ctx_.gameOnBoard && ctx_.gameOnBoard() && ctx_.redrawBoard) ctx_.redrawBoard();
}

}  // namespace brix
