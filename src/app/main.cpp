// brix: Nine Men's Morris against the computer.
//   brix [--folder DIR] [--seed N]
// DIR holds Brix.ini and Brix.clb (default: the program's own folder); N makes the computer's
// draws among equally good plies repeatable, so that a game can be replayed click by click.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "shell/appcontext.h"
#include "shell/settings.h"
#include "shell/window/mainwindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Brix");
  brix::Fonts::registerEmbedded();

  QCommandLineParser parser;
  parser.setApplicationDescription("Nine Men's Morris against the computer");
  parser.addHelpOption();
  QCommandLineOption folder("folder", "Folder of Brix.ini and Brix.clb.", "DIR");
  parser.addOption(folder);
  QCommandLineOption seed("seed", "Make the computer's choices among equal plies repeatable.", "N");
  parser.addOption(seed);
  parser.process(app);

  QString programFolder = parser.isSet(folder) ? QDir(parser.value(folder)).absolutePath()
                                               : QCoreApplication::applicationDirPath();
  if (!programFolder.endsWith('/')) programFolder += '/';

  brix::Settings settings;
  brix::QtPrompts prompts;
  brix::SoundPlayer& sound = brix::DefaultSoundPlayer();
  brix::AppContext ctx(settings, prompts, sound);
  ctx.programFolder = programFolder;

  brix::MainWindow window(ctx);
  if (parser.isSet(seed))
    window.driver().setTieDraw(brix::SeededDraw(parser.value(seed).toULongLong()));
  prompts.setParent(&window);
  window.show();
  return app.exec();
}
