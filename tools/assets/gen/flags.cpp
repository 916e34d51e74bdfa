// Country flags, 14 x 12, one per country index of every continent.
//
// Output names: "Flag<continent>-<index>" with the index in three digits, so the name is "Flag"
// followed by the country code the tournament and the club use ("1-001" is Russia, the flag
// "Flag1-001"). Index 0 of every continent is "Unknown" and gets a neutral flag. The flag of a
// country is fitted from the 16 x 11 picture of its ISO code; the few countries without one are
// drawn here. A flag never holds pure red (#FF0000): the country lists draw flags with that colour
// replaced by the list's background.

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <vector>

#include "art.h"

namespace art {
namespace {

struct Country {
  const char* iso;   // ISO 3166 alpha-2, lower case; empty for a flag drawn here
  const char* name;  // the country's English name in the tables of the game, for reading only
};

// Indices from 1, in the order of the game's country tables.
const std::vector<Country> kEurope = {
    {"ru", "Russia"},
    {"al", "Albania"},
    {"ad", "Andorra"},
    {"at", "Austria"},
    {"by", "Belarus"},
    {"be", "Belgium"},
    {"ba", "Bosnia & Herzegovina"},
    {"bg", "Bulgaria"},
    {"hr", "Croatia"},
    {"cz", "Czech Republic"},
    {"dk", "Denmark"},
    {"ee", "Estonia"},
    {"fo", "Faroe Islands"},
    {"fi", "Finland"},
    {"fr", "France"},
    {"de", "Germany"},
    {"gi", "Gibraltar"},
    {"gr", "Greece"},
    {"", "Guernsey"},
    {"hu", "Hungary"},
    {"is", "Iceland"},
    {"ie", "Ireland"},
    {"", "Isle of Man"},
    {"it", "Italy"},
    {"", "Jersey"},
    {"lv", "Latvia"},
    {"li", "Liechtenstein"},
    {"lt", "Lithuania"},
    {"lu", "Luxembourg"},
    {"mk", "Macedonia"},
    {"mt", "Malta"},
    {"md", "Moldova"},
    {"mc", "Monaco"},
    {"nl", "Netherlands"},
    {"no", "Norway"},
    {"pl", "Poland"},
    {"pt", "Portugal"},
    {"ro", "Romania"},
    {"sm", "San Marino"},
    {"cs", "Serbia-Montenegro"},
    {"sk", "Slovakia"},
    {"si", "Slovenia"},
    {"es", "Spain"},
    {"se", "Sweden"},
    {"ch", "Switzerland"},
    {"ua", "Ukraine"},
    {"va", "Vatican City"},
    {"gb", "United Kingdom"},
};
const std::vector<Country> kAsia = {
    {"af", "Afghanistan"},
    {"am", "Armenia"},
    {"az", "Azerbaijan"},
    {"bh", "Bahrain"},
    {"bd", "Bangladesh"},
    {"bt", "Bhutan"},
    {"io", "British Indian Ocean Territory"},
    {"bn", "Brunei"},
    {"kh", "Cambodia"},
    {"cn", "China"},
    {"cy", "Cyprus"},
    {"tl", "East Timor"},
    {"ge", "Georgia"},
    {"hk", "Hong Kong"},
    {"in", "India"},
    {"id", "Indonesia"},
    {"ir", "Iran"},
    {"iq", "Iraq"},
    {"il", "Israel"},
    {"jp", "Japan"},
    {"jo", "Jordan"},
    {"kz", "Kazakhstan"},
    {"kw", "Kuwait"},
    {"kg", "Kyrgyzstan"},
    {"la", "Laos"},
    {"lb", "Lebanon"},
    {"mo", "Macau"},
    {"my", "Malaysia"},
    {"mv", "Maledives"},
    {"mn", "Mongolia"},
    {"mm", "Myanmar"},
    {"np", "Nepal"},
    {"kp", "North Korea"},
    {"om", "Oman"},
    {"pk", "Pakistan"},
    {"ph", "Philippines"},
    {"qa", "Qatar"},
    {"sa", "Saudi Arabia"},
    {"sg", "Singapore"},
    {"kr", "South Korea"},
    {"lk", "Sri-Lanka"},
    {"sy", "Syria"},
    {"tw", "Taiwan"},
    {"tj", "Tajikistan"},
    {"th", "Thailand"},
    {"tr", "Turkey"},
    {"tm", "Turkmenistan"},
    {"ae", "United Arab Emirates"},
    {"uz", "Uzbekistan"},
    {"vn", "Vietnam"},
    {"ye", "Yemen"},
};
const std::vector<Country> kNorthAmerica = {
    {"ai", "Anguilla"},
    {"ag", "Antigua and Barbuda"},
    {"aw", "Aruba"},
    {"bs", "Bahamas"},
    {"bb", "Barbados"},
    {"bz", "Belize"},
    {"bm", "Bermuda"},
    {"vg", "British Virgin Islands"},
    {"ca", "Canada"},
    {"ky", "Cayman Islands"},
    {"cr", "Costa Rica"},
    {"cu", "Cuba"},
    {"dm", "Dominica"},
    {"do", "Dominican Republic"},
    {"sv", "El Salvador"},
    {"gl", "Greenland"},
    {"gd", "Grenada"},
    {"gt", "Guatemala"},
    {"ht", "Haiti"},
    {"hn", "Honduras"},
    {"jm", "Jamaica"},
    {"mq", "Martinique"},
    {"mx", "Mexico"},
    {"ms", "Montserrat"},
    {"ni", "Nicaragua"},
    {"pa", "Panama"},
    {"pr", "Puerto Rico"},
    {"kn", "Saint Kitts and Nevis"},
    {"lc", "Saint Lucia"},
    {"pm", "Saint Pierre and Miquelon"},
    {"vc", "Saint Vincent and the Grenadines"},
    {"tt", "Trinidad and Tobago"},
    {"tc", "Turks and Caicos Islands"},
    {"us", "USA"},
    {"vi", "Virgin Islands"},
};
const std::vector<Country> kSouthAmerica = {
    {"ar", "Argentina"}, {"bo", "Bolivia"},   {"br", "Brazil"},           {"cl", "Chile"},
    {"co", "Colombia"},  {"ec", "Equador"},   {"fk", "Falkland Islands"}, {"gy", "Guyana"},
    {"py", "Paraquay"},  {"pe", "Peru"},      {"gs", "South Georgia"},    {"sr", "Suriname"},
    {"uy", "Uruquay"},   {"ve", "Venezuela"},
};
const std::vector<Country> kOceania = {
    {"as", "American Samoa"},
    {"au", "Australia"},
    {"ck", "Cook Islands"},
    {"fj", "Fiji"},
    {"pf", "French Polynesia"},
    {"gu", "Guam"},
    {"ki", "Kiribati"},
    {"mh", "Marshall Islands"},
    {"fm", "Micronesia"},
    {"nr", "Nauru"},
    {"nz", "New Zealand"},
    {"nu", "Niue"},
    {"nf", "Norfolk Island"},
    {"mp", "Northern Mariana Islands"},
    {"pw", "Palau"},
    {"pg", "Papua New Guinea"},
    {"pn", "Pitcairn Islands"},
    {"ws", "Samoa"},
    {"sb", "Solomon Islands"},
    {"to", "Tonga"},
    {"tv", "Tuvalu"},
    {"vu", "Vanuatu"},
    {"wf", "Wallis and Futuna"},
};
const std::vector<Country> kAfrica = {
    {"dz", "Algeria"},
    {"ao", "Angola"},
    {"bj", "Benin"},
    {"bw", "Botswana"},
    {"bf", "Burkina Faso"},
    {"bi", "Burundi"},
    {"cm", "Cameroon"},
    {"cv", "Cape Verde"},
    {"cf", "Central African Republic"},
    {"td", "Chad"},
    {"km", "Comoros"},
    {"cg", "Congo Republic"},
    {"cd", "Congo Democratic Republic"},
    {"dj", "Djibouti"},
    {"eg", "Egypt"},
    {"gq", "Equatorial Guinea"},
    {"er", "Eritrea"},
    {"et", "Ethiopia"},
    {"ga", "Gabon"},
    {"gm", "Gambia"},
    {"gh", "Ghana"},
    {"gn", "Guinea"},
    {"gw", "Guinea-Bissau"},
    {"ci", "Ivory Coast (Cote Divoire)"},
    {"ke", "Kenya"},
    {"ls", "Lesotho"},
    {"lr", "Liberia"},
    {"ly", "Libya"},
    {"mg", "Madagascar"},
    {"mw", "Malawi"},
    {"ml", "Mali"},
    {"mr", "Mauretania"},
    {"mu", "Mauritius"},
    {"ma", "Morocco"},
    {"mz", "Mozambique"},
    {"na", "Namibia"},
    {"ne", "Niger"},
    {"ng", "Nigeria"},
    {"rw", "Rwanda"},
    {"sh", "Saint Helena"},
    {"st", "Sao Tome and Principe"},
    {"sn", "Senegal"},
    {"sc", "Seychelles"},
    {"sl", "Sierra Leone"},
    {"so", "Somalia"},
    {"za", "South Africa"},
    {"sd", "Sudan"},
    {"sz", "Swaziland"},
    {"tz", "Tanzania"},
    {"tg", "Togo"},
    {"tn", "Tunisia"},
    {"ug", "Uganda"},
    {"zm", "Zambia"},
    {"zw", "Zimbabwe"},
};

// Continent digits 1..6 and their tables; the highest index of each is its table's size.
const std::array<const std::vector<Country>*, 6> kContinents = {
    &kEurope, &kAsia, &kNorthAmerica, &kSouthAmerica, &kOceania, &kAfrica};
constexpr std::array<int, 6> kHighestIndex = {48, 51, 35, 14, 23, 54};

// The three flags the package lacks, drawn at 16 x 11.
QImage drawnFlag(const QString& name) {
  QImage img(16, 11, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  const QColor red(206, 17, 38), white(255, 255, 255), gold(250, 208, 30);
  if (name == "Guernsey") {
    img.fill(white);
    p.fillRect(7, 0, 2, 11, red);
    p.fillRect(0, 4, 16, 3, red);
    p.fillRect(7, 5, 2, 1, gold);
    p.fillRect(5, 5, 6, 1, gold);
  } else if (name == "Jersey") {
    img.fill(white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(red, 1.8));
    p.drawLine(QPointF(0, 0), QPointF(16, 11));
    p.drawLine(QPointF(16, 0), QPointF(0, 11));
    p.fillRect(7, 1, 2, 2, gold);
  } else {  // Isle of Man: a red field with the three-legged emblem in the middle.
    img.fill(red);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(white, 1.2));
    const QPointF c(8, 5.5);
    for (int i = 0; i < 3; ++i) {
      const double a = i * 2 * M_PI / 3 - M_PI / 2;
      const QPointF knee = c + QPointF(std::cos(a) * 2.6, std::sin(a) * 2.6);
      p.drawLine(c, knee);
      p.drawLine(knee, knee + QPointF(std::cos(a + M_PI / 2) * 1.6, std::sin(a + M_PI / 2) * 1.6));
    }
  }
  return img;
}

// The neutral flag of index 0: a pale banner with a question mark.
QImage unknownFlag() {
  QImage img(16, 11, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 11);
  g.setColorAt(0, QColor(236, 236, 236));
  g.setColorAt(1, QColor(190, 194, 200));
  p.fillRect(img.rect(), g);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(86, 96, 120));
  p.setFont(plainFont(10, true));
  p.drawText(QRectF(0, -1, 16, 13), Qt::AlignCenter, "?");
  return img;
}

// Fits a 16 x 11 flag to 14 x 12: the flag fills 14 x 10 one row down, with a light gloss on its
// upper half and a soft shadow row under it; the top row stays transparent.
QImage fit(const QImage& src) {
  const QImage scaled = src.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .scaled(14, 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage img = blank(14, 12);
  QPainter p(&img);
  p.drawImage(0, 1, scaled);
  QLinearGradient gloss(0, 1, 0, 11);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
  gloss.setColorAt(0.45, QColor(255, 255, 255, 10));
  gloss.setColorAt(0.5, QColor(0, 0, 0, 0));
  gloss.setColorAt(1.0, QColor(0, 0, 0, 40));
  p.fillRect(QRect(0, 1, 14, 10), gloss);
  p.fillRect(QRect(1, 11, 13, 1), QColor(0, 0, 0, 70));
  p.end();
  QImage out = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      if ((line[x] & 0xFFFFFF) == 0xFF0000 && qAlpha(line[x]) == 255) line[x] = qRgb(254, 0, 0);
    }
  }
  return out;
}

}  // namespace

