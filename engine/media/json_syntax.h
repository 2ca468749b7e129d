// JSON syntax errors located for people: the 1-based line and column of the first offending character,
// the token read there and the parser's message, so a designer can fix an asset description at once.
// Parses without exceptions; it says nothing about what the JSON means.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct JsonSyntaxError {
    int line = 1;
    int column = 1;
    std::string nearToken;
    std::string message;
};

// Empty when `text` is well-formed JSON.
std::optional<JsonSyntaxError> findJsonSyntaxError(const std::string& text);

}  // namespace engine
