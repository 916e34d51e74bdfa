// brix-asset-generator: draws every picture, animation and sound of the game into one folder and
// writes the resource collection file (brix.qrc) that embeds them under ":/brix/", together with
// the fonts under ":/brix/fonts/".
//
//   brix-asset-generator --out DIR --fonts DIR [--flags DIR]
//
// --fonts is the folder of the shipped font files (the pictures with lettering use them too, so
// they look the same on every machine); --flags is the folder of 16 x 11 country flags by ISO
// code (Debian's famfamfam-flag-png). The output is the same on every run.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "art.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: brix-asset-generator --out DIR --fonts DIR [--flags DIR]\n");
  return 2;
}

bool writeQrc(const QString& outDir, const QStringList& files, const QDir& fonts,
              const QStringList& fontFiles) {
  QByteArray text = "<RCC>\n  <qresource prefix=\"/brix\">\n";
  for (const QString& f : files) {
    text += "    <file alias=\"" + f.toUtf8() + "\">" + f.toUtf8() + "</file>\n";
  }
  for (const QString& f : fontFiles) {
    text += "    <file alias=\"fonts/" + f.toUtf8() + "\">" + fonts.absoluteFilePath(f).toUtf8() +
            "</file>\n";
  }
  text += "  </qresource>\n</RCC>\n";
  QFile qrc(outDir + "/brix.qrc");
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return qrc.write(text) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString out, fontsDir, flagsDir = "/usr/share/flags/countries/16x11";
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (i + 1 >= args.size()) return usage();
    if (args[i] == "--out") {
      out = args[++i];
    } else if (args[i] == "--fonts") {
      fontsDir = args[++i];
    } else if (args[i] == "--flags") {
      flagsDir = args[++i];
    } else {
      return usage();
    }
  }
  if (out.isEmpty() || fontsDir.isEmpty()) return usage();
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "brix-asset-generator: cannot create %s\n", qPrintable(out));
    return 1;
  }
  const QDir fonts(fontsDir);
  const QStringList fontFiles = fonts.entryList({"*.ttf", "*.otf"}, QDir::Files, QDir::Name);
  if (fontFiles.isEmpty()) {
    std::fprintf(stderr, "brix-asset-generator: no font files in %s\n", qPrintable(fontsDir));
    return 1;
  }
  for (const QString& f : fontFiles) {
    if (QFontDatabase::addApplicationFont(fonts.absoluteFilePath(f)) < 0) {
      std::fprintf(stderr, "brix-asset-generator: cannot load font %s\n", qPrintable(f));
      return 1;
    }
  }
  art::Output output(out);
  art::Context ctx{output, flagsDir};
  art::makeBoard(ctx);
  art::makePieces(ctx);
  art::makeFrames(ctx);
  art::makeIcons(ctx);
  art::makeProfile(ctx);
  art::makeButtons(ctx);
  art::makeAnimations(ctx);
  art::makeSounds(ctx);
  if (!art::makeFlags(ctx)) return 1;
  if (!output.ok()) return 1;
  if (!writeQrc(out, output.files(), fonts, fontFiles)) {
    std::fprintf(stderr, "brix-asset-generator: cannot write %s/brix.qrc\n", qPrintable(out));
    return 1;
  }
  std::printf("brix-asset-generator: %lld files\n", static_cast<long long>(output.files().size()));
  return 0;
}
