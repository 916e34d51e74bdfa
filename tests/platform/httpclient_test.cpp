// The HTTP client against a real HTTP server on loopback (cpp-httplib in a thread), and the FTP
// upload against a real FTP server (pyftpdlib from the system Python).
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/httpclient.h"

// Passed to posix_spawn so the FTP server process inherits the test's environment.
extern char** environ;

namespace brix {
namespace {

using namespace std::chrono_literals;

// Runs a cpp-httplib server on loopback in its own thread, with fixed routes for the tests. It
// listens from the end of construction until destruction.
class HttpServer {
 public:
  HttpServer() {
    // Echoes the User-Agent header back so the test can see what the client sent.
    server_.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("hello " + req.get_header_value("User-Agent"), "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    // Echoes the method, the content type and the body.
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" + req.body,
                      "text/plain");
    };
    server_.Get("/echo", echo);
    server_.Post("/echo", echo);
    // The cookie set here is what /whoami later echoes back while the client keeps it.
    server_.Post("/login", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Set-Cookie", "session=abc123; Path=/");
      res.set_content("in", "text/plain");
    });
    server_.Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("cookie:" + req.get_header_value("Cookie"), "text/plain");
    });
    // Sleeps 3 seconds, longer than the 1-second read timeout the stall test sets.
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(3s);
      res.set_content("late", "text/plain");
    });
    // Redirects to /file, so a download from here only gets the bytes if the client follows the
    // redirect.
    server_.Get("/moved",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/file"); });
    server_.Get("/file", [](const httplib::Request&, httplib::Response& res) {
      // The length 10 is given explicitly because the content holds a zero byte, which would
      // otherwise end the string after two characters.
      res.set_content(std::string("PK\0\x01binary", 10), "application/octet-stream");
    });
    // Binding to any free port before listening makes the port known at once for url().
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The constructor then polls is_running every 10 ms, so no test sends a request before the
    // server listens.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(10ms);
  }
  ~HttpServer() {
    // stop makes listen_after_bind return in the server thread, so the join can finish.
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // One server is shared by all tests of the suite, created before the first test and deleted
  // after the last. Each test gets its own client, so cookies and settings do not carry over.
  static void SetUpTestSuite() { server = new HttpServer; }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  static HttpServer* server;
  HttpClient client;
};
HttpServer* HttpClientTest::server = nullptr;

TEST_F(HttpClientTest, GetSendsTheUserAgentAndReportsAnyStatus) {
  client.setUserAgent("Brix/1.4");
  HttpResponse r = client.get(server->url("/hello"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello Brix/1.4");
  r = client.get(server->url("/missing"));
  // A 404 still counts as ok: ok means a reply arrived, and the status carries the HTTP outcome.
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.status, 404);
}

TEST_F(HttpClientTest, PostsFormListsAndRawBodies) {
  HttpResponse r = client.postForm(server->url("/echo"), "Nick=Anna&Town=Saint+Petersburg");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "POST|application/x-www-form-urlencoded|Nick=Anna&Town=Saint+Petersburg");
  // The length is stated explicitly, and the echo comparison checks that these bytes pass through
  // the body unchanged.
  const std::string raw("R01=\xCF\xF0\xE8\xE2\xE5\xF2&R02=a b", 19);  // code page 1251 bytes
  r = client.postBody(server->url("/echo"), raw, "text/plain");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "POST|text/plain|" + raw);
  // The same handle goes back to GET after a POST.
  r = client.get(server->url("/echo"));
  // The empty content type and body show that neither the POST body nor its header carries over
  // into the next GET.
  EXPECT_EQ(r.body, "GET||");
}

TEST_F(HttpClientTest, CookiesSetByTheServerGoBackUntilCleared) {
  EXPECT_EQ(client.get(server->url("/whoami")).body, "cookie:");
  ASSERT_TRUE(client.postForm(server->url("/login"), "Nick=a").ok);
  EXPECT_EQ(client.get(server->url("/whoami")).body, "cookie:session=abc123");
  client.clearCookies();
  EXPECT_EQ(client.get(server->url("/whoami")).body, "cookie:");
}

TEST_F(HttpClientTest, AStalledReplyIsGivenUpAfterTheReadTimeout) {
  client.setReadTimeout(1s);
  const HttpResponse r = client.get(server->url("/slow"));
  // A timed-out request gives ok false, an error text and an empty body.
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, FailuresAreResults) {
  EXPECT_GE(client.connectTimeout(), 1s);
  EXPECT_LE(client.connectTimeout(), 10s);
  // A closed port.
  HttpResponse r = client.get("http://127.0.0.1:1/x");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  // Not web addresses: never fetched.
  for (const char* bad : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "no address"}) {
    r = client.get(bad);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_FALSE(client.postForm(bad, "a=1").ok) << bad;
  }
}

