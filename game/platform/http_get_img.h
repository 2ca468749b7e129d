// HttpGetImg: downloads one cross-promotion icon at a time through the engine's HTTP client, with up
// to three tries. A body is kept only when it is a PNG of icon size that decodes; it is then written
// to the writable directory under the name the game chose (never one from the network) and
// "UPDATE_ICON" is posted with its full path. A refused body counts as a failed try.
// The one download in flight is process-wide state; the response runs on the main thread. A new start
// while a download is still in flight is refused, so a slow network cannot earn a chain more tries.
#pragma once

#include <string>

class HttpGetImg {
public:
    static constexpr int kMaxAttempts = 3;
    static constexpr int kLargestIconSide = 1024;

    // The first try; forgets any earlier download's state. Does nothing while one is in flight.
    static void GetHttpImg(const std::string& url, const std::string& fileName);
    static int attempts() { return attempts_; }
    // A request issued whose answer has not yet been handled (or dropped by the client's shutdown).
    static bool downloading() { return pendingAnswers_ > 0; }

private:
    static void GetHttpImgExt();
    static void retry();

    static std::string url_;
    static std::string fileName_;
    static int attempts_;
    static int pendingAnswers_;
};
