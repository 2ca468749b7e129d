/*
 * Downloads one picture at a time, checks it and stores it under the requested name. GetHttpImg
 * records the address and name in static members, GetHttpImgExt issues the request, and its
 * callback either posts "UPDATE_ICON" or goes to retry, which issues the request again until the
 * tries run out. Request numbers tell a current answer from an old one, and a shared count of
 * pending answers is what refuses a second start.
 */
#include "game/platform/http_get_img.h"

#include <memory>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/picture_check.h"
#include "engine/net/http_client.h"
#include "engine/scene/notification_center.h"

std::string HttpGetImg::url_;
std::string HttpGetImg::fileName_;
int HttpGetImg::attempts_ = 0;
int HttpGetImg::pendingAnswers_ = 0;

namespace {

// Each download gets its own number, so an answer to a request the game has since given up is dropped.
unsigned currentRequest = 0;

// Held by a request's callback: the count drops once, when the answer arrives or, if it never does, when
// the client's shutdown destroys the callback unrun, so a download is never left marked as in flight.
class PendingAnswer {
public:
    // Holds a reference to the counter, which therefore has to outlive every callback; the one
    // passed in is a static member.
    explicit PendingAnswer(int& count) : count_(count) { ++count_; }
    ~PendingAnswer() { answered(); }
    PendingAnswer(const PendingAnswer&) = delete;
    PendingAnswer& operator=(const PendingAnswer&) = delete;
    // Lowers the count at most once, so the destructor adds nothing after an answer has been
    // handled.
    void answered() {
        if (counted_) --count_;
        counted_ = false;
    }

private:
    int& count_;
    bool counted_ = true;
};

}  // namespace

void HttpGetImg::GetHttpImg(const std::string& url, const std::string& fileName) {
    if (downloading()) {
        engine::log("HttpGetImg: %s is still downloading; %s not started", url_.c_str(), url.c_str());
        return;
    }
    attempts_ = 1;
    url_ = url;
    fileName_ = fileName;
    engine::log("HttpGetImg::GetHttpImg  URL: %s", url.c_str());
    GetHttpImgExt();
}

void HttpGetImg::GetHttpImgExt() {
    engine::log("--- HttpGetImg::GetHttpImgExt : %s", url_.c_str());
    const unsigned request = ++currentRequest;
    // Shared because the callback may be copied while PendingAnswer cannot be: all copies hold one
    // object and count as one request.
    auto pending = std::make_shared<PendingAnswer>(pendingAnswers_);
    engine::HttpClient::instance().get(url_, fileName_, [request, pending](const engine::HttpResponse& response) {
        // Must come before the rest. A handler of "UPDATE_ICON" may start the next download from
        // inside the post below, and GetHttpImg would refuse it while this one still counted as in
        // flight.
        pending->answered();
        if (request != currentRequest) return;
        engine::log("HttpGetImg::onHttpRequestRptImg  %s", response.tag.c_str());
        if (!response.ok) {
            engine::log("Error!!! HttpGetImg::onHttpRequestRptImg response failed, error buffer: %s",
                        response.error.empty() ? ("HTTP " + std::to_string(response.httpCode)).c_str()
                                               : response.error.c_str());
            retry();
            return;
        }
        const engine::PictureCheck picture = engine::checkPngBytes(response.body, kLargestIconSide);
        if (!picture.ok) {
            engine::log("Error!!! HttpGetImg::onHttpRequestRptImg %s is %s; not kept", url_.c_str(),
                        picture.reason.c_str());
            retry();
            return;
        }
        auto& files = engine::Files::instance();
        if (!files.writeAll(fileName_, response.body)) {
            engine::log("Error!!! HttpGetImg::onHttpRequestRptImg cannot write %s", fileName_.c_str());
            retry();
            return;
        }
        engine::log("Writing file to writable path succeed.");
        engine::NotificationCenter::instance().post("UPDATE_ICON", engine::TextObject::create(files.confine(fileName_)));
    });
}

// The first try counts as 1. Failures one and two raise the count to 2 and 3 and ask again; the
// third raises it to 4, which is over the limit, so it stops without posting any message.
void HttpGetImg::retry() {
    ++attempts_;
    if (attempts_ > kMaxAttempts) {
        engine::log("HttpGetImg: %s failed %d times; the icons wait for the next launch", url_.c_str(), kMaxAttempts);
        return;
    }
    engine::log("--- retry : %d", attempts_);
    GetHttpImgExt();
}
