// brix-dialogs: shows one of the small windows alone, for looking at it (and screenshots).
//
//   brix-dialogs options|champions|name|notice|notice-wide|about [--ru] [--folder DIR]
//
// The champions table is read from DIR (default: the program folder beside this tool's build).
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "shell/aboutdialog.h"
#include "shell/appcontext.h"
#include "shell/championsdialog.h"
#include "shell/namedialog.h"
#include "shell/notice.h"
#include "shell/optionsdialog.h"
#include "shell/settings.h"
#include "shell/texttable.h"
#include "shell/ui/media.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  brix::Fonts::registerEmbedded();
  QStringList args = app.arguments().mid(1);
  // Starts from the default program folder, whose champions table the champions window reads
  // unless --folder names another.
  QString folder = BRIX_DEFAULT_PROGRAM_DIR;
  // The flag and its value are taken out of the words before they are counted, so --folder DIR may
  // come before or after the window name. A trailing --folder with no value is left in the list
  // and makes the count fail.
  const int folderAt = args.indexOf("--folder");
  if (folderAt >= 0 && folderAt + 1 < args.size()) {
    folder = args[folderAt + 1];
    args.remove(folderAt, 2);
  }
  // removeAll reports how many copies it dropped, so any number of --ru switches to Russian and
  // none of them is left to disturb the count.
  const bool russian = args.removeAll("--ru") > 0;
  // Exactly one word, the window name, must remain after the switches are removed.
  if (args.size() != 1) {
    std::fprintf(stderr,
                 "usage: brix-dialogs options|champions|name|notice|notice-wide|about [--ru] "
                 "[--folder DIR]\n");
    return 2;
  }

  brix::Settings settings;
  settings.Language = russian ? brix::kRussian : brix::kEnglish;
  brix::QtPrompts prompts;
  brix::AppContext ctx(settings, prompts, brix::DefaultSoundPlayer());
  // absolutePath resolves a relative folder against the current directory and drops any trailing
  // slash, so one slash is appended here.
  ctx.programFolder = QDir(folder).absolutePath() + "/";
  brix::LoadJpegResource("BGB", ctx.background);

  const QString which = args[0];
  if (which == "options") {
    brix::OptionsDialog dialog(ctx);
    dialog.showModal();
  } else if (which == "champions") {
    brix::ChampionsDialog dialog(ctx);
    dialog.showModal();
  } else if (which == "name") {
    brix::NameDialog dialog(ctx);
    // A name is printed only when the window returns one; an empty optional prints nothing.
    if (auto name = brix::AskWinnerName(dialog))
      std::printf("name: %s\n", name->toUtf8().constData());
  } else if (which == "notice") {
    brix::ShowNotice(ctx, brix::Text(brix::kTopTenUnavailable, settings.Language));
  } else if (which == "notice-wide") {
    brix::ShowNotice(ctx, brix::Text(brix::kCouldNotConnect, settings.Language),
                     brix::Text(brix::kPaymentCredited, settings.Language),
                     "https://brix.example.org/news/");
  } else if (which == "about") {
    brix::AboutDialog dialog(ctx);
    dialog.showModal();
  } else {
    // An unknown window name exits with 2, the same code as the usage error.
    std::fprintf(stderr, "brix-dialogs: no window called %s\n", qPrintable(which));
    return 2;
  }
  return 0;
}
