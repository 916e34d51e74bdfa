/*
 * Lets tests run a live server and talk to it the way the program does. FreePort and TempDir
 * supply a port and a scratch directory. ServiceProcess forks the service binary on that port and
 * polls its health endpoint, so callers must check ready() before using the port; Stop reaps the
 * child once and caches the result. ProgramClient posts bodies built by the program's own encoders
 * and keeps any session cookie, so a sequence of calls on one client acts as one signed-in
 * program.
 */
#pragma once

// Runs real brix-services processes on loopback and talks to them as the program does: bodies in
// the program's two forms, replies read with the program's readers, cookies kept per client.

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "online/bodies.h"

namespace brix::test {

// Binding port 0 on loopback makes the kernel choose an unused port, which getsockname reads back.
// The socket is closed before returning so the child process can bind that same port.
inline int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

inline std::string TempDir(const std::string& name) {
  // The generator is seeded once per process. The pid and the random suffix keep directories of
  // concurrent runs apart, for example "brix-services-4242-1234".
  static std::mt19937_64 rng(std::random_device{}());
  auto dir =
      std::filesystem::temp_directory_path() /
      ("brix-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(rng() % 100000));
  std::filesystem::create_directories(dir);
  return dir.string();
}

class ServiceProcess {
 public:
  ServiceProcess(const std::string& db_url, const std::string& photos,
                 std::vector<std::string> extra = {})
      : port_(FreePort()) {
    std::vector<std::string> args{BRIX_SERVICES_BIN,
                                  "--listen",
                                  "127.0.0.1:" + std::to_string(port_),
                                  "--db",
                                  db_url,
                                  "--photos",
                                  photos,
                                  "--quiet"};
    // Extra arguments come after the fixed ones, for example the --rate-limit pairs the tests
    // pass.
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = fork();
    // This branch runs in the child. If execv fails, _exit(127) ends the child without running the
    // parent's atexit handlers or test framework teardown.
    if (pid_ == 0) {
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    // Polls /health up to 200 times, 50 ms apart, for about ten seconds in all. If no 200 arrives,
    // ready_ stays false and the constructor still returns, so the check is left to the caller.
    httplib::Client client("127.0.0.1", port_);
    for (int i = 0; i < 200; ++i) {
      if (auto res = client.Get("/health"); res && res->status == 200) {
        ready_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~ServiceProcess() { Stop(); }

  // SIGTERM; the exit status (0 for a clean shutdown).
  int Stop() {
    // pid_ is set to -1 after reaping, so a second call returns the cached status; this covers the
    // destructor running after an explicit Stop. A failed fork also leaves pid_ at -1, and the
    // call returns -1.
    if (pid_ <= 0) return status_;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // Follows the shell convention: a normal exit gives its exit code, and death by a signal gives
    // 128 plus the signal number, so a child killed by SIGTERM (15) yields 143.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
  }
  bool ready() const { return ready_; }
  int port() const { return port_; }

 private:
  int port_;
  pid_t pid_ = -1;
  bool ready_ = false;
  int status_ = -1;
};

// One program: keeps its cookie across requests, like the program's shared HTTP client.
class ProgramClient {
 public:
  explicit ProgramClient(int port) : port_(port) {}
  // Only the port changes and the cookie stays, so one signed-in session can send later requests
  // to another instance.
  void UsePort(int port) { port_ = port; }

  // The reply as 1251 text, or nothing when the request failed (no connection, HTTP error).
  std::optional<std::string> PostFields(const std::string& path,
                                        const std::vector<online::FormField>& fields) {
    return Send(path, online::EncodePostFields(fields));
  }
  std::optional<std::string> PostBody(const std::string& path,
                                      const std::vector<online::FormField>& fields) {
    return Send(path, online::EncodePostBody(fields));
  }
  // A body exactly as given (for malformed input).
  std::optional<std::string> PostRaw(const std::string& path, const std::string& body,
                                     int* status = nullptr) {
    return Send(path, body, status);
  }
  const std::string& cookie() const { return cookie_; }
  void set_cookie(const std::string& c) { cookie_ = c; }

 private:
  std::optional<std::string> Send(const std::string& path, const std::string& body,
                                  int* status = nullptr) {
    // A new httplib client is made for every request, so cookie_ is the only state carried between
    // calls; the 30-second read timeout applies to each request.
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(30, 0);
    httplib::Headers headers{{"User-Agent", "BrixTestClient"}};
    if (!cookie_.empty()) headers.emplace("Cookie", cookie_);
    // Both body forms are sent with the same form-urlencoded content type.
    auto res = client.Post(path.c_str(), headers, body, "application/x-www-form-urlencoded");
    if (!res) return std::nullopt;
    // The status is written before the 200 check so PostRaw callers can see error codes such as
    // 429. When no response arrived, the status is left untouched.
    if (status) *status = res->status;
    // The cookie is taken even from a non-200 reply. Only the text before the first ";" is kept,
    // which drops the cookie attributes, and it is sent back as the Cookie header on later
    // requests.
    if (res->has_header("Set-Cookie")) {
      std::string c = res->get_header_value("Set-Cookie");
      cookie_ = c.substr(0, c.find(';'));
    }
    if (res->status != 200) return std::nullopt;
    return res->body;
  }

  int port_;
  std::string cookie_;
};

}  // namespace brix::test
