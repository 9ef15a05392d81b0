#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace fakes {

// A real HTTP server on 127.0.0.1 and an ephemeral port, for the tests where a real request is
// the point. Every request is recorded; the reply is whatever the test sets. A held server takes
// requests and never answers until released (or destroyed).
class LoopbackServer {
  public:
    struct Recorded {
        std::string method;
        std::string path;
        std::string rawQuery;                                     // as sent, still encoded
        std::vector<std::pair<std::string, std::string>> params;  // decoded, in order
        std::string body;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;

    void reply(int status, std::string body, std::string contentType = "application/json");
    // From now on every request is answered with a redirect (status 3xx) to `location`.
    void redirect(int status, std::string location);
    void hold();
    void release();

    std::vector<Recorded> requests() const;
    // Blocks until n requests arrived or a few seconds passed; true when they did.
    bool waitForRequests(std::size_t n) const;

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Recorded> requests_;
    int status_ = 200;
    std::string body_ = "{}";
    std::string contentType_ = "application/json";
    std::string location_;
    bool held_ = false;
};

}  // namespace fakes