TEST_F(HttpClientTest, DownloadReplacesTheFileOnlyWhenComplete) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("Brix.apk").toStdString();
  HttpResponse r = client.download(server->url("/moved"), path);
  ASSERT_TRUE(r.ok) << r.error;
  std::ifstream in(path, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), std::string("PK\0\x01binary", 10));
  // A failed download leaves the earlier file and no partial file.
  r = client.download(server->url("/missing"), path);
  // A failed download still reports the server's status.
  EXPECT_EQ(r.status, 404);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  // For a target that does not exist yet, a failed download gives an error text and creates no
  // file.
  EXPECT_FALSE(client.download(server->url("/missing"), dir.filePath("new.apk").toStdString())
                   .error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.filePath("new.apk").toStdString()));
}

// A real FTP server on a free loopback port, serving a temporary folder to one user.
class FtpServer {
 public:
  // Picks a free port and starts pyftpdlib on it with write access, the given root and one user.
  // It then polls up to 100 times at 100 ms, about 10 seconds, until the port accepts a
  // connection.
  explicit FtpServer(const std::string& root) {
    port_ = FreePort();
    const std::string port = std::to_string(port_);
    std::vector<std::string> args = {"/usr/bin/python3",
                                     "-m",
                                     "pyftpdlib",
                                     "-i",
                                     "127.0.0.1",
                                     "-p",
                                     port,
                                     "-w",
                                     "-d",
                                     root,
                                     "-u",
                                     "brix",
                                     "-P",
                                     "s3cret"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // If spawning fails, pid_ stays 0, the wait loop ends at once, and running() reports false.
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    // Ready once it accepts connections.
    for (int i = 0; i < 100 && pid_ && !Accepts(port_); ++i) std::this_thread::sleep_for(100ms);
  }
  ~FtpServer() {
    // SIGTERM is followed by waitpid so the child is reaped before the test moves on.
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool running() const { return pid_ && Accepts(port_); }
  int port() const { return port_; }

 private:
  // Binding to port 0 makes the kernel choose a free port, which getsockname reads back. The
  // result is 0 if bind or getsockname fails.
  static int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
      port = ntohs(addr.sin_port);
    }
    close(fd);
    return port;
  }
  // A successful TCP connect means the server is listening; the probe connection is closed at
  // once.
  static bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
  }
  pid_t pid_ = 0;
  int port_ = 0;
};

TEST(FtpUpload, UploadsBinaryAndReplacesAnExistingFile) {
  QTemporaryDir root;
  std::filesystem::create_directory(root.filePath("photos").toStdString());
  FtpServer server(root.path().toStdString());
  ASSERT_TRUE(server.running()) << "pyftpdlib did not start";
  // The target's folder is the subfolder created just above, so the upload goes into a directory
  // that exists.
  FtpTarget t{"127.0.0.1", server.port(), "brix", "s3cret", "photos", "Anna Ivanova.jpg"};
  // Zero, CR, LF and 0x1A bytes are included with an explicit length, so any text-mode conversion
  // on the way would change the file.
  const std::string first("\xFF\xD8\xFF\xE0\0\r\n\x1A first", 15);
  FtpResult r = FtpUpload(t, first);
  ASSERT_TRUE(r.ok) << r.error;
  const auto read = [&](const QString& rel) {
    std::ifstream in(root.filePath(rel).toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  EXPECT_EQ(read("photos/Anna Ivanova.jpg"), first) << "binary bytes arrive unchanged";
  // Uploading again under the same name replaces the content rather than appending to it.
  r = FtpUpload(t, "second");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(read("photos/Anna Ivanova.jpg"), "second");

  // A name with a slash cannot reach another folder.
  t.fileName = "a/b.jpg";
  // Only the absence of the file is checked; this upload's result is not asserted.
  r = FtpUpload(t, "x");
  EXPECT_FALSE(std::filesystem::exists(root.filePath("photos/a/b.jpg").toStdString()));

  t.fileName = "x.jpg";
  t.password = "wrong";
  r = FtpUpload(t, "x");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
}

TEST(FtpUpload, RefusesBadNamesAndReportsUnreachableServers) {
  FtpTarget t{"127.0.0.1", 1, "u", "p", "", "photo.jpg"};
  // The server is unreachable, so the upload must fail within the 2-second timeout.
  EXPECT_FALSE(FtpUpload(t, "x", 2s).ok);
  // The error is the name message, not a connection error, even though the port is unreachable, so
  // the name is checked first.
  for (const char* name : {"", ".", "..", "bad\nname"}) {
    t.fileName = name;
    const FtpResult r = FtpUpload(t, "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "invalid file name") << name;
  }
  t.fileName = "p.jpg";
  // A folder that climbs out with ".." is refused with its own message.
  t.directory = "photos/../..";
  EXPECT_EQ(FtpUpload(t, "x").error, "invalid folder name");
}

}  // namespace
}  // namespace brix
