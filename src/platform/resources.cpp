/*
 * Looks up the resources embedded under ":/brix" by base name, ignoring case, through an index of
 * that top folder that is built on first use. path searches the index under a mutex and returns
 * the first listed file whose extension suits the requested kind. bytes and picture resolve
 * through path, then read or decode that file. rescan only marks the index stale, so the next path
 * or names call rebuilds it.
 */
#include "platform/resources.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>

namespace brix {
namespace {

constexpr auto kRoot = ":/brix";

struct Index {
  bool built = false;
  // lower-case base name -> every embedded path with that base name
  QHash<QString, QStringList> paths;
};

QMutex& indexMutex() {
  static QMutex mutex;
  return mutex;
}

Index& index() {
  static Index idx;
  return idx;
}

void buildIndex(Index& idx) {
  idx.paths.clear();
  // Only the top folder: fonts live in a subfolder and are not looked up by name.
  QDirIterator it(kRoot, QDir::Files);
  while (it.hasNext()) {
    const QString p = it.next();
    // completeBaseName keeps everything before the last dot, so "A.B.png" is keyed "a.b". Files
    // differing only in extension or case share one list, in the iterator's order.
    idx.paths[QFileInfo(p).completeBaseName().toLower()].append(p);
  }
  idx.built = true;
}

bool matchesKind(const QString& path, Resources::Kind kind) {
  const QString ext = QFileInfo(path).suffix().toLower();
  switch (kind) {
    case Resources::Kind::Any:
      return true;
    case Resources::Kind::Png:
      return ext == "png";
    case Resources::Kind::Jpeg:
      return ext == "jpg" || ext == "jpeg";
    case Resources::Kind::Gif:
      return ext == "gif";
    case Resources::Kind::Wav:
      return ext == "wav";
  }
  return false;
}

}  // namespace

QString Resources::path(const QString& name, Kind kind) {
  QMutexLocker lock(&indexMutex());
  Index& idx = index();
  if (!idx.built) buildIndex(idx);
  // Keys are lower-case, so the name is lowered too: "Caption_ENG" and "caption_eng" find the same
  // list.
  const auto found = idx.paths.constFind(name.toLower());
  if (found == idx.paths.constEnd()) return {};
  // With Kind::Any the first listed path wins, so for two files sharing a base name the result
  // follows the directory iteration order.
  for (const QString& p : *found) {
    if (matchesKind(p, kind)) return p;
  }
  return {};
}

QByteArray Resources::bytes(const QString& name, Kind kind) {
  const QString p = path(name, kind);
  if (p.isEmpty()) return {};
  QFile f(p);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QImage Resources::picture(const QString& name, Kind kind) {
  const QString p = path(name, kind);
  if (p.isEmpty()) return {};
  QImageReader reader(p);
  // With auto-transform off, the image comes back as stored and is not rotated by any orientation
  // metadata.
  reader.setAutoTransform(false);
  return reader.read();
}

QStringList Resources::names() {
  QMutexLocker lock(&indexMutex());
  Index& idx = index();
  if (!idx.built) buildIndex(idx);
  QStringList out;
  for (const QStringList& ps : std::as_const(idx.paths)) {
    // A name appears once per file, so POLE.png and POLE.gif give "POLE" twice.
    for (const QString& p : ps) out.append(QFileInfo(p).completeBaseName());
  }
  out.sort(Qt::CaseInsensitive);
  return out;
}

void Resources::rescan() {
  QMutexLocker lock(&indexMutex());
  // Only the flag is cleared; the old entries stay until the next lookup rebuilds the index.
  index().built = false;
}

}  // namespace brix
