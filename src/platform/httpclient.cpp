/*
 * Wraps libcurl. Each HttpClient owns one easy handle that get, postBody and download share. Each
 * of these checks the handle and the address scheme, lets Impl::prepare reset the common options,
 * sets its own options and performs. Replies collect into a string through AppendToString or into
 * a file through WriteToFile. FtpUpload stands apart: it makes and frees its own handle per call,
 * builds an escaped ftp address and streams the data from memory through ReadFromString.
 * GlobalInit runs before any handle is made.
 */
#include "platform/httpclient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace brix {
namespace {

// std::call_once runs curl_global_init once per process, although both the HttpClient constructor
// and FtpUpload call here.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning the full size*count tells libcurl every byte was taken; any other count makes it abort
// the transfer with a write error.
size_t AppendToString(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// fwrite counts items, so multiplying by size gives bytes; a short write (disk full) returns less
// than size*count, which stops the transfer with an error.
size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

// Parses with libcurl's own URL parser, so only a URL that parses and has the scheme http or https
// passes; malformed text and other schemes return false.
bool IsWebAddress(const std::string& url) {
  CURLU* u = curl_url();
  bool ok = false;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme) {
      const std::string s = scheme;
      ok = s == "http" || s == "https";
      curl_free(scheme);
    }
  }
  curl_url_cleanup(u);
  return ok;
}

// The library's short text for the code, then ": " and the error buffer's detail when that buffer
// is not empty.
std::string Describe(CURLcode code, const char* detail) {
  std::string s = curl_easy_strerror(code);
  if (detail && *detail) s += std::string(": ") + detail;
  return s;
}

}  // namespace

struct HttpClient::Impl {
  CURL* curl = nullptr;
  std::string userAgent = "Brix";
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds readTimeout{30000};
  // libcurl writes its detailed message here during a transfer; prepare() empties it, so an old
  // request's message is never reported for a new one.
  char errorText[CURL_ERROR_SIZE] = {};

  // Settings every request starts from; the handle keeps its connection and cookies.
  void prepare(const std::string& url) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // NOSIGNAL keeps libcurl from using signals for its time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects stay off for get and post; download turns them on for its own transfer and turns
    // them off again afterwards.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeout.count()));
    if (readTimeout.count() > 0) {
      // libcurl has no plain read time-out: "below one byte per second for N seconds" is one.
      const long seconds = std::max<long>(1, long((readTimeout.count() + 999) / 1000));
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    } else {
      // Zero turns the stall check off, so a limit set for an earlier request does not carry over.
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 0L);
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 0L);
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Drops any header list left on the handle, because postBody frees its list once its request
    // has finished.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    errorText[0] = 0;
  }

  HttpResponse perform() {
    HttpResponse r;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToString);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    // On failure the partly received body is discarded, so the caller gets only the error text.
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
      r.body.clear();
      r.error = Describe(code, errorText);
      return r;
    }
    // Any status, including 404 or 500, counts as ok here; ok only says that a reply arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    r.ok = true;
    return r;
  }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->curl = curl_easy_init();
  // An empty cookie file name turns on the cookie engine without reading a file, so cookies live
  // only in this handle's memory.
  if (impl_->curl) curl_easy_setopt(impl_->curl, CURLOPT_COOKIEFILE, "");  // cookies in memory
}

HttpClient::~HttpClient() {
  if (impl_->curl) curl_easy_cleanup(impl_->curl);
}

void HttpClient::setUserAgent(std::string agent) {
  impl_->userAgent = std::move(agent);
}
void HttpClient::setConnectTimeout(std::chrono::milliseconds t) {
  impl_->connectTimeout = t;
}
void HttpClient::setReadTimeout(std::chrono::milliseconds t) {
  impl_->readTimeout = t;
}
std::chrono::milliseconds HttpClient::connectTimeout() const {
  return impl_->connectTimeout;
}
std::chrono::milliseconds HttpClient::readTimeout() const {
  return impl_->readTimeout;
}

HttpResponse HttpClient::get(const std::string& url) {
  // Both checks come before prepare(), so a rejected address leaves the handle's options as they
  // were.
  if (!impl_->curl) return {false, 0, {}, "no HTTP handle"};
  if (!IsWebAddress(url)) return {false, 0, {}, "not an http or https address"};
  impl_->prepare(url);
  // A reused handle remembers the last method; a GET must say so again.
  curl_easy_setopt(impl_->curl, CURLOPT_HTTPGET, 1L);
  return impl_->perform();
}

HttpResponse HttpClient::postForm(const std::string& url, const std::string& encodedFields) {
  return postBody(url, encodedFields, "application/x-www-form-urlencoded");
}

