// The program's own text files ("Brix.ini", "Brix.clb") are code page 1251 with CR LF line ends.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace brix {

// Up to `count` lines (ends CR LF, or a bare LF), decoded from 1251. Fewer lines come back when the
// file ends early; nothing when it cannot be opened (one retry: another program may hold it).
std::optional<QStringList> ReadTextLines(const QString& path, int count);

// The lines in 1251, each ended by CR LF; a character the code page lacks becomes "?".
QByteArray EncodeTextLines(const QStringList& lines);

// Bytes of 1251 as text (the byte 0x98, which has no character, reads as "?").
QString DecodeCodePage(const QByteArray& bytes);

// The text as 1251 would store it: characters the code page lacks become "?".
QString ThroughCodePage(const QString& text);

// Replaces the file with the lines. The new file takes the old one's place only once it is
// complete, so a failed write leaves the old file as it was. False on failure.
bool WriteTextLines(const QString& path, const QStringList& lines);

}  // namespace brix
