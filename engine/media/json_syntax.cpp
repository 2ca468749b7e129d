/*
 * Finds the first syntax error in a JSON text and converts the parser's byte position into a line
 * and column. The parser reports to a handler as it reads, so no document is built; the handler
 * lets values pass and stores the error's details for findJsonSyntaxError() to translate. Text
 * that parses gives nullopt.
 */
#include "engine/media/json_syntax.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// Accepts every value and keeps the first syntax error.
struct FirstErrorKeeper : nlohmann::json_sax<Json> {
    // True tells the parser to carry on, here and in the handlers below.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken, const Json::exception& e) override {
        failed = true;
        byte = position;
        token = lastToken;
        message = e.what();
        // False ends the parse, so the stored error stays the first one.
        return false;
    }

    bool failed = false;
    std::size_t byte = 0;
    std::string token;
    std::string message;
};

}  // namespace

std::optional<JsonSyntaxError> findJsonSyntaxError(const std::string& text) {
    FirstErrorKeeper keeper;
    Json::sax_parse(text, &keeper);
    if (!keeper.failed) return std::nullopt;
    JsonSyntaxError error;
    error.nearToken = keeper.token;
    error.message = keeper.message;
    // The parser's position is 1-based and points just past the offending character.
    const std::size_t end = std::min(keeper.byte > 0 ? keeper.byte - 1 : 0, text.size());
    // Counts what lies before the offending character, in bytes, so a two-byte character takes two
    // columns. For "{\n  x" the position is 5 and end is 4: the newline starts a new line at
    // column 1 and two spaces lead to column 3, where the x stands.
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    return error;
}

}  // namespace engine