bool makeFlags(Context& ctx) {
  const QDir dir(ctx.flagsDir);
  const QImage unknown = fit(unknownFlag());
  for (size_t k = 0; k < kContinents.size(); ++k) {
    const std::vector<Country>& table = *kContinents[k];
    if (int(table.size()) != kHighestIndex[k]) {
      std::fprintf(stderr, "brix-asset-generator: continent %zu has %zu countries, expected %d\n",
                   k + 1, table.size(), kHighestIndex[k]);
      return false;
    }
    const auto name = [k](int index) {
      return QString("Flag%1-%2").arg(k + 1).arg(index, 3, 10, QChar('0'));
    };
    ctx.out.png(name(0), unknown);
    for (size_t i = 0; i < table.size(); ++i) {
      const Country& c = table[i];
      QImage src;
      if (*c.iso == '\0') {
        src = drawnFlag(QString::fromLatin1(c.name));
      } else {
        const QString file = dir.filePath(QString::fromLatin1(c.iso) + ".png");
        src = QImage(file);
        if (src.isNull()) {
          std::fprintf(stderr,
                       "brix-asset-generator: missing flag %s (%s); install famfamfam-flag-png "
                       "(scripts/install-deps) or pass --flags\n",
                       qPrintable(file), c.name);
          return false;
        }
      }
      ctx.out.png(name(int(i) + 1), fit(src));
    }
  }
  return true;
}

}  // namespace art
