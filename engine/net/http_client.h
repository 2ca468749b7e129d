// HttpClient: asynchronous HTTP GET with a tag, run by libcurl on one worker thread.
// Requests wait in a queue and run one at a time; each response goes back to the main thread through
// MainThreadQueue, so callbacks never run on the worker. Only http and https are accepted, TLS peers are
// verified, redirects, time-outs and the body size are capped. It does no caching, no POST and no
// parallel transfers: the game only fetches a few small files.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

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

    // Limits apply to requests that start after the change.
    void setConnectTimeout(double seconds);
    void setTotalTimeout(double seconds);
    void setMaxBodyBytes(std::size_t bytes);

    // Aborts the transfer in flight, drops queued requests without calling them back and joins the
    // worker. A later get() starts a fresh worker.
    void shutdown();

private:
    struct Request {
        std::string url;
        std::string tag;
        Callback callback;
    };
    struct Limits {
        double connectTimeoutSeconds = defaultConnectTimeoutSeconds;
        double totalTimeoutSeconds = defaultTotalTimeoutSeconds;
        std::size_t maxBodyBytes = defaultMaxBodyBytes;
    };

    void workerLoop();
    HttpResponse perform(void* multiHandle, const Request& request, const Limits& limits);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    Limits limits_;
    bool stopping_ = false;
    void* multi_ = nullptr;   // the worker's CURLM*, kept here so shutdown() can wake its poll
    std::thread worker_;
};

}  // namespace engine
