// Asset description checks: every .json file under the assets directory must parse.
#include "tools/data_lint/data_lint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vk {
namespace {

// 1-based line and column of a byte offset, as a text editor shows them.
std::pair<int, int> lineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1;
    int col = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return {line, col};
}

// Accepts every value and keeps the first syntax error, so checking needs no exceptions.
struct SyntaxCheck : nlohmann::json_sax<nlohmann::json> {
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
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        failed = true;
        byte = position;
        message = e.what();
        return false;
    }

    bool failed = false;
    std::size_t byte = 0;
    std::string message;
};

}  // namespace

void lintAssetDescriptions(const std::string& assetsDir, LintReport& report) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(assetsDir, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    if (error) {
        report.problem(assetsDir, 0, 0, "cannot list the asset descriptions: " + error.message());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string name = fs::relative(path, assetsDir).generic_string();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        SyntaxCheck check;
        nlohmann::json::sax_parse(text, &check);
        if (check.failed) {
            // The error's byte is 1-based and points just past the offending character.
            const auto [line, col] = lineAndColumn(text, check.byte > 0 ? check.byte - 1 : 0);
            report.problem(name, line, col, "malformed JSON: " + check.message);
        }
    }
}

}  // namespace vk
