/*
 * Runs transfers on a worker thread and hands their outcomes to the game thread. send queues a job
 * under mutex_ and wakes run, which takes jobs in order, calls perform and posts the result to the
 * queue. stopping_ ends both the wait for work and a transfer under way.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

namespace platform::services {

namespace {

// Shared by perform and the two curl callbacks. It lives on perform's stack, so it must outlast
// the curl handle that points to it.
struct Transfer {
    std::string body;
    std::size_t cap = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

// A reply may be exactly cap bytes long: with a cap of 65536 and 60000 held, 5536 more are taken
// and 5537 are refused.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->cap) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A non-zero answer makes curl abort, so shutdown need not wait for the request's timeout.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// Every client calls this before starting its worker; the flag limits the global setup to one run.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue) : queue_(queue) {
    initCurlOnce();
    worker_ = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
    {
        // Set under the mutex so that the worker cannot miss the wake between testing its
        // condition and falling asleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // The worker uses the members and queue_, so it must have ended before they go away.
    worker_.join();
}

HttpRequestHandle HttpClient::send(HttpRequest request, Callback done) {
    auto listening = std::make_shared<std::atomic<bool>>(true);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{std::move(request), std::move(done), listening});
    }
    wake_.notify_one();
    return HttpRequestHandle(listening);
}

std::string HttpClient::fullUrl(const HttpRequest& request) {
    if (request.query.empty()) {
        return request.url;
    }
    // A url that already has a query is extended: "a?x=1" with y=2 becomes "a?x=1&y=2".
    const char joiner = request.url.find('?') == std::string::npos ? '?' : '&';
    return request.url + joiner + formEncode(request.query);
}

void HttpClient::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is free during the transfer, so send never waits for the network.
        auto result = perform(job.request);
        // A job cut short by shutdown ends here without its callback.
        if (stopping_) {
            return;
        }
        queue_.post([done = std::move(job.done), listening = std::move(job.listening),
                     result = std::move(result)] {
            // Tested when the queue runs the job, so a handle dropped after the result was posted
            // still silences the callback.
            if (done && *listening) {
                done(result);
            }
        });
    }
}

HttpResult HttpClient::perform(const HttpRequest& request) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the HTTP library could not start a transfer";
        return result;
    }
    Transfer transfer{{}, request.maxReplyBytes, false, &stopping_};
    const auto url = fullUrl(request);
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers) {
        headers = curl_slist_append(headers, h.c_str());
    }
    if (request.method == HttpRequest::Method::Post) {
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps only the pointer, so the request must stay unchanged until the transfer ends.
        // The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Refuses a reply that announces too great a length; writeBody catches the ones that announce
    // none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.maxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Despite its name this must be 0, or curl never calls progress.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    // Tested first because a refusal by writeBody reaches this point as a general write error,
    // whose text would hide the reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error =
            "the reply is larger than " + std::to_string(request.maxReplyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.error = "no answer within " + std::to_string(request.timeout.count()) + " ms";
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        // A redirect that was not followed, such as a 302, ends here too.
        result.error = "the server answered with status " + std::to_string(result.status);
    } else {
        result.ok = true;
        result.body = std::move(transfer.body);
    }
    return result;
}

}  // namespace platform::services
