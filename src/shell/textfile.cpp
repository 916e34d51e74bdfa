#include "shell/textfile.h"

#include <QFile>
#include <QSaveFile>

#include "online/codepage.h"

namespace brix {
namespace {

QByteArray Encode(const QString& text) {
  return QByteArray::fromStdString(online::Utf8ToCp1251(text.toStdString()));
}

}  // namespace

// Every byte of 1251 but 0x98 has a character; that one reads as "?", the mark written for an
// unknown character.
QString DecodeCodePage(const QByteArray& bytes) {
  std::string raw(bytes.constData(), static_cast<size_t>(bytes.size()));
  for (char& c : raw)
    if (static_cast<unsigned char>(c) == 0x98) c = '?';
  return QString::fromStdString(online::Cp1251ToUtf8(raw).value_or(std::string()));
}

std::optional<QStringList> ReadTextLines(const QString& path, int count) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) && !file.open(QIODevice::ReadOnly)) return std::nullopt;
  QStringList lines;
  while (lines.size() < count && !file.atEnd()) {
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    lines.append(DecodeCodePage(line));
  }
  return lines;
}

QByteArray EncodeTextLines(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) out += Encode(line) + "\r\n";
  return out;
}

QString ThroughCodePage(const QString& text) {
  return DecodeCodePage(Encode(text));
}

bool WriteTextLines(const QString& path, const QStringList& lines) {
  const QByteArray bytes = EncodeTextLines(lines);
  QSaveFile file(path);
  // A file the user may write in a folder they may not still gets written, in place.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace brix
