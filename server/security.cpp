#include <sodium.h>

#include <semaphore>
#include <stdexcept>

#include "services.h"

namespace brix::server {
namespace {

// Argon2id at the cost recommended for interactive logins on a shared server: two passes over
// 19 MiB keep a sign-in near a few tens of milliseconds on one core.
constexpr unsigned long long kOpsLimit = 2;
constexpr size_t kMemLimit = 19 * 1024 * 1024;

// Each hash takes kMemLimit of memory while it runs: a flood of sign-ins on many request threads
// must not take the machine's memory, so only a few run at once and the rest queue.
std::counting_semaphore<> hashing_slots(4);

struct HashingSlot {
  HashingSlot() { hashing_slots.acquire(); }
  ~HashingSlot() { hashing_slots.release(); }
};

}  // namespace

std::string HashPassword(const std::string& password) {
  char out[crypto_pwhash_STRBYTES];
  HashingSlot slot;
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), kOpsLimit, kMemLimit,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("password hashing ran out of memory");
  }
  return out;
}

bool VerifyPassword(const std::string& hash, const std::string& password) {
  HashingSlot slot;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewSessionToken() {
  unsigned char raw[32];
  randombytes_buf(raw, sizeof raw);
  char hex[sizeof raw * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
  return hex;
}

std::string HashToken(const std::string& token) {
  unsigned char digest[32];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  char hex[sizeof digest * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

std::string NickKey(std::string_view nick) {
  std::string key(nick);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

std::optional<std::pair<int, int>> JpegSize(std::string_view d) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(d[i]); };
  if (d.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
  // The picture must be complete: it ends with the end-of-image marker.
  if (byte(d.size() - 2) != 0xFF || byte(d.size() - 1) != 0xD9) return std::nullopt;
  size_t pos = 2;
  while (pos + 4 <= d.size()) {
    if (byte(pos) != 0xFF) return std::nullopt;
    unsigned char marker = byte(pos + 1);
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    size_t length = byte(pos + 2) * 256 + byte(pos + 3);
    if (length < 2 || pos + 2 + length > d.size()) return std::nullopt;
    bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7) return std::nullopt;
      int height = byte(pos + 5) * 256 + byte(pos + 6);
      int width = byte(pos + 7) * 256 + byte(pos + 8);
      return std::make_pair(width, height);
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan data before any frame
    pos += 2 + length;
  }
  return std::nullopt;
}

int64_t PrizeForPlace(int64_t place) {
  if (place == 1) return 25;
  if (place >= 2 && place <= 10) return 10;
  return 0;
}

}  // namespace brix::server
