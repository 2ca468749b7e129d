// A tiny HTTP/1.1 server on 127.0.0.1 for the client's tests: it binds an ephemeral port, serves one
// connection at a time on its own thread and hands each request's path to a handler that writes the raw
// response bytes itself, so a test can send broken or slow answers on purpose.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace vk::test {

class LoopbackHttpServer {
public:
    class Connection {
    public:
        explicit Connection(int fd) : fd_(fd) {}
        void send(const std::string& bytes);
        // Blocks until the client hangs up or the time passes; a slow server that stays silent.
        void waitForHangUp(double maxSeconds);

    private:
        int fd_;
    };
    using Handler = std::function<void(const std::string& path, Connection& connection)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    int requestsServed() const { return served_.load(); }

    // A complete response with a Content-Length header.
    static std::string response(int status, const std::string& body, const std::string& extraHeaders = "");

    // A port on 127.0.0.1 that nothing listens on (bound once, then released).
    static int closedPort();

private:
    void serve();

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

}  // namespace vk::test
