/*
 * Runs the built services program as a child process and checks its exit codes and output.
 * Scrambled text must round-trip with the shared key functions, bad settings must stop the start
 * with a message naming the program, and a directory file must come back through the HTTP endpoint
 * as key, value and "#" fields.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "club/scrambler.h"
#include "harness.h"

namespace {

using brix::test::ServiceProcess;

// Reads the pipe until it is empty. The status is the exit code, or -1 when the process did not
// exit normally.
std::string Output(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  int raw = pclose(pipe);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

TEST(ServicesCommandLine, ScrambleSharesTheProgramsKeys) {
  int status = 0;
  std::string out =
      Output(std::string(BRIX_SERVICES_BIN) + " scramble address http://games.example.org/topten",
             &status);
  EXPECT_EQ(status, 0);
  ASSERT_FALSE(out.empty());
  out.pop_back();
  EXPECT_EQ(brix::club::UnscrambleText(out, brix::club::AddressKey),
            "http://games.example.org/topten");
  out = Output(std::string(BRIX_SERVICES_BIN) + " unscramble club " +
                   brix::club::ScrambleText("http://x.org/club", brix::club::ClubKey),
               &status);
  EXPECT_EQ(out, "http://x.org/club\n");
  // An unknown key name must exit with status 2; stderr is discarded so the test output stays
  // quiet.
  Output(std::string(BRIX_SERVICES_BIN) + " scramble nokey text 2>/dev/null", &status);
  EXPECT_EQ(status, 2);
}

TEST(ServicesCommandLine, BadSettingsStopTheStartWithAMessage) {
  std::string dir = brix::test::TempDir("cli");
  // A value containing "#" must be rejected, because "#" ends each field in the directory
  // response.
  std::ofstream(dir + "/bad.conf") << "TopTenAddress=http://a#b\n";
  const struct {
    const char* name;
    std::string args;
    int status;
  } cases[] = {
      {"unknown option", "--frobnicate", 2},
      {"directory value with #", "--directory " + dir + "/bad.conf", 2},
      {"missing directory file", "--directory " + dir + "/none.conf", 2},
      {"unknown database", "--db mysql://x", 1},
      {"bad listen address", "--listen nowhere", 2},
  };
  for (const auto& c : cases) {
    int status = 0;
    std::string out = Output(std::string(BRIX_SERVICES_BIN) + " --photos " + dir +
                                 "/p --db sqlite:" + dir + "/x.db " + c.args + " 2>&1",
                             &status);
    EXPECT_EQ(status, c.status) << c.name << ": " << out;
    EXPECT_NE(out.find("brix-services"), std::string::npos) << c.name;
  }
  std::filesystem::remove_all(dir);
}

TEST(ServicesCommandLine, DirectoryFromTheDeploymentsFile) {
  std::string dir = brix::test::TempDir("directory");
  std::ofstream(dir + "/directory.conf") << "; the deployment's addresses\n"
                                            "TopTenAddress=https://games.example.org/topten\n"
                                            "StatAddress=https://games.example.org/stat\n"
                                            "ClubAddress=https://games.example.org/club\n"
                                            "TopTenPaused=yes\n"
                                            "ApkLink=https://games.example.org/Brix.apk\n"
                                            "NewsShow=Y\n"
                                            "NewsTitle=Brix 1.3\n"
                                            "NewsText=Новости клуба\n"
                                            "NewsLink=https://games.example.org/news\n";
  ServiceProcess server("sqlite:" + dir + "/brix.db", dir + "/photos",
                        {"--directory", dir + "/directory.conf"});
  ASSERT_TRUE(server.ready());
  httplib::Client client("127.0.0.1", server.port());
  auto res = client.Get("/directory");
  ASSERT_TRUE(res);
  const std::string& text = res->body;
  // A field is read from just past the key and one separator character up to the next "#"; a
  // missing key gives "(absent)".
  auto value = [&](const std::string& key) -> std::string {
    size_t pos = text.find(key);
    if (pos == std::string::npos) return "(absent)";
    size_t start = pos + key.size() + 1;
    return text.substr(start, text.find('#', start) - start);
  };
  EXPECT_NE(text.find("WTGamesPause"), std::string::npos);
  EXPECT_EQ(brix::club::UnscrambleText(value("WTGamesPatt"), brix::club::AddressKey),
            "https://games.example.org/topten");
  EXPECT_EQ(brix::club::UnscrambleText(value("AccPath"), brix::club::ClubKey),
            "https://games.example.org/club");
  EXPECT_EQ(value("DownLoad_Link_Brix"), "https://games.example.org/Brix.apk");
  // A link with no entry in the file comes back as an empty value, not an absent key.
  EXPECT_EQ(value("Google_Play_Link_Brix"), "");
  // The news: show flag, title, text (UTF-8), link, each ended by "#".
  size_t news = text.find("NewsBrix1.3=");
  ASSERT_NE(news, std::string::npos);
  // 12 is the length of "NewsBrix1.3=", so the substring starts right after the key and runs to
  // the end of that line.
  EXPECT_EQ(text.substr(news + 12, text.find('\n', news) - news - 12),
            "Y#Brix 1.3#Новости клуба#https://games.example.org/news#");
  // Stop returns 0 when the server shuts down cleanly.
  EXPECT_EQ(server.Stop(), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
