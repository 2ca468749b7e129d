/*
 * Fetches web addresses one at a time on a lazily started worker and hands each answer to a
 * callback kept on the main thread. A request's id links the two sides: get() files the callback
 * under it, the worker carries it through the transfer, and deliver() uses it to find the callback
 * again. The mutex guards the queue, limits, stop flag and multi handle; the callback map has no
 * lock and must stay on the main thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"

namespace engine {

namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr int pollIntervalMs = 1000;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool hasWebScheme(const std::string& url) {
    auto startsWith = [&url](const std::string& prefix) {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

// Never returns 0, which libcurl reads as its default connect time-out or as no total time-out:
// 0.0004 s rounds to 0 ms and becomes 1.
long toMillis(double seconds) {
    return std::max(1L, std::lround(seconds * 1000.0));
}

struct BodySink {
    std::string body;
    std::size_t cap = 0;
    bool overflowed = false;
};

// Refuses a chunk whole rather than cutting it: with a cap of 10 and 8 bytes stored, 3 more would
// make 11, so none are added and the flag tells perform() why the transfer ended.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->cap) {
        sink->overflowed = true;
        return 0;   // anything other than `bytes` makes libcurl abort the transfer
    }
    sink->body.append(data, bytes);
    return bytes;
}

}  // namespace

HttpClient& HttpClient::instance() {
    // The queue is created first so that it outlives the client: the worker may still post while the
    // client is being destroyed at exit.
    MainThreadQueue::instance();
    static HttpClient client;
    return client;
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::get(const std::string& url, const std::string& tag, Callback callback, AsyncOwner owner) {
    get(url, tag, tiedTo(std::move(owner), std::move(callback)));
}

void HttpClient::get(const std::string& url, const std::string& tag, Callback callback) {
    // Ids keep rising across shutdowns, so a late answer from an earlier worker cannot match a
    // newer request's callback.
    const std::uint64_t id = ++lastId_;
    callbacks_[id] = std::move(callback);
    if (!hasWebScheme(url)) {
        log("HttpClient: refused \"%s\": only http and https addresses are fetched", url.c_str());
        HttpResponse response;
        response.tag = tag;
        response.error = "unsupported address scheme (only http and https)";
        // A refusal takes the same route as a real answer, so the caller's callback does not run
        // inside get().
        post(id, std::move(response));
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(Request{id, url, tag});
    // True before the first request and again after shutdown(), which moves the thread out; the
    // stop flag must be lowered before the new worker reads it.
    if (!worker_.joinable()) {
        stopping_ = false;
        worker_ = std::thread([this] { workerLoop(); });
    }
    wake_.notify_one();
}

void HttpClient::setConnectTimeout(double seconds) {
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0)) {
        log("HttpClient: connect time-out %g s ignored, it must be positive", seconds);
        return;
    }
    std::lock_guard lock(mutex_);
    limits_.connectTimeoutSeconds = seconds;
}

void HttpClient::setTotalTimeout(double seconds) {
    if (!(seconds > 0.0)) {
        log("HttpClient: total time-out %g s ignored, it must be positive", seconds);
        return;
    }
    std::lock_guard lock(mutex_);
    limits_.totalTimeoutSeconds = seconds;
}

void HttpClient::setMaxBodyBytes(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    limits_.maxBodyBytes = bytes;
}

void HttpClient::shutdown() {
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        // Waking under the lock keeps the handle alive for the call, as the worker clears multi_
        // under the same lock before cleaning it up.
        if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
        // Moved out so that the join happens without the mutex, which the worker needs to see the
        // stop flag; joining with it held would deadlock.
        worker = std::move(worker_);
    }
    wake_.notify_all();
    if (worker.joinable()) worker.join();
    // Answers already posted find no callback and are dropped.
    callbacks_.clear();
}

// Any thread. A cleared queue drops the answer and, on the main thread, its callback.
void HttpClient::post(std::uint64_t id, HttpResponse response) {
    MainThreadQueue::instance().post([this, id, response = std::move(response)] { deliver(id, response); },
                                     [this, id] { callbacks_.erase(id); });
}

void HttpClient::deliver(std::uint64_t id, const HttpResponse& response) {
    // Taking the entry out before the call means it runs at most once, and the callback may itself
    // call get() or shutdown() without disturbing the function being run.
    auto node = callbacks_.extract(id);
    if (!node.empty() && node.mapped()) node.mapped()(response);
}

void HttpClient::workerLoop() {
    initCurlOnce();
    CURLM* multi = curl_multi_init();
    {
        std::lock_guard lock(mutex_);
        multi_ = multi;
    }
    for (;;) {
        Request request;
        Limits limits;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            request = std::move(queue_.front());
            queue_.pop_front();
            limits = limits_;
        }
        HttpResponse response = perform(multi, request, limits);
        {
            std::lock_guard lock(mutex_);
            // A stop during the transfer leaves a half-finished response, which is dropped here
            // instead of posted.
            if (stopping_) break;
        }
        post(request.id, std::move(response));
    }
    {
        std::lock_guard lock(mutex_);
        if (multi_ == multi) multi_ = nullptr;
    }
    curl_multi_cleanup(multi);
}

HttpResponse HttpClient::perform(void* multiHandle, const Request& request, const Limits& limits) {
    HttpResponse response;
    response.tag = request.tag;

    CURL* easy = curl_easy_init();
    auto* multi = static_cast<CURLM*>(multiHandle);
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        response.error = "cannot start an HTTP transfer";
        return response;
    }

    BodySink sink;
    sink.cap = limits.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    // Redirect targets are chosen by the server and never pass hasWebScheme(), so the scheme limit
    // is set for them too.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, toMillis(limits.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, toMillis(limits.totalTimeoutSeconds));
    // Lets libcurl refuse a body whose announced length is too large; the cap in the sink also
    // covers one of unannounced length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    // Keeps libcurl from using signals for time-outs, which is unsuitable off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);

    // Stays a failure unless libcurl reports the transfer done (an aborted or broken loop never does).
    CURLcode result = CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
        int running = 1;
        while (running > 0) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
            }
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            // Sleeps until there is socket activity, a wakeup from shutdown() or at most a second.
            // A wakeup sent just before the poll makes it return at once, so it is not lost.
            if (running > 0) curl_multi_poll(multi, nullptr, 0, pollIntervalMs, nullptr);
        }
        int pending = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &pending)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) result = message->data.result;
        }
        // The easy handle must leave the multi handle before its own cleanup; the multi handle is
        // kept for the next request.
        curl_multi_remove_handle(multi, easy);
    }

    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(easy);

    response.httpCode = static_cast<int>(code);
    response.body = std::move(sink.body);
    // Tested first because a sink abort reaches here as a general write error, which would hide
    // the real cause. The partial body is discarded, whereas other failures keep what arrived.
    if (sink.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "response body larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
        response.body.clear();
    } else if (result != CURLE_OK) {
        // The buffer holds the more detailed message but may be left empty, so the general text
        // for the code stands in.
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    } else if (code < 200 || code > 299) {
        response.error = "HTTP status " + std::to_string(code);
    } else {
        response.ok = true;
    }
    return response;
}

}  // namespace engine