HttpResponse HttpClient::postBody(const std::string& url, const std::string& body,
                                  const std::string& contentType) {
  if (!impl_->curl) return {false, 0, {}, "no HTTP handle"};
  if (!IsWebAddress(url)) return {false, 0, {}, "not an http or https address"};
  impl_->prepare(url);
  curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
  // No "Expect: 100-continue" round trip for larger bodies.
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(impl_->curl, CURLOPT_POST, 1L);
  // POSTFIELDS points at the caller's body instead of copying it, so the body must live until
  // perform() returns, which it does within this call.
  curl_easy_setopt(impl_->curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(impl_->curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
  curl_easy_setopt(impl_->curl, CURLOPT_HTTPHEADER, headers);
  HttpResponse r = impl_->perform();
  // The header and body pointers are cleared before the list is freed, so the handle never keeps
  // pointing at freed memory or the caller's string.
  curl_easy_setopt(impl_->curl, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(impl_->curl, CURLOPT_POSTFIELDS, nullptr);
  curl_slist_free_all(headers);
  return r;
}

HttpResponse HttpClient::download(const std::string& url, const std::string& path) {
  if (!impl_->curl) return {false, 0, {}, "no HTTP handle"};
  if (!IsWebAddress(url)) return {false, 0, {}, "not an http or https address"};
  // For "a.zip" the reply goes to "a.zip.part", opened with "wb", so an older leftover of that
  // name is truncated.
  const std::string temp = path + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return {false, 0, {}, "cannot write " + temp};
  impl_->prepare(url);
  curl_easy_setopt(impl_->curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(impl_->curl, CURLOPT_FOLLOWLOCATION, 1L);
  // At most 10 redirect hops; the redirect protocol list that prepare() sets keeps every hop on
  // http or https.
  curl_easy_setopt(impl_->curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(impl_->curl, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(impl_->curl, CURLOPT_WRITEDATA, f);
  HttpResponse r;
  const CURLcode code = curl_easy_perform(impl_->curl);
  // The file is closed before any rename, and a failed close counts as a failed write, because
  // buffered data may only fail to flush at close.
  const bool written = std::fclose(f) == 0;
  // The write callback and file pointer left on the handle are replaced by perform() on the next
  // get or post.
  curl_easy_setopt(impl_->curl, CURLOPT_FOLLOWLOCATION, 0L);
  std::error_code ec;
  if (code != CURLE_OK) {
    r.error = Describe(code, impl_->errorText);
  } else {
    curl_easy_getinfo(impl_->curl, CURLINFO_RESPONSE_CODE, &r.status);
    r.ok = true;
    // A non-200 reply keeps ok true but sets an error: a 404 gives status 404 and "status 404",
    // and the target file is not replaced.
    if (r.status != 200) {
      r.error = "status " + std::to_string(r.status);
    } else if (!written) {
      r.ok = false;
      r.error = "cannot write " + temp;
    } else {
      std::filesystem::rename(temp, path, ec);
      if (ec) {
        r.ok = false;
        r.error = "cannot replace " + path + ": " + ec.message();
      }
    }
  }
  // Runs on every path; after a successful rename the temporary file is already gone and the error
  // in ec is ignored.
  std::filesystem::remove(temp, ec);
  return r;
}

void HttpClient::clearCookies() {
  // "ALL" erases every cookie this handle holds.
  if (impl_->curl) curl_easy_setopt(impl_->curl, CURLOPT_COOKIELIST, "ALL");
}

namespace {

struct Reader {
  const std::string* data;
  size_t offset = 0;
};

// Copies at most what is left: 100 bytes with a 64-byte buffer give 64, then 36, then 0, and 0
// ends the upload.
size_t ReadFromString(char* buffer, size_t size, size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  const size_t n = std::min(size * count, r->data->size() - r->offset);
  std::copy_n(r->data->data() + r->offset, n, buffer);
  r->offset += n;
  return n;
}

// Rejects empty, "." and "..", and any control byte (below 0x20 or 0x7F); a "/" passes here but is
// escaped afterwards.
bool ValidName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char ch : name) {
    if (ch < 0x20 || ch == 0x7F) return false;
  }
  return true;
}

}  // namespace

FtpResult FtpUpload(const FtpTarget& t, const std::string& data,
                    std::chrono::milliseconds connectTimeout) {
  GlobalInit();
  if (!ValidName(t.fileName)) return {false, "invalid file name"};
  if (t.host.empty() || t.port <= 0 || t.port > 65535) return {false, "invalid server address"};
  CURL* curl = curl_easy_init();
  if (!curl) return {false, "no FTP handle"};
  // Every folder part and the file name are escaped, so a name cannot reach another folder.
  std::string url = "ftp://" + t.host + ":" + std::to_string(t.port) + "/";
  size_t start = 0;
  while (start < t.directory.size()) {
    size_t end = t.directory.find('/', start);
    if (end == std::string::npos) end = t.directory.size();
    const std::string part = t.directory.substr(start, end - start);
    if (!part.empty()) {
      if (!ValidName(part)) {
        curl_easy_cleanup(curl);
        return {false, "invalid folder name"};
      }
      char* e = curl_easy_escape(curl, part.c_str(), int(part.size()));
      url += std::string(e) + "/";
      curl_free(e);
    }
    // Steps past the slash; when the last part ends at the string's end, start passes the size and
    // the loop stops.
    start = end + 1;
  }
  char* escaped = curl_easy_escape(curl, t.fileName.c_str(), int(t.fileName.size()));
  url += escaped;
  curl_free(escaped);

  Reader reader{&data};
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERNAME, t.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, t.password.c_str());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadFromString);
  curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));
  curl_easy_setopt(curl, CURLOPT_FTPPORT, nullptr);  // passive
  curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);  // binary
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // A stall of 30 seconds with no bytes moved ends the upload; unlike HttpClient this limit is
  // fixed.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  // errorText is a local array, so it still holds the message after the handle is freed.
  if (code != CURLE_OK) return {false, Describe(code, errorText)};
  return {true, {}};
}

}  // namespace brix
