#pragma once

// The HTTP side: routes, body limits, cookies, client addresses, the access log.

#include <string>

#include "services.h"

namespace httplib {
class Server;
}

namespace brix::server {

struct HttpOptions {
  int threads = 128;             // each keep-alive connection holds a thread while open
  bool trust_forwarded = false;  // take the client address from X-Forwarded-For (behind a proxy)
  bool access_log = true;
};

// Sets up every route of `services` on `server`.
void InstallRoutes(httplib::Server& server, Services& services, const HttpOptions& options);

}  // namespace brix::server
