/*
 * Turns a text of <key> and <string> pairs inside a <dict> element into a lookup table of strings.
 * A file's bytes go through fromFile to fromText, which pulls one element at a time from a
 * forward-only Reader, decodes the character references in both halves of a pair and stores the
 * pair. Problems go to the caller's sink and nothing is thrown for them here: a bad pair is
 * skipped, while broken structure ends the reading and keeps the pairs stored so far.
 */
#include "engine/base/string_dictionary.h"

#include <cstdint>

#include "engine/base/asset_source.h"

namespace engine {

namespace {

// Expects a code point no higher than 0x10FFFF, which characterReference ensures. The top bits go
// in the lead byte and each later byte carries six more: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 |
// 0x29 = 0xA9.
void appendUtf8(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The code point of "#123" or "#x7B"; nothing for a malformed one, zero, a surrogate or beyond Unicode.
std::optional<std::uint32_t> characterReference(const std::string& name) {
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::size_t first = hex ? 2 : 1;
    // Eight digits at most keep the sum below from overflowing 32 bits: FFFFFFFF just fits, and so
    // does 99999999.
    if (first >= name.size() || name.size() - first > 8) return std::nullopt;
    std::uint32_t point = 0;
    for (std::size_t i = first; i < name.size(); ++i) {
        const char c = name[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        // For "#x7B" this gives 7, then 7 * 16 + 11 = 123.
        point = point * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    if (point == 0 || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return point;
}

// Gives nothing for the whole text if a single reference is bad, so a half-decoded string never
// reaches the dictionary.
std::optional<std::string> decodeEntities(const std::string& raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        // The limit leaves room for the longest numeric form, "&#x" with eight digits, whose ';'
        // is 11 places on. It also stops a stray '&' from pairing with a distant ';'.
        if (end == std::string::npos || end - i > 12) return std::nullopt;
        const std::string name = raw.substr(i + 1, end - i - 1);
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (auto point = characterReference(name)) appendUtf8(out, *point);
        else return std::nullopt;
        // The loop's own increment then steps over the ';'.
        i = end;
    }
    return out;
}

// Reads the next "<tag>…</tag>" at or after `pos`, skipping whitespace, comments and the prolog.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    // Positions after the first "<dict>"; false when there is none.
    bool enterDict() {
        const std::size_t at = text_.find("<dict>");
        if (at == std::string::npos) return false;
        pos_ = at + 6;
        return true;
    }

    // Element means the position has moved past the whole element. The other two leave it at the
    // spot that stopped the reading, so line() can point there.
    enum class Next { Element, DictEnd, Broken };

    Next element(std::string& tag, std::string& body) {
        skipSpaceAndComments();
        if (text_.compare(pos_, 7, "</dict>") == 0) return Next::DictEnd;
        if (pos_ >= text_.size() || text_[pos_] != '<') return Next::Broken;
        const std::size_t close = text_.find('>', pos_);
        if (close == std::string::npos) return Next::Broken;
        tag = text_.substr(pos_ + 1, close - pos_ - 1);
        if (tag == "string/") {   // an empty text
            tag = "string";
            body.clear();
            pos_ = close + 1;
            return Next::Element;
        }
        // The body runs to the first matching end tag, so an element cannot hold another of the
        // same name.
        const std::string end = "</" + tag + ">";
        const std::size_t endAt = text_.find(end, close + 1);
        if (tag.empty() || endAt == std::string::npos) return Next::Broken;
        body = text_.substr(close + 1, endAt - close - 1);
        pos_ = endAt + end.size();
        return Next::Element;
    }

    // Counts from the start of the text at each call, which is affordable because only problem
    // messages ask for it.
    int line() const {
        int n = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) n += text_[i] == '\n';
        return n;
    }

private:
    // Loops because a comment may be followed by more space or another comment. An unclosed
    // comment moves to the end of the text, which element() then reports as Broken.
    void skipSpaceAndComments() {
        for (;;) {
            while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                                           text_[pos_] == '\r')) {
                ++pos_;
            }
            if (text_.compare(pos_, 4, "<!--") != 0) return;
            const std::size_t end = text_.find("-->", pos_ + 4);
            pos_ = end == std::string::npos ? text_.size() : end + 3;
        }
    }

    // Held by reference, so the text must outlive the reader.
    const std::string& text_;
    std::size_t pos_ = 0;
};

}  // namespace

StringDictionary StringDictionary::fromFile(const std::string& name, const DataProblemSink& problems) {
    const std::optional<std::string> bytes = assets().readAll(name);
    if (!bytes) {
        problems({name, 0, 0, "the file is missing; no texts"});
        return {};
    }
    return fromText(*bytes, name, problems);
}

StringDictionary StringDictionary::fromText(const std::string& text, const std::string& source,
                                            const DataProblemSink& problems) {
    StringDictionary dictionary;
    Reader reader(text);
    // Asks the reader for its line when called, so a message carries the position reached by then.
    const auto problem = [&](const std::string& message) { problems({source, reader.line(), 0, message}); };
    if (!reader.enterDict()) {
        problems({source, 0, 0, "has no <dict>; no texts"});
        return dictionary;
    }
    std::string tag, body;
    for (;;) {
        const Reader::Next next = reader.element(tag, body);
        if (next == Reader::Next::DictEnd) break;
        if (next == Reader::Next::Broken) {
            problem("cannot read on; " + std::to_string(dictionary.entries_.size()) + " texts kept");
            break;
        }
        if (tag != "key") {
            problem("<" + quotedData(tag) + "> where a <key> belongs; skipped");
            continue;
        }
        // A bad key is reported only after its value has been read too; otherwise the next pass
        // would find that <string> where a <key> belongs.
        const std::optional<std::string> key = decodeEntities(body);
        std::string valueTag, value;
        // Without its value the pairing of keys and texts is lost, so reading stops here instead
        // of skipping.
        if (reader.element(valueTag, value) != Reader::Next::Element || valueTag != "string") {
            problem("key " + quotedData(body) + " has no <string>; " + std::to_string(dictionary.entries_.size()) +
                    " texts kept");
            break;
        }
        const std::optional<std::string> decoded = decodeEntities(value);
        if (!key || !decoded) {
            problem("a bad character reference in " + quotedData(body) + "; skipped");
            continue;
        }
        if (!isValidUtf8(*key) || !isValidUtf8(*decoded)) {
            problem("the text of key " + quotedData(*key) + " is not UTF-8; skipped");
            continue;
        }
        // When a key occurs twice, the later text replaces the earlier one.
        dictionary.entries_[*key] = *decoded;
    }
    return dictionary;
}

// An unknown key gives nothing, which a caller can tell apart from a key whose text is empty.
std::optional<std::string> StringDictionary::text(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
