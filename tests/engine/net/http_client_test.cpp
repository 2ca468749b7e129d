/*
 * Drives the HTTP client against a real loopback server and checks what callbacks receive: codes,
 * bodies, error text, redirects, limits, and the effect of shutdown or a vanished owner. The
 * server answers on its own thread, by path, through serveFixedRoutes. A finished response waits
 * in MainThreadQueue until the test thread drains it, so waitUntil drains while it polls, and
 * tests that need an undelivered answer poll the queue without draining. The queue is a shared
 * singleton, so it is cleared around the tests.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "tests/engine/net/loopback_http_server.h"

using engine::HttpClient;
using engine::HttpResponse;
using engine::MainThreadQueue;
using vk::test::LoopbackHttpServer;

namespace {

// The transfers are real, so the tests wait in wall-clock time; the limit only stops a broken test.
constexpr double safetySeconds = 10.0;

// Returns false only when the time runs out. The condition is checked right after each drain
// because the callbacks run there are what usually make it true.
bool waitUntil(const std::function<bool()>& done, double seconds = safetySeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        MainThreadQueue::instance().drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Runs on the server's thread, which handles one connection at a time, so a route that blocks also
// holds up later requests.
void serveFixedRoutes(const std::string& path, LoopbackHttpServer::Connection& connection) {
    if (path == "/icon.png") {
        // The length 9 is 3 + 1 + 5; without it the string would end at the embedded zero byte,
        // after PNG.
        connection.send(LoopbackHttpServer::response(200, std::string("PNG\0bytes", 9)));
    } else if (path == "/cut") {
        // Promises 1000 bytes but sends 20, then the server closes the connection.
        connection.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly the first bytes");
    } else if (path == "/slow") {
        // Sends nothing at all. The limit lets the server's thread finish even if the client never
        // hangs up.
        connection.waitForHangUp(safetySeconds);
    } else if (path == "/big") {
        // Content-Length announces the 5000 bytes, so the size is known before the body arrives.
        connection.send(LoopbackHttpServer::response(200, std::string(5000, 'x')));
    } else if (path == "/big-unsized") {
        // With no Content-Length the body ends when the connection closes, so its size shows only
        // as bytes are received.
        connection.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'x'));
    } else if (path.rfind("/hop/", 0) == 0) {
        // Skips the 5 characters of /hop/, so /hop/3 gives 3 and redirects to /hop/2, down to
        // /hop/0, which answers.
        const int left = std::stoi(path.substr(5));
        if (left == 0) {
            connection.send(LoopbackHttpServer::response(200, "arrived"));
        } else {
            connection.send(LoopbackHttpServer::response(
                302, "", "Location: /hop/" + std::to_string(left - 1) + "\r\n"));
        }
    } else if (path == "/to-file") {
        connection.send(LoopbackHttpServer::response(302, "", "Location: file:///etc/hostname\r\n"));
    } else {
        connection.send(LoopbackHttpServer::response(404, "no such icon"));
    }
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::instance().clear(); }
    void TearDown() override {
        // The client stops first, so nothing it still posts can land in the queue after the clear.
        client.shutdown();
        MainThreadQueue::instance().clear();
    }

    // Fetches one address and waits for its delivered response.
    HttpResponse fetch(const std::string& url, const std::string& tag = "tag") {
        std::optional<HttpResponse> got;
        client.get(url, tag, [&got](const HttpResponse& response) { got = response; });
        EXPECT_TRUE(waitUntil([&got] { return got.has_value(); })) << url;
        // If the wait ran out, the failure is already recorded; a default response lets the caller
        // go on without reading an empty optional.
        return got.value_or(HttpResponse{});
    }

    // Declared before the client, so it is destroyed after it and outlives the client's transfers.
    LoopbackHttpServer server{serveFixedRoutes};
    HttpClient client;
};

TEST_F(HttpClientTest, SuccessDeliversCodeAndExactBodyBytes) {
    const HttpResponse response = fetch(server.url("/icon.png"), "icon1_new.png");
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.httpCode, 200);
    EXPECT_EQ(response.body, std::string("PNG\0bytes", 9));
    EXPECT_EQ(response.tag, "icon1_new.png");
    EXPECT_EQ(response.error, "");
}

// An HTTP error is not a lost answer: ok is false and error is set, yet the code and body still
// reach the callback.
TEST_F(HttpClientTest, ErrorStatusIsDeliveredAsFailureWithItsCodeAndBody) {
    const HttpResponse response = fetch(server.url("/missing"));
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.httpCode, 404);
    EXPECT_EQ(response.body, "no such icon");
    EXPECT_NE(response.error, "");
}

TEST_F(HttpClientTest, RefusedConnectionHasErrorTextAndNoCode) {
    const HttpResponse response = fetch("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/");
    EXPECT_FALSE(response.ok);
    // No status line was received, so the code stays 0, which tells this case from an HTTP error.
    EXPECT_EQ(response.httpCode, 0);
    EXPECT_NE(response.error, "");
}

TEST_F(HttpClientTest, ServerClosingMidBodyIsAnError) {
    const HttpResponse response = fetch(server.url("/cut"));
    EXPECT_FALSE(response.ok);
    EXPECT_NE(response.error, "");
}

TEST_F(HttpClientTest, SilentServerHitsTheTotalTimeOut) {
    client.setTotalTimeout(0.3);
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = fetch(server.url("/slow"));
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.httpCode, 0);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    // The route stays silent for up to 10 seconds, so ending within 5 shows that the client's 0.3
    // second limit stopped the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST_F(HttpClientTest, BodyOverTheCapIsAnErrorWithOrWithoutLength) {
    // Both routes send 5000 bytes, five times the cap; one announces the size and the other does
    // not, so checking the header alone would not be enough.
    client.setMaxBodyBytes(1000);
    for (const char* path : {"/big", "/big-unsized"}) {
        const HttpResponse response = fetch(server.url(path));
        EXPECT_FALSE(response.ok) << path;
        EXPECT_NE(response.error.find("larger than 1000 bytes"), std::string::npos) << path << ": " << response.error;
        // The bytes received before the cap was hit are not handed over.
        EXPECT_EQ(response.body, "") << path;
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToThree) {
    const HttpResponse three = fetch(server.url("/hop/3"));
    EXPECT_TRUE(three.ok);
    EXPECT_EQ(three.body, "arrived");
    // Three redirects mean four requests: /hop/3, /hop/2, /hop/1 and /hop/0.
    EXPECT_EQ(server.requestsServed(), 4);

    const HttpResponse four = fetch(server.url("/hop/4"));
    EXPECT_FALSE(four.ok);
    EXPECT_NE(four.error, "");
    // Four more requests, /hop/4 down to /hop/1, bring the total to 8; a ninth would mean /hop/0
    // was fetched.
    EXPECT_EQ(server.requestsServed(), 8) << "the fourth redirect must not be followed";
}

TEST_F(HttpClientTest, RedirectToAnotherSchemeIsRefused) {
    const HttpResponse response = fetch(server.url("/to-file"));
    EXPECT_FALSE(response.ok);
    EXPECT_NE(response.error, "");
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpClientTest, OtherSchemesAreRefusedWithoutARequest) {
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
    // Covers other schemes, addresses with no scheme and an empty one.
    const std::vector<std::string> refused = {"file:///etc/hostname",        "ftp://" + hostPort + "/",
                                              "gopher://" + hostPort + "/",  "//" + hostPort + "/icon.png",
                                              hostPort + "/icon.png",        ""};
    for (const std::string& url : refused) {
        // A new capture for each address keeps the expected count at 1 instead of growing through
        // the loop.
        engine::LogCapture capture;
        // A refusal still arrives through the callback, so callers need no separate path for bad
        // addresses.
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.ok) << url;
        EXPECT_EQ(response.httpCode, 0) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(capture.count("HttpClient: refused"), 1) << url;
    }
    EXPECT_EQ(server.requestsServed(), 0);
}

TEST_F(HttpClientTest, SchemeIsMatchedWithoutCase) {
    // The address is put together by hand because server.url writes the scheme in lower case.
    EXPECT_TRUE(fetch("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/icon.png").ok);
}

TEST_F(HttpClientTest, ResponsesArriveOnlyWhenTheQueueIsDrainedInRequestOrder) {
    std::vector<std::string> tags;
    client.get(server.url("/icon.png"), "first", [&tags](const HttpResponse& r) { tags.push_back(r.tag); });
    client.get(server.url("/missing"), "second", [&tags](const HttpResponse& r) { tags.push_back(r.tag); });

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(safetySeconds);
    // Polls without draining on purpose: waitUntil would run the callbacks and hide whether they
    // had run too early.
    while (MainThreadQueue::instance().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(MainThreadQueue::instance().empty());
    EXPECT_TRUE(tags.empty()) << "a callback ran off the main thread's drain";

    ASSERT_TRUE(waitUntil([&tags] { return tags.size() == 2; }));
    EXPECT_EQ(tags, (std::vector<std::string>{"first", "second"}));
}

TEST_F(HttpClientTest, ShutdownDropsQueuedRequestsWithoutCallingThem) {
    client.setTotalTimeout(safetySeconds);
    int calls = 0;
    client.get(server.url("/slow"), "stuck", [&calls](const HttpResponse&) { ++calls; });
    client.get(server.url("/icon.png"), "queued", [&calls](const HttpResponse&) { ++calls; });
    // The server counts a request before handling it, so a count of 1 means /slow has been reached
    // while the second request still waits.
    ASSERT_TRUE(waitUntil([this] { return server.requestsServed() == 1; }));

    const auto started = std::chrono::steady_clock::now();
    client.shutdown();
    // Both the client's limit and the silent route last 10 seconds, so returning within half a
    // second means the transfer was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    // Would run any callback that shutdown had left in the queue.
    MainThreadQueue::instance().drain();
    EXPECT_EQ(calls, 0);

    // The hang-up also frees the server's thread from /slow, so it can answer again.
    EXPECT_TRUE(fetch(server.url("/icon.png")).ok) << "a get after shutdown starts a new worker";
}

// Records the thread that destroys it: a callback's captures must die on the main thread.
struct DestroyedOn {
    // Points into the test's own variables, which must outlive every copy of the object.
    std::thread::id* where;
    ~DestroyedOn() { *where = std::this_thread::get_id(); }
};

TEST_F(HttpClientTest, CallbacksLiveAndDieOnTheMainThreadAndNeverRunAfterShutdown) {
    client.setTotalTimeout(safetySeconds);
    std::thread::id inFlightDied, queuedDied;
    int calls = 0;
    {
        // The block drops the test's own pointers at its end, so from then on the captures alone
        // keep the two objects alive.
        auto inFlight = std::make_shared<DestroyedOn>(DestroyedOn{&inFlightDied});
        auto queued = std::make_shared<DestroyedOn>(DestroyedOn{&queuedDied});
        client.get(server.url("/slow"), "stuck", [inFlight, &calls](const HttpResponse&) { ++calls; });
        client.get(server.url("/icon.png"), "queued", [queued, &calls](const HttpResponse&) { ++calls; });
    }
    ASSERT_TRUE(waitUntil([this] { return server.requestsServed() == 1; }));
    client.shutdown();
    EXPECT_EQ(inFlightDied, std::this_thread::get_id()) << "the transfer cut short by shutdown";
    EXPECT_EQ(queuedDied, std::this_thread::get_id());

    // An answer that arrived but was not handed over yet is dropped by shutdown, not delivered after it.
    client.get(server.url("/icon.png"), "answered", [&calls](const HttpResponse&) { ++calls; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits without draining, so the answer is still queued when shutdown runs.
    while (MainThreadQueue::instance().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(MainThreadQueue::instance().empty());
    client.shutdown();
    MainThreadQueue::instance().drain();
    EXPECT_EQ(calls, 0);
}

// A layer replaced before its answer came was called after it died.
TEST_F(HttpClientTest, AnAnswerForAnOwnerThatIsGoneIsDropped) {
    std::vector<std::string> called;
    engine::CancelHandle staying;
    {
        // Destroyed at the end of the block, before anything drains the queue, so the first
        // callback cannot have run by then.
        engine::CancelHandle leaving;
        client.get(server.url("/icon.png"), "gone", [&called](const HttpResponse& r) { called.push_back(r.tag); },
                   leaving.owner());
    }
    client.get(server.url("/icon.png"), "here", [&called](const HttpResponse& r) { called.push_back(r.tag); },
               staying.owner());
    // Responses come in request order, so once the second has arrived the first would already be
    // in the list had it been delivered.
    ASSERT_TRUE(waitUntil([&called] { return !called.empty(); }));
    EXPECT_EQ(called, std::vector<std::string>{"here"});
}

// Uses no fixture, so that the client's destructor, without an explicit shutdown, meets one
// request held by the server and another behind it.
TEST(HttpClientLifetime, DestroyingWithRequestsInFlightIsSafe) {
    LoopbackHttpServer server{serveFixedRoutes};
    {
        HttpClient client;
        client.get(server.url("/slow"), "stuck", [](const HttpResponse&) {});
        client.get(server.url("/icon.png"), "queued", [](const HttpResponse&) {});
        waitUntil([&server] { return server.requestsServed() == 1; });
    }
    // Leaves nothing in the shared queue for the tests that follow.
    MainThreadQueue::instance().clear();
}

}  // namespace
