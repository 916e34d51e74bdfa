/*
 * Connects the HTTP server to the services. Each form route goes through Post, which caps the
 * body, builds a Caller from the client address and session cookie, runs the service and turns an
 * exception into a 503. The photo route serves files that PhotoPath names, and the two hook routes
 * answer only loopback requests carrying the shared secret.
 */
#include "http.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "online/codepage.h"

namespace brix::server {
namespace {

// Form bodies of every operation are far below this; photos come through the FTP hook.
constexpr size_t kFormBodyLimit = 8 * 1024;
// The payload cap that all routes share, large enough for a photo; form routes cut their bodies to
// kFormBodyLimit themselves.
constexpr size_t kPhotoLimit = 512 * 1024;

std::string SessionToken(const httplib::Request& req) {
  std::string cookies = req.get_header_value("Cookie");
  const std::string name = "brix_session=";
  size_t pos = 0;
  while ((pos = cookies.find(name, pos)) != std::string::npos) {
    // The name counts only at the start or after a space or ";", so "xbrix_session=" is skipped;
    // from "a=1; brix_session=abc; b=2" the token is "abc".
    if (pos == 0 || cookies[pos - 1] == ' ' || cookies[pos - 1] == ';') {
      size_t start = pos + name.size();
      size_t end = cookies.find(';', start);
      return cookies.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    pos += name.size();
  }
  return {};
}

std::string ClientAddress(const httplib::Request& req, const HttpOptions& options) {
  if (options.trust_forwarded && req.has_header("X-Forwarded-For")) {
    // The proxy appends the address it saw; earlier entries come from the client and can lie.
    std::string chain = req.get_header_value("X-Forwarded-For");
    size_t comma = chain.rfind(',');
    // For a chain "x, y" this takes " y" and returns "y"; a last entry of only spaces falls back
    // to the socket's address.
    std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
    size_t begin = last.find_first_not_of(' ');
    if (begin != std::string::npos) return last.substr(begin);
  }
  return req.remote_addr;
}

bool IsLoopback(const std::string& address) {
  // Also takes the IPv4-mapped IPv6 form of 127.x addresses, as a dual-stack socket reports them.
  return address == "127.0.0.1" || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

void Send(httplib::Response& res, const Reply& reply) {
  res.status = reply.status;
  if (!reply.set_cookie.empty()) res.set_header("Set-Cookie", reply.set_cookie);
  // The text is UTF-8 in memory and converted only here, which is why the content type names
  // windows-1251.
  res.set_content(brix::online::Utf8ToCp1251(reply.text), "text/plain; charset=windows-1251");
}

// Runs one service with the failures of storage turned into a failed request.
template <typename Handler>
httplib::Server::Handler Post(Handler handler, const HttpOptions& options) {
  return [handler, options](const httplib::Request& req, httplib::Response& res) {
    // Checked before anything is parsed, since the shared payload cap is far larger.
    if (req.body.size() > kFormBodyLimit) {
      Send(res, Refused(413));
      return;
    }
    Caller caller{ClientAddress(req, options), SessionToken(req)};
    try {
      Send(res, handler(req.body, caller));
    } catch (const std::exception& e) {
      // Only the method, path and error message are logged, never the body.
      std::fprintf(stderr, "brix-services: %s %s failed: %s\n", req.method.c_str(),
                   req.path.c_str(), e.what());
      Send(res, Refused(503));
    }
  };
}

}  // namespace

void InstallRoutes(httplib::Server& server, Services& services, const HttpOptions& options) {
  // The pool's size sets how many connections are served at the same time.
  server.new_task_queue = [threads = options.threads] {
    return new httplib::ThreadPool(static_cast<size_t>(threads));
  };
  // Replies go out as two writes (head, body); without this the second waits for an ACK.
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(100000);
  // An idle keep-alive connection is closed after five seconds, freeing its pool thread.
  server.set_keep_alive_timeout(5);
  server.set_read_timeout(10, 0);
  server.set_write_timeout(10, 0);
  server.set_payload_max_length(kPhotoLimit);

  Services* s = &services;
  server.Post("/topten",
              Post([s](std::string_view b, const Caller& c) { return s->TopTen(b, c); }, options));
  server.Post(
      "/stat",
      Post([s](std::string_view b, const Caller& c) { return s->Statistics(b, c); }, options));
  server.Post("/club",
              Post([s](std::string_view b, const Caller& c) { return s->Club(b, c); }, options));

  server.Get("/directory", [s](const httplib::Request&, httplib::Response& res) {
    res.set_content(s->DirectoryText(), "text/plain; charset=utf-8");
  });
  server.Get("/health", [s](const httplib::Request&, httplib::Response& res) {
    bool ok = s->Healthy();
    res.status = ok ? 200 : 503;
    res.set_content(ok ? "ok\n" : "database unavailable\n", "text/plain");
  });
  // A nick may hold "?", which the program does not escape in the photo's address:
  // "/photos/a?b.jpg" arrives as the path "/photos/a" with the query "b.jpg".
  server.Get(R"(/photos/([^/]+))", [s](const httplib::Request& req, httplib::Response& res) {
    std::string name = req.matches[1].str();
    // Exactly one query parameter with an empty value is the tail of the nick: matches[1] "a" and
    // parameter "b.jpg" give back "a?b.jpg".
    if (req.params.size() == 1 && req.params.begin()->second.empty()) {
      name += "?" + req.params.begin()->first;
    }
    std::optional<std::string> path;
    // Only names ending in ".jpg" with something before it are looked up; PhotoPath may still
    // refuse the stem, giving 404.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0) {
      path = s->PhotoPath(name.substr(0, name.size() - 4));
    }
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!path || !in.is_open()) {
      res.status = 404;
      res.set_content("no photo\n", "text/plain");
      return;
    }
    std::ostringstream data;
    data << in.rdbuf();
    res.set_header("Cache-Control", "no-cache");
    res.set_content(data.str(), "image/jpeg");
  });

  // The FTP server's hook: only from this machine, and only with the shared secret.
  auto hook_allowed = [s](const httplib::Request& req) {
    // An empty secret turns the hook off; the socket's own address is checked, never a forwarded
    // one.
    return !s->hook_secret().empty() && IsLoopback(req.remote_addr) &&
           req.get_header_value("X-Brix-Hook") == s->hook_secret();
  };
  server.Post("/ftp/login", [s, hook_allowed](const httplib::Request& req, httplib::Response& res) {
    if (!hook_allowed(req)) {
      res.status = 404;
      return;
    }
    // The client's address comes from the FTP server's header, as the request itself comes from
    // this machine; there is no session.
    Caller caller{req.get_header_value("X-Brix-Client"), {}};
    if (caller.address.empty()) caller.address = req.remote_addr;
    try {
      Send(res, s->FtpLogin(req.body, caller));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "brix-services: FTP login check failed: %s\n", e.what());
      Send(res, Refused(503));
    }
  });
  server.Post("/ftp/photo", [s, hook_allowed](const httplib::Request& req, httplib::Response& res) {
    if (!hook_allowed(req)) {
      res.status = 404;
      return;
    }
    try {
      Send(res, s->FtpPhoto(req.get_header_value("X-Brix-Nick"), req.body));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "brix-services: photo upload failed: %s\n", e.what());
      Send(res, Refused(503));
    }
  });

  if (options.access_log) {
    // Method, path and status only: bodies carry passwords and cookies carry sessions.
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
      std::fprintf(stderr, "%s %s %s %d\n", req.remote_addr.c_str(), req.method.c_str(),
                   req.path.c_str(), res.status);
    });
  }
}

}  // namespace brix::server
