// brix-services: the directory, tournament, statistics, club and photo store of Brix.
//
//   brix-services [--listen HOST:PORT] [--db URL] [--photos DIR] [--directory FILE] [options]
//   brix-services scramble club|address TEXT      print TEXT scrambled under that key
//   brix-services unscramble club|address TEXT

#include <httplib.h>
#include <sodium.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "club/scrambler.h"
#include "http.h"
#include "online/codepage.h"
#include "services.h"
#include "store.h"

namespace {

using namespace brix::server;

// The HTTP library listens with a backlog of 5, so a burst of new connections (a load balancer
// opening its pool, many programs starting at once) would see dropped SYNs and one-second
// retries. Listening again on the same socket raises the backlog in place.
void WidenBacklog(int port) {
  // Descriptors 0 to 2 are the standard streams; any other descriptor that is not a listening
  // socket fails the check or reports zero and is skipped.
  for (int fd = 3; fd < 1024; ++fd) {
    int listening = 0;
    socklen_t len = sizeof listening;
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &len) != 0 || !listening) continue;
    sockaddr_storage addr{};
    socklen_t addr_len = sizeof addr;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &addr_len) != 0) continue;
    // Sockets of other families get -1, which never equals a valid port.
    int bound = addr.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port)
                : addr.ss_family == AF_INET6
                    ? ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port)
                    : -1;
    // Calling listen again on a listening socket only changes its backlog, here to 1024.
    if (bound == port) ::listen(fd, 1024);
  }
}

void Usage() {
  std::fprintf(stderr,
               "usage: brix-services [--listen HOST:PORT] [--db sqlite:PATH|postgresql://...]\n"
               "                     [--photos DIR] [--directory FILE] [--hook-secret-file FILE]\n"
               "                     [--rate-limit KIND=N]... [--threads N] [--db-pool N]\n"
               "                     [--trust-forwarded] [--quiet]\n"
               "       brix-services scramble|unscramble club|address TEXT\n"
               "rate limit kinds (requests per client address and minute, 0 = none):\n"
               "  password, create, result, like\n");
}

