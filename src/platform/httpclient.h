#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace brix {

// The outcome of one request. `ok` means a reply arrived (whatever its status); otherwise
// `error` says why not (no connection, time-out, refused address). Nothing is thrown.
struct HttpResponse {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

// A blocking HTTP client on one libcurl handle, reused for every request so that cookies the
// servers set are sent back for the rest of the run. Only http and https addresses are fetched,
// also on redirects. Not thread-safe: one client per thread (the program has one, on the window
// thread).
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void setUserAgent(std::string agent);
  // How long to wait for the connection; a few seconds by default, so that an unreachable host
  // does not freeze the window for minutes.
  void setConnectTimeout(std::chrono::milliseconds t);
  // How long a reply may stall (no bytes at all) before the request is given up; whole seconds,
  // at least one. Zero waits for ever.
  void setReadTimeout(std::chrono::milliseconds t);
  std::chrono::milliseconds connectTimeout() const;
  std::chrono::milliseconds readTimeout() const;

  HttpResponse get(const std::string& url);
  // A form list already encoded ("a=1&b=x+y"), sent as application/x-www-form-urlencoded.
  HttpResponse postForm(const std::string& url, const std::string& encodedFields);
  // A raw body sent as it is, with the given content type.
  HttpResponse postBody(const std::string& url, const std::string& body,
                        const std::string& contentType = "application/x-www-form-urlencoded");
  // GET into a file: written to a temporary file beside `path` and renamed over it only when the
  // whole reply arrived with status 200, so a failed download never leaves a half file behind.
  // Follows redirects (store links usually redirect). The response's body stays empty.
  HttpResponse download(const std::string& url, const std::string& path);

  void clearCookies();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A file upload to an FTP server: passive mode, binary, an existing file of that name is
// replaced. `directory` is a path below the login folder ("" for the login folder itself, parts
// separated by "/"); `fileName` is one name, sent escaped, and may not be empty, "." or "..".
struct FtpTarget {
  std::string host;
  int port = 21;
  std::string user;
  std::string password;
  std::string directory;
  std::string fileName;
};

struct FtpResult {
  bool ok = false;
  std::string error;
};

FtpResult FtpUpload(const FtpTarget& target, const std::string& data,
                    std::chrono::milliseconds connectTimeout = std::chrono::seconds(5));

}  // namespace brix
