// brix-engine: the computer player on the command line.
//   brix-engine search [--seed N] [--threads N]   positions on stdin, one JSON line each on stdout
//   brix-engine bench [--suite FILE] [--reference] [--threads N]
//   brix-engine random [--count N] [--seed N]     positions reached by random play
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "literal_search.h"
#include "position.h"
#include "randomplay.h"
#include "search.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns 2 so every caller can write "return Usage()" and exit with the usage code.
int Usage() {
  std::cerr << "usage: brix-engine search [--seed N] [--threads N]\n"
               "       brix-engine bench [--suite FILE] [--reference] [--threads N]\n"
               "       brix-engine random [--count N] [--seed N]\n";
  return 2;
}

// Shortest decimal form that reads back as the same double.
std::string Number(double v) {
  char buf[64];
  // With no format or precision, to_chars writes the shortest text that parses back to the same
  // double: 0.1 gives "0.1", not "0.1000000000000000055". 64 bytes holds any double in this form.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The six values are converted with to_string, so they print as numbers rather than characters:
// {3,2,0,0,0,0} gives "[3,2,0,0,0,0]".
std::string PlyJson(const std::array<uint8_t, 6>& c) {
  std::string s = "[";
  for (int i = 0; i < 6; ++i) s += (i ? "," : "") + std::to_string(c[i]);
  return s + "]";
}

std::string OutcomeJson(const brix::SearchOutcome& out, double ms) {
  std::string s = "{\"score\": " + Number(out.result.Score) + ", \"ties\": [";
  for (int i = 0; i < out.ties.count; ++i) {
    const brix::TTieEntry& e = out.ties.entries[i];
    s += (i ? ", " : "") + std::string("{\"score\": ") + Number(e.Score) +
         ", \"ply\": " + PlyJson(e.Coords) + "}";
  }
  s += "], \"chosen\": ";
  // Without tie entries "chosen" is null, even though the result's coordinates still hold values.
  if (out.ties.count == 0) {
    s += "null";
  } else {
    const brix::TSearchResult& r = out.result;
    s += PlyJson({uint8_t(r.Col1), uint8_t(r.Row1), uint8_t(r.Col2), uint8_t(r.Row2),
                  uint8_t(r.Col3), uint8_t(r.Row3)});
  }
  return s + ", \"nodes\": " + std::to_string(out.nodes) + ", \"ms\": " + Number(ms) + "}";
}

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Holds the words after the command. Value returns the word after the first copy of the flag. A
// flag in the last place yields nullopt, and "--seed --threads" yields "--threads", which then
// fails to parse.
struct Args {
  std::vector<std::string> words;
  std::optional<std::string> Value(const std::string& flag) const {
    for (size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] == flag) return words[i + 1];
    }
    return std::nullopt;
  }
  // Has matches the flag anywhere, including where it is another flag's value.
  bool Has(const std::string& flag) const {
    for (const auto& w : words) {
      if (w == flag) return true;
    }
    return false;
  }
};

// An absent value gives the fallback and succeeds. A present one must be a whole unsigned number:
// "12x" fails because parsing stops before the end, while "-1", "" and values past 2^64-1 fail
// through the error code.
bool ToU64(const std::optional<std::string>& text, uint64_t fallback, uint64_t* out) {
  if (!text) {
    *out = fallback;
    return true;
  }
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), *out);
  return ec == std::errc() && end == text->data() + text->size();
}

int Search(const Args& args) {
  uint64_t seed = 0, threads = 0;
  const auto seedText = args.Value("--seed");
  if (!ToU64(seedText, 0, &seed) || !ToU64(args.Value("--threads"), 0, &threads)) return Usage();
  // With --seed, ties are broken by a fixed-seed draw, so reruns give the same choices. Without
  // it, the draw is seeded from the clock.
  const brix::TieDraw draw = seedText ? brix::SeededDraw(seed) : brix::ClockSeededDraw();
  brix::SearchOptions options;
  options.threads = static_cast<int>(threads);

  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    // Skips lines that are empty or hold only spaces, tabs and CR, and lines whose first character
    // is '#'. A '#' after leading spaces is not a comment and goes to the parser.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    std::string error;
    const auto request = brix::ParsePosition(line, &error);
    // The first bad line ends the run with 2. Answers for earlier lines have already been printed.
    if (!request) {
      std::cerr << "brix-engine: line " << number << ": " << error << "\n";
      return 2;
    }
    const auto t0 = Clock::now();
    const brix::SearchOutcome out = brix::SearchMove(*request, draw, options);
    // endl flushes after each answer, so a program feeding positions through a pipe gets each
    // reply before it sends the next position.
    std::cout << OutcomeJson(out, Ms(t0, Clock::now())) << std::endl;
  }
  return 0;
}

