#include "platform/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

namespace brix {
namespace {

struct State {
  bool done = false;
  int files = 0;
  QStringList families;
  QHash<QString, QString> map;  // lower-case program name -> embedded family
};

State& state() {
  static State s;
  return s;
}

// The first of `wanted` that was registered, else the first registered family whose name holds
// one of `hints`, else an empty string.
QString pick(const QStringList& families, const QStringList& wanted, const QStringList& hints) {
  for (const QString& w : wanted) {
    for (const QString& f : families) {
      if (f.compare(w, Qt::CaseInsensitive) == 0) return f;
    }
  }
  for (const QString& h : hints) {
    for (const QString& f : families) {
      if (f.contains(h, Qt::CaseInsensitive)) return f;
    }
  }
  return {};
}

}  // namespace

int Fonts::registerEmbedded() {
  State& s = state();
  if (s.done) return s.files;
  s.done = true;
  QDirIterator it(":/brix/fonts", {"*.ttf", "*.otf", "*.TTF", "*.OTF"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const int id = QFontDatabase::addApplicationFont(it.next());
    if (id < 0) continue;
    ++s.files;
    for (const QString& f : QFontDatabase::applicationFontFamilies(id)) {
      if (!s.families.contains(f)) s.families.append(f);
    }
  }
  const QString comic =
      pick(s.families, {"Pangolin", "Comic Neue", "Comic Relief"}, {"comic", "pangolin"});
  const QString sans = pick(s.families, {"Liberation Sans", "Arimo"}, {"liberation sans"});
  const QString plain = pick(s.families, {"DejaVu Sans"}, {"dejavu sans"});
  const auto put = [&s](const QString& name, const QString& target) {
    if (target.isEmpty()) return;
    s.map.insert(name.toLower(), target);
    QFont::removeSubstitutions(name);
    QFont::insertSubstitution(name, target);
  };
  put("Comic Sans MS", comic);
  put("Arial", sans.isEmpty() ? plain : sans);
  put("Tahoma", plain.isEmpty() ? sans : plain);
  put("MS Sans Serif", plain.isEmpty() ? sans : plain);
  return s.files;
}

QString Fonts::family(const QString& name) {
  return state().map.value(name.toLower(), name);
}

QStringList Fonts::embeddedFamilies() {
  return state().families;
}

QFont CellHeightFont(const QString& familyName, int cellHeight, bool bold) {
  QFont f(Fonts::family(familyName));
  f.setBold(bold);
  // Fonts are sized by their em; the cell also holds the internal leading, so scale the em until
  // ascent plus descent matches the asked cell height.
  constexpr int kProbe = 100;
  f.setPixelSize(kProbe);
  const QFontMetrics fm(f);
  const int probeCell = fm.ascent() + fm.descent();
  int px = probeCell > 0 ? qRound(double(cellHeight) * kProbe / probeCell) : cellHeight;
  f.setPixelSize(std::max(px, 1));
  return f;
}

QFont PointSizeFont(const QString& familyName, int points, bool bold) {
  QFont f(Fonts::family(familyName));
  f.setBold(bold);
  f.setPixelSize(std::max(qRound(points * 96.0 / 72.0), 1));
  return f;
}

}  // namespace brix
