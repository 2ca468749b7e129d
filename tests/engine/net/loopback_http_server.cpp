#include "tests/engine/net/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace vk::test {

namespace {

constexpr int acceptPollMs = 20;

// Returns a descriptor the caller must close, or -1; port is written only on success.
int bindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Reads up to the blank line that ends the request head and returns the request target.
std::string readRequestPath(int fd) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
        // A client that leaves early gives an empty path, which serve still counts and passes to
        // the handler.
        if (got <= 0) return "";
        head.append(buffer, static_cast<size_t>(got));
    }
    const size_t start = head.find(' ');
    const size_t end = head.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return "";
    // For "GET /cut HTTP/1.1" the spaces are at 3 and 8, so 4 characters are taken from position
    // 4: /cut.
    return head.substr(start + 1, end - start - 1);
}

}  // namespace

void LoopbackHttpServer::Connection::send(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // May take only part of the data, hence the loop. MSG_NOSIGNAL turns writing to a closed
        // connection into an error instead of a signal that would end the process.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

void LoopbackHttpServer::Connection::waitForHangUp(double maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    char buffer[256];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd entry{fd_, POLLIN, 0};
        if (::poll(&entry, 1, acceptPollMs) > 0) {
            // Zero means the client closed; bytes that do arrive are discarded and the wait goes
            // on.
            if (::recv(fd_, buffer, sizeof(buffer), 0) <= 0) return;
        }
    }
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = bindLoopback(port_);
    if (listenFd_ >= 0 && ::listen(listenFd_, 8) == 0) thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    // Joined before the socket is closed, because the thread still polls it.
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackHttpServer::response(int status, const std::string& body, const std::string& extraHeaders) {
    // Extra headers must each end with CRLF, since the blank line follows them directly.
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

int LoopbackHttpServer::closedPort() {
    int port = 0;
    const int fd = bindLoopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}

void LoopbackHttpServer::serve() {
    while (!stopping_) {
        pollfd entry{listenFd_, POLLIN, 0};
        if (::poll(&entry, 1, acceptPollMs) <= 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        const std::string path = readRequestPath(fd);
        // Counted before the handler runs, so a test can see a request that is still being held.
        ++served_;
        Connection connection(fd);
        handler_(path, connection);
        ::close(fd);
    }
}

}  // namespace vk::test
