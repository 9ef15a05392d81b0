/*
 * Runs a real HTTP server on the local machine so client code can be tested over actual sockets.
 * One handler serves GET and POST on any path: it records the request, waits while the server is
 * held, then sends the currently configured reply. Server threads and the test share the recorded
 * requests and reply settings under one mutex, and one condition variable signals both new
 * requests and a release.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace fakes {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        Recorded r;
        r.method = req.method;
        r.path = req.path;
        const auto q = req.target.find('?');
        r.rawQuery = q == std::string::npos ? "" : req.target.substr(q + 1);
        // httplib keeps parameters in a multimap; the raw query gives their order.
        std::size_t start = 0;
        // "q=a+b&flag" gives ("q", "a b") and ("flag", ""): the first end is 5, the second is 10,
        // and start then becomes 11, past the size, which ends the loop.
        while (!r.rawQuery.empty() && start <= r.rawQuery.size()) {
            auto end = r.rawQuery.find('&', start);
            if (end == std::string::npos) {
                end = r.rawQuery.size();
            }
            const auto pair = r.rawQuery.substr(start, end - start);
            const auto eq = pair.find('=');
            const auto key = httplib::detail::decode_url(pair.substr(0, eq), true);
            const auto value = eq == std::string::npos
                                   ? ""
                                   : httplib::detail::decode_url(pair.substr(eq + 1), true);
            r.params.emplace_back(key, value);
            start = end + 1;
        }
        r.body = req.body;
        r.contentType = req.get_header_value("Content-Type");
        for (const auto& [k, v] : req.headers) {
            r.headers.emplace_back(k, v);
        }
        // Recorded before the wait, so a test can see a request arrive while its answer is still
        // held back.
        requests_.push_back(std::move(r));
        changed_.notify_all();
        // Waiting gives up the mutex, so the test can still read requests or change the reply; a
        // reply set during the hold is the one sent.
        changed_.wait(lock, [this] { return !held_; });
        res.status = status_;
        res.set_content(body_, contentType_);
        if (!location_.empty()) {
            res.set_header("Location", location_);
        }
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Binding comes before the thread starts, so a failure throws here and the port is known to
    // url().
    if (port_ <= 0) {
        throw std::runtime_error("the loopback server could not bind a port");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The constructor returns once the server is running, so stop() in the destructor has a
    // running server to end.
    while (!server_->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Frees handlers still waiting in a hold; otherwise joining the thread would wait on them
    // forever.
    release();
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::reply(int status, std::string body, std::string contentType) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    contentType_ = std::move(contentType);
    // Ends an earlier redirect, which would otherwise still add its Location header.
    location_.clear();
}

void LoopbackServer::redirect(int status, std::string location) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_.clear();
    location_ = std::move(location);
}

void LoopbackServer::hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    // Wakes all waiters, as several held handlers may be sleeping on the same condition variable.
    changed_.notify_all();
}

std::vector<LoopbackServer::Recorded> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackServer::waitForRequests(std::size_t n) const {
    std::unique_lock lock(mutex_);
    // Returns as soon as n requests have been recorded in total, or false after five seconds
    // without reaching n.
    return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return requests_.size() >= n; });
}

}  // namespace fakes
