/*
 * Holds outgoing requests with their callbacks until a test answers them by index, in whatever
 * order it likes. Sending never calls back by itself. The handle given to the sender and the
 * stored entry share one listening flag, which decides whether an answer is delivered.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/services/IHttpClient.h"

namespace fakes {

// Records every request; the test answers them by hand, as the game thread would receive them.
class FakeHttpClient final : public platform::services::IHttpClient {
  public:
    struct Sent {
        platform::services::HttpRequest request;
        Callback done;
        std::shared_ptr<std::atomic<bool>> listening;
        bool answered = false;
    };

    platform::services::HttpRequestHandle send(platform::services::HttpRequest request,
                                               Callback done) override {
        auto listening = std::make_shared<std::atomic<bool>>(true);
        sent.push_back({std::move(request), std::move(done), listening});
        return platform::services::HttpRequestHandle(listening);
    }

    // Delivers a result to request i, if its sender still listens.
    void answer(std::size_t i, const platform::services::HttpResult& result) {
        // An index that was never sent throws std::out_of_range.
        auto& s = sent.at(i);
        // Set even when the callback is skipped because the flag is off.
        s.answered = true;
        if (s.done && *s.listening) {
            s.done(result);
        }
    }
    void answerOk(std::size_t i, std::string body) {
        platform::services::HttpResult r;
        r.ok = true;
        r.status = 200;
        r.body = std::move(body);
        answer(i, r);
    }
    void answerFault(std::size_t i, std::string error = "no connection") {
        platform::services::HttpResult r;
        // Only the error text is filled in; the other fields keep HttpResult's defaults.
        r.error = std::move(error);
        answer(i, r);
    }
    // Needs at least one sent request, since back() on an empty vector is undefined.
    const platform::services::HttpRequest& last() const { return sent.back().request; }

    std::vector<Sent> sent;
};

}  // namespace fakes
