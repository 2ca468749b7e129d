// HttpClient: asynchronous HTTP GET with a tag, run by libcurl on one worker thread.
// Requests wait in a queue and run one at a time; each response goes back to the main thread through
// MainThreadQueue. Callbacks never leave the main thread: the worker sees only the address, so a callback
// (and what it captures) is run and destroyed on the main thread, and never after shutdown(). Only http
// and https are accepted, TLS peers are
// verified, redirects, time-outs and the body size are capped. It does no caching, no POST and no
// parallel transfers: the game only fetches a few small files.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/base/async_owner.h"

namespace engine {

struct HttpResponse {
    std::string tag;
    int httpCode = 0;      // 0 when no HTTP status arrived (refused, time-out, bad address)
    std::string body;      // bytes as received, also for error statuses
    std::string error;     // empty on success
    bool ok = false;       // transfer complete and status 2xx
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr double defaultConnectTimeoutSeconds = 10.0;
    static constexpr double defaultTotalTimeoutSeconds = 30.0;
    static constexpr std::size_t defaultMaxBodyBytes = 4 * 1024 * 1024;
    static constexpr long maxRedirects = 3;

    static HttpClient& instance();
    HttpClient() = default;
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET; the callback runs on the main thread when MainThreadQueue is drained. An address that
    // is not http:// or https:// is answered with an error without any request being made.
    void get(const std::string& url, const std::string& tag, Callback callback);
    // The same, dropped once `owner` is gone (a layer replaced before its answer came).
    void get(const std::string& url, const std::string& tag, Callback callback, AsyncOwner owner);

    // Limits apply to requests that start after the change.
    void setConnectTimeout(double seconds);
    void setTotalTimeout(double seconds);
    void setMaxBodyBytes(std::size_t bytes);

    // Aborts the transfer in flight, drops queued requests and joins the worker. Main thread: every
    // callback not yet run is destroyed here and none runs later. A later get() starts a fresh worker.
    void shutdown();

private:
    struct Request {
        std::uint64_t id = 0;
        std::string url;
        std::string tag;
    };
    struct Limits {
        double connectTimeoutSeconds = defaultConnectTimeoutSeconds;
        double totalTimeoutSeconds = defaultTotalTimeoutSeconds;
        std::size_t maxBodyBytes = defaultMaxBodyBytes;
    };

    void workerLoop();
    void post(std::uint64_t id, HttpResponse response);
    void deliver(std::uint64_t id, const HttpResponse& response);
    HttpResponse perform(void* multiHandle, const Request& request, const Limits& limits);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    Limits limits_;
    bool stopping_ = false;
    void* multi_ = nullptr;   // the worker's CURLM*, kept here so shutdown() can wake its poll
    std::thread worker_;
    // Main thread only.
    std::unordered_map<std::uint64_t, Callback> callbacks_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
