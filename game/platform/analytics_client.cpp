/*
 * Records analytics as JSON objects, one per line, appended to a local file, and reads online
 * parameters from a local JSON file. A record is built by lineOf, turned into text by textOf,
 * queued in pending_ and written by flush. Custom events wait for the next update, while start and
 * the lifecycle reports flush at once, taking earlier events with them in order.
 */
#include "game/platform/analytics_client.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vk {
namespace {

nlohmann::json lineOf(const std::string& type) {
    // A braced list of pairs that begin with texts becomes a JSON object here, not an array, so
    // callers can add fields by name.
    return {{"time", static_cast<long long>(engine::Clock::instance().unixTime())}, {"type", type}};
}

// A text that is not UTF-8 (a damaged setting, an odd label) is written with U+FFFD in its place: one
// bad byte must neither stop the game nor lose the line.
std::string textOf(const nlohmann::json& line) {
    try {
        // A plain dump throws on bytes that are not UTF-8. It also escapes line breaks within a
        // text, so a label containing one still takes a single line of the file.
        return line.dump();
    } catch (const nlohmann::json::type_error&) {
        engine::log("Analytics: a text of a \"%s\" line is not UTF-8; its bad bytes are replaced",
                    line.value("type", "").c_str());
        return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

bool isHexKey(const std::string& key) {
    return key.size() == 24 && key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

}  // namespace

AnalyticsClient& AnalyticsClient::instance() {
    static AnalyticsClient client;
    return client;
}

void AnalyticsClient::start(const std::string& appKey, const std::string& channel) {
    // A malformed key is only logged; the session starts and is recorded regardless.
    if (!isHexKey(appKey)) engine::log("Analytics: the application key is not 24 hexadecimal characters");
    channel_ = channel;
    started_ = true;
    nlohmann::json line = lineOf("start");
    line["channel"] = channel;
    queue(textOf(line));
    flush();
}

void AnalyticsClient::updateOnlineConfig() {
    // Old parameters go first, so a missing or damaged file leaves none instead of stale ones.
    params_.clear();
    const std::string path = engine::Files::instance().confine(ONLINE_PARAMS_FILE);
    if (path.empty() || !engine::Files::instance().exists(path)) return;
    const auto text = engine::Files::instance().readAll(path);
    // With exceptions turned off, bad JSON yields a discarded value. An unreadable file becomes an
    // empty text and ends the same way.
    const nlohmann::json doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log("Analytics: \"%s\" is not a JSON object; no online parameters", ONLINE_PARAMS_FILE);
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            params_[key] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // Numbers and booleans are kept as their JSON text, so 5 becomes "5" and true becomes
            // "true". Strings take the branch above because dump would put quotes around them.
            // Null, arrays and objects are left out.
            params_[key] = value.dump();
        } else {
            engine::log("Analytics: online parameter \"%s\" is not a text; ignored", key.c_str());
        }
    }
}

std::string AnalyticsClient::configParam(const std::string& key) const {
    const auto it = params_.find(key);
    return it == params_.end() ? std::string() : it->second;
}

void AnalyticsClient::event(const std::string& id, const std::string& label) {
    nlohmann::json line = lineOf("event");
    line["id"] = id;
    // An empty label is omitted, so the line then has no "label" field at all.
    if (!label.empty()) line["label"] = label;
    queue(textOf(line));
}

void AnalyticsClient::reportBackground() { report("background"); }

void AnalyticsClient::reportForeground() { report("foreground"); }

void AnalyticsClient::reportExit() { report("exit"); }

void AnalyticsClient::update(float) {
    if (!pending_.empty()) flush();
}

void AnalyticsClient::flush() {
    if (pending_.empty()) return;
    const std::string path = engine::Files::instance().confine(ANALYTICS_EVENTS_FILE);
    std::ofstream out;
    if (!path.empty()) out.open(path, std::ios::app | std::ios::binary);
    if (!out) {
        // Lines that cannot be written because the file does not open are dropped, not kept for a
        // retry, so the queue cannot grow without end.
        engine::log("Analytics: cannot append to \"%s\"; %zu lines dropped", ANALYTICS_EVENTS_FILE,
                    pending_.size());
        pending_.clear();
        return;
    }
    for (const std::string& line : pending_) out << line << '\n';
    pending_.clear();
}

// Lines still waiting are discarded, not written; call flush first if they matter.
void AnalyticsClient::reset() {
    params_.clear();
    pending_.clear();
    channel_.clear();
    started_ = false;
}

void AnalyticsClient::report(const std::string& type) {
    queue(textOf(lineOf(type)));
    // Written at once because the process may end soon after going to the background or exiting,
    // before another update comes.
    flush();
}

void AnalyticsClient::queue(std::string line) { pending_.push_back(std::move(line)); }

}  // namespace vk