// ok is false when the file cannot be opened or a line fails to parse. In that case the positions
// read so far are still returned, so callers must check ok and not the size.
std::vector<brix::SearchRequest> ReadSuite(const std::string& path, bool* ok) {
  std::vector<brix::SearchRequest> suite;
  std::ifstream in(path);
  *ok = static_cast<bool>(in);
  if (!in) {
    std::cerr << "brix-engine: cannot read the suite " << path << "\n";
    return suite;
  }
  std::string line, error;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    const auto request = brix::ParsePosition(line, &error);
    if (!request) {
      std::cerr << "brix-engine: " << path << " line " << number << ": " << error << "\n";
      *ok = false;
      return suite;
    }
    suite.push_back(*request);
  }
  return suite;
}

// Compares the score and the tie list, entry by entry and in order. Node counts and the chosen ply
// are not compared. Scores must be exactly equal doubles.
bool SameAnswer(const brix::SearchOutcome& a, const brix::SearchOutcome& b) {
  if (a.result.Score != b.result.Score || a.ties.count != b.ties.count) return false;
  for (int i = 0; i < a.ties.count; ++i) {
    if (!(a.ties.entries[i] == b.ties.entries[i])) return false;
  }
  return true;
}

int Bench(const Args& args) {
  uint64_t threads = 0;
  if (!ToU64(args.Value("--threads"), 0, &threads)) return Usage();
  const std::string path = args.Value("--suite").value_or(BRIX_BENCH_SUITE);
  bool ok = false;
  const auto suite = ReadSuite(path, &ok);
  if (!ok) return 2;
  const bool reference = args.Has("--reference");
  brix::SearchOptions options;
  options.threads = static_cast<int>(threads);

  double total = 0, worst = 0, referenceTotal = 0;
  uint64_t nodes = 0, referenceNodes = 0;
  size_t worstIndex = 0, mismatches = 0;
  for (size_t i = 0; i < suite.size(); ++i) {
    const auto t0 = Clock::now();
    // Seeding the draw with the position's index makes each position break ties the same way on
    // every run, and with the same seed as its reference search.
    const brix::SearchOutcome fast = brix::SearchMove(suite[i], brix::SeededDraw(i), options);
    const double ms = Ms(t0, Clock::now());
    total += ms;
    nodes += fast.nodes;
    if (ms > worst) {
      worst = ms;
      worstIndex = i;
    }
    if (reference) {
      const auto t1 = Clock::now();
      const brix::SearchOutcome slow = brix::literal::SearchMove(suite[i], brix::SeededDraw(i));
      const double refMs = Ms(t1, Clock::now());
      referenceTotal += refMs;
      referenceNodes += slow.nodes;
      if (!SameAnswer(fast, slow)) {
        ++mismatches;
        std::cout << "MISMATCH " << brix::FormatPosition(suite[i]) << "\n";
      }
      std::printf("%4zu  %9.3f ms  reference %10.1f ms  x%.0f\n", i, ms, refMs,
                  refMs / std::max(ms, 1e-6));
      std::fflush(stdout);
    }
  }
  std::printf("positions        %zu\n", suite.size());
  std::printf("nodes            %llu\n", static_cast<unsigned long long>(nodes));
  std::printf("time             %.1f ms\n", total);
  // Total milliseconds become seconds: 2,000,000 nodes in 500 ms gives 4,000,000. The floor avoids
  // dividing by zero when the suite is empty.
  std::printf("nodes per second %.0f\n", nodes / std::max(total / 1000.0, 1e-9));
  std::printf("slowest search   %.2f ms (position %zu)\n", worst, worstIndex);
  if (reference) {
    std::printf("reference nodes  %llu\n", static_cast<unsigned long long>(referenceNodes));
    std::printf("reference time   %.1f ms\n", referenceTotal);
    std::printf("speed-up         x%.1f\n", referenceTotal / std::max(total, 1e-9));
    std::printf("mismatches       %zu\n", mismatches);
  }
  // Exits 1 only when some position disagreed; without --reference nothing is compared and the
  // result is 0.
  return mismatches ? 1 : 0;
}

int Random(const Args& args) {
  uint64_t count = 0, seed = 0;
  // Defaults are 10 positions from seed 1.
  if (!ToU64(args.Value("--count"), 10, &count) || !ToU64(args.Value("--seed"), 1, &seed)) {
    return Usage();
  }
  for (const auto& r : brix::RandomPositions(static_cast<int>(count), seed)) {
    std::cout << brix::FormatPosition(r) << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  Args args;
  // Every word after the command goes to Args, so flags may come in any order.
  for (int i = 2; i < argc; ++i) args.words.emplace_back(argv[i]);
  const std::string command = argv[1];
  if (command == "search") return Search(args);
  if (command == "bench") return Bench(args);
  if (command == "random") return Random(args);
  return Usage();
}
