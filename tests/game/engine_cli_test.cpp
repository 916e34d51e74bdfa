// brix-engine as a program: its output format and its refusal of malformed lines.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The status stays -1 unless the engine exited normally; otherwise it holds the exit code.
struct EngineRun {
  std::string out;
  std::string err;
  int status = -1;
};

// Writes the input to a temp file and runs the engine through the shell, with that file as stdin
// and stderr sent to a second file. Stdout is read from the pipe until fread returns 0. Stderr is
// read only after pclose, once the process has finished writing it. Both files have fixed names,
// so runs must not overlap.
EngineRun Engine(const std::string& args, const std::string& input) {
  const std::string dir = testing::TempDir();
  const std::string in = dir + "/engine_in.txt", err = dir + "/engine_err.txt";
  std::ofstream(in) << input;
  const std::string command = std::string(BRIX_ENGINE) + " " + args + " < " + in + " 2> " + err;
  EngineRun run;
  FILE* pipe = popen(command.c_str(), "r");
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream e(err);
  run.err.assign(std::istreambuf_iterator<char>(e), {});
  return run;
}

// An empty board at ply 1, with 9 pieces in each hand and a depth limit of 2; the trailing newline
// ends the line.
constexpr const char* kOpening =
    "side=1 ply=1 limit=2 hand=9,9 board=........................ flags1=0000000000000000 "
    "flags2=0000000000000000\n";

// The blank line between the two positions gets no answer, so exactly two newlines are expected.
TEST(EngineCli, AnswersEachPositionWithOneJsonLine) {
  const EngineRun run = Engine("search --seed 4", std::string(kOpening) + "\n" + kOpening);
  EXPECT_EQ(run.status, 0) << run.err;
  // Two answers, the same draw sequence both times is not required, but the shape is.
  size_t lines = 0;
  for (char c : run.out) lines += c == '\n';
  EXPECT_EQ(lines, 2u) << run.out;
  // Every opening placement is worth the negated 0.0 of the reply: -0, printed as such.
  EXPECT_EQ(
      run.out.rfind("{\"score\": -0, \"ties\": [{\"score\": -0, \"ply\": [1,1,0,0,0,0]}, ", 0), 0u)
      << run.out;
  EXPECT_NE(run.out.find("\"chosen\": ["), std::string::npos);
  EXPECT_NE(run.out.find("\"nodes\": "), std::string::npos);
  EXPECT_NE(run.out.find("\"ms\": "), std::string::npos);
}

TEST(EngineCli, SameSeedSameChoice) {
  const std::string input = std::string(kOpening) + kOpening + kOpening;
  const EngineRun a = Engine("search --seed 99", input), b = Engine("search --seed 99", input);
  auto chosen = [](const std::string& out) {
    std::string all;
    // Each match adds the 30 characters that start at its "chosen" key, and ++at steps past the
    // match so the next find moves on.
    for (size_t at = 0; (at = out.find("\"chosen\": ", at)) != std::string::npos; ++at) {
      all += out.substr(at, 30);
    }
    return all;
  };
  EXPECT_EQ(chosen(a.out), chosen(b.out));
}

TEST(EngineCli, MalformedLineIsNamedAndExitsWithTwo) {
  const EngineRun run = Engine("search", std::string(kOpening) + "side=1 ply=1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("missing limit="), std::string::npos) << run.err;
}

TEST(EngineCli, UnknownCommandIsRefused) {
  EXPECT_EQ(Engine("play", "").status, 2);
}

}  // namespace
