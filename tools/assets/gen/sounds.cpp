// The four sounds, synthesised: a wooden click for every button, a chime for a closed line, a
// fanfare for a won game and a falling "wah-wah" for a lost one. 16-bit PCM, mono, 22050 Hz.

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art.h"

namespace art {
namespace {

constexpr int kRate = 22050;

void put16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, uint32_t v) {
  put16(b, int(v & 0xFFFF));
  put16(b, int(v >> 16));
}

std::vector<float> silence(double seconds) {
  return std::vector<float>(size_t(seconds * kRate), 0.0f);
}

// Adds a tone with harmonics `partials` (amplitudes of harmonics 1, 2, ...), an attack, an
// exponential decay and an optional vibrato, starting at `start` seconds.
void tone(std::vector<float>& buf, double start, double freq, double length, double amp,
          std::initializer_list<double> partials, double attack, double decay, double vibrato = 0.0,
          double glide = 0.0) {
  const size_t from = size_t(start * kRate);
  const size_t n = size_t(length * kRate);
  if (buf.size() < from + n) buf.resize(from + n, 0.0f);
  double phase = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double f =
        freq * (1.0 + glide * t / length) * (1.0 + vibrato * std::sin(2 * M_PI * 5.5 * t));
    phase += 2 * M_PI * f / kRate;
    double v = 0.0;
    int h = 1;
    for (double a : partials) v += a * std::sin(phase * h++);
    double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    const double release = 0.02;
    if (length - t < release) env *= (length - t) / release;
    buf[from + i] += float(v * env * amp);
  }
}

// A short burst of filtered noise: the body of the click.
void knock(std::vector<float>& buf, double start, double length, double amp, uint32_t seed) {
  Rng rng(seed);
  const size_t from = size_t(start * kRate), n = size_t(length * kRate);
  if (buf.size() < from + n) buf.resize(from + n, 0.0f);
  double lp = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    lp += 0.35 * (rng.range(-1, 1) - lp);
    buf[from + i] += float(lp * amp * std::exp(-t / (length / 5)));
  }
}

std::vector<float> normalised(std::vector<float> buf, double peak) {
  float m = 0.0f;
  for (float v : buf) m = std::max(m, std::fabs(v));
  if (m > 0) {
    for (float& v : buf) v = float(v / m * peak);
  }
  return buf;
}

}  // namespace

void Output::wav(const QString& name, const std::vector<float>& samples, int rate) {
  QByteArray data;
  for (float s : samples) put16(data, int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  QByteArray b = "RIFF";
  put32(b, uint32_t(36 + data.size()));
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, uint32_t(rate));
  put32(b, uint32_t(rate * 2));
  put16(b, 2);
  put16(b, 16);
  b += "data";
  put32(b, uint32_t(data.size()));
  b += data;
  const QString file = name + ".wav";
  QFile f(dir_ + "/" + file);
  record(file, f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size());
}

void makeSounds(Context& ctx) {
  {
    std::vector<float> click = silence(0.06);
    knock(click, 0.0, 0.03, 0.8, 5);
    tone(click, 0.0, 1850, 0.05, 0.6, {1.0, 0.3}, 0.0008, 0.008);
    tone(click, 0.0, 920, 0.05, 0.4, {1.0}, 0.0008, 0.012);
    ctx.out.wav("WClick", normalised(click, 0.7), kRate);
  }
  {
    // Closed line: a bright three-note chime, bell-like partials.
    std::vector<float> chime = silence(0.7);
    const double notes[] = {1318.5, 1661.2, 1975.5};
    for (int i = 0; i < 3; ++i) {
      tone(chime, i * 0.07, notes[i], 0.55 - i * 0.07, 0.5, {1.0, 0.0, 0.35, 0.0, 0.12}, 0.002,
           0.16);
    }
    ctx.out.wav("WLine", normalised(chime, 0.75), kRate);
  }
  {
    // Won game: a rising brass-like arpeggio ending on a held major chord.
    std::vector<float> fan = silence(1.5);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
      tone(fan, i * 0.12, notes[i], 0.2, 0.45, {1.0, 0.5, 0.33, 0.2, 0.12}, 0.01, 0.3);
    }
    for (double f : {523.25, 659.25, 783.99, 1046.5}) {
      tone(fan, 0.5, f, 0.95, 0.3, {1.0, 0.45, 0.3, 0.15}, 0.02, 0.5, 0.006);
    }
    ctx.out.wav("WGood", normalised(fan, 0.8), kRate);
  }
  {
    // Lost game: four falling, sagging notes.
    std::vector<float> sad = silence(1.7);
    const double notes[] = {392.0, 370.0, 349.2, 329.6};
    for (int i = 0; i < 4; ++i) {
      const double len = i < 3 ? 0.3 : 0.8;
      tone(sad, i * 0.32, notes[i], len, 0.5, {1.0, 0.6, 0.45, 0.3, 0.2, 0.1}, 0.02,
           i < 3 ? 0.4 : 0.6, i < 3 ? 0.0 : 0.012, -0.03);
    }
    ctx.out.wav("WBad", normalised(sad, 0.75), kRate);
  }
}

}  // namespace art