// Returns 2 for an unknown key name, as for other usage errors, and 0 otherwise.
int Scramble(bool scramble, const std::string& which, const std::string& text) {
  uint16_t key;
  if (which == "club") {
    key = brix::club::ClubKey;
  } else if (which == "address") {
    key = brix::club::AddressKey;
  } else {
    Usage();
    return 2;
  }
  // Values are scrambled in the program's 8-bit code page.
  if (scramble) {
    // The text is turned to code page 1251 before scrambling; unscrambled bytes are turned back,
    // and a result that is not 1251 text is reported instead of printed.
    std::cout << brix::club::ScrambleText(brix::online::Utf8ToCp1251(text), key) << "\n";
  } else {
    auto plain = brix::online::Cp1251ToUtf8(brix::club::UnscrambleText(text, key));
    std::cout << (plain ? *plain : std::string("(not a scrambled text)")) << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The scramble commands take exactly a command, a key name and a text, and never start the
  // server.
  if (!args.empty() && (args[0] == "scramble" || args[0] == "unscramble")) {
    if (args.size() != 3) {
      Usage();
      return 2;
    }
    return Scramble(args[0] == "scramble", args[1], args[2]);
  }

  std::string listen = "127.0.0.1:7474", db_url = "sqlite:data/brix-services.db",
              photos = "data/photos", directory_file, hook_secret_file;
  Settings settings;
  HttpOptions http;
  // Zero means the pool size is chosen later from the database kind.
  size_t pool = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option at the end of the arguments without its value stops the program with status 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "brix-services: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return args[++i];
    };
    try {
      if (a == "--listen")
        listen = value();
      else if (a == "--db")
        db_url = value();
      else if (a == "--photos")
        photos = value();
      else if (a == "--directory")
        directory_file = value();
      else if (a == "--hook-secret-file")
        hook_secret_file = value();
      else if (a == "--threads")
        http.threads = std::stoi(value());
      else if (a == "--db-pool")
        pool = std::stoul(value());
      else if (a == "--trust-forwarded")
        http.trust_forwarded = true;
      else if (a == "--quiet")
        http.access_log = false;
      else if (a == "--rate-limit") {
        // A limit reads as KIND=N, such as "password=10"; a missing "=" or an unknown kind is a
        // bad value.
        std::string v = value();
        size_t eq = v.find('=');
        if (eq == std::string::npos) throw std::invalid_argument(v);
        std::string kind = v.substr(0, eq);
        int64_t n = std::stoll(v.substr(eq + 1));
        if (kind == "password")
          settings.limits.password = n;
        else if (kind == "create")
          settings.limits.create = n;
        else if (kind == "result")
          settings.limits.result = n;
        else if (kind == "like")
          settings.limits.like = n;
        else
          throw std::invalid_argument(v);
      } else if (a == "--help" || a == "-h") {
        Usage();
        return 0;
      } else {
        std::fprintf(stderr, "brix-services: unknown option %s\n", a.c_str());
        Usage();
        return 2;
      }
    } catch (const std::logic_error&) {
      // std::invalid_argument and std::out_of_range, thrown here and by stoi, stoul and stoll, are
      // both logic errors, so every unreadable number ends here.
      std::fprintf(stderr, "brix-services: bad value for %s\n", a.c_str());
      return 2;
    }
  }

  // The last colon splits host from port, so bracketed IPv6 hosts work: "[::1]:7474" gives host
  // "[::1]" and port 7474; with no colon the port is 0 and refused.
  size_t colon = listen.rfind(':');
  int port = colon == std::string::npos ? 0 : std::atoi(listen.c_str() + colon + 1);
  if (port <= 0 || port > 65535) {
    std::fprintf(stderr, "brix-services: --listen wants HOST:PORT\n");
    return 2;
  }
  std::string host = listen.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {  // [::1]:7474
    host = host.substr(1, host.size() - 2);
  }

  // sodium_init must succeed before any other libsodium call.
  if (sodium_init() < 0) {
    std::fprintf(stderr, "brix-services: libsodium failed to start\n");
    return 1;
  }
  if (!directory_file.empty()) {
    if (auto error = LoadDirectoryConfig(directory_file, settings.directory)) {
      std::fprintf(stderr, "brix-services: %s\n", error->c_str());
      return 2;
    }
  }
  if (!hook_secret_file.empty()) {
    std::ifstream in(hook_secret_file);
    // Only the first line of the file is the secret; an unreadable file leaves it empty, which the
    // length check refuses.
    std::getline(in, settings.hook_secret);
    if (settings.hook_secret.size() < 16) {
      std::fprintf(stderr, "brix-services: the hook secret in %s is missing or too short\n",
                   hook_secret_file.c_str());
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(photos, ec);
  if (ec) {
    std::fprintf(stderr, "brix-services: cannot create %s: %s\n", photos.c_str(),
                 ec.message().c_str());
    return 1;
  }
  settings.photos_dir = photos;
  // The SQLite file's folder is created so that opening the database can create the file; a
  // PostgreSQL address has no such folder.
  if (db_url.rfind("sqlite:", 0) == 0) {
    auto parent = std::filesystem::path(db_url.substr(7)).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  }

  // SIGTERM and SIGINT are taken by one thread that stops the server; the request threads
  // never see them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  // Blocked before any other thread starts, so every later thread inherits the mask and only the
  // stopper's sigwait takes these signals.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // A write to a client that has gone away then fails with an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<Store> store;
  try {
    // Default pool: 16 connections for SQLite, 8 for PostgreSQL.
    if (pool == 0) pool = db_url.rfind("sqlite:", 0) == 0 ? 16 : 8;
    store = Store::Open(db_url, pool);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brix-services: %s\n", e.what());
    return 1;
  }
  Services services(*store, settings);
  httplib::Server server;
  InstallRoutes(server, services, http);
  if (!server.bind_to_port(host, port)) {
    std::fprintf(stderr, "brix-services: cannot listen on %s\n", listen.c_str());
    return 1;
  }
  // Runs after bind_to_port has made the listening socket and before any connection is accepted.
  WidenBacklog(port);
  std::thread stopper([&server, stop_signals] {
    int sig = 0;
    sigwait(&stop_signals, &sig);
    std::fprintf(stderr, "brix-services: stopping\n");
    // stop makes listen_after_bind return in the main thread.
    server.stop();
  });
  std::fprintf(stderr, "brix-services: listening on %s\n", listen.c_str());
  server.listen_after_bind();
  // listen_after_bind also returns on its own failure; wake the stopper so it can be joined.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  std::fprintf(stderr, "brix-services: stopped\n");
  return 0;
}
