#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace brix {

// Every picture, sound and animation of the program is embedded under ":/brix/<Name>.<ext>".
// Code asks for a resource by its name alone; names are compared case-insensitively, because the
// program spells some of them in more than one way ("CAPTION_ENG" and "CAPTION_Eng").
class Resources {
 public:
  enum class Kind { Any, Png, Jpeg, Gif, Wav };

  // The embedded path of a resource (":/brix/POLE.png"), or an empty string when there is none.
  static QString path(const QString& name, Kind kind = Kind::Any);
  static bool contains(const QString& name, Kind kind = Kind::Any) {
    return !path(name, kind).isEmpty();
  }
  // The raw bytes of a resource; empty when it is missing.
  static QByteArray bytes(const QString& name, Kind kind = Kind::Any);
  // A picture decoded as stored (PNG pictures keep their colour type: a palette PNG decodes to an
  // indexed image). A missing or undecodable resource gives a null image.
  static QImage picture(const QString& name, Kind kind = Kind::Any);
  // Every resource name known, in the spelling of the embedded files.
  static QStringList names();
  // Forget the index so that resources registered later are seen (tests, late initialisation).
  static void rescan();
};

}  // namespace brix
