/*
 * Reads a whole table into memory as rows of text cells and answers lookups by index. Opening a
 * file cuts its text into lines first and only then cuts each line into fields, so a quoted field
 * cannot span two lines. The two field readers each return where their field stopped, and the
 * splitting loop resumes one character past that. Rows may differ in length.
 */
#include "game/common/csv_file.h"

#include "engine/base/asset_source.h"
#include "engine/base/log.h"

#include <algorithm>
#include <utility>

CSVFile::CSVFile(std::string separators) : separators(std::move(separators)) {}

bool CSVFile::openFile(const std::string& path) {
    const std::optional<std::string> text = engine::assets().readAll(path);
    if (!text) {
        engine::log("Error!!! CSVFile::openFile cannot read data file: %s", path.c_str());
        return false;
    }
    // A file saved with CR LF line ends reads as one with LF: one CR before each line end is dropped, so a
    // blank line gives no row and the last cell compares as written.
    for (std::string line : StringSplit(*text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        rows.push_back(split(line));
        // Widest row over every file read into this object, not just the latest.
        maxColumns = std::max(maxColumns, static_cast<int>(rows.back().size()));
    }
    return true;
}

const char* CSVFile::getData(int row, int col) const {
    // The column is checked against this row's own length, so a short row answers with empty text
    // instead of reading past its end.
    if (row < 0 || row >= getRowCount() || col < 0 || col >= getColumnCount(row)) {
        return "";
    }
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].c_str();
}

int CSVFile::getColumnCount(int row) const {
    if (row < 0 || row >= getRowCount()) {
        return 0;
    }
    return static_cast<int>(rows[static_cast<std::size_t>(row)].size());
}

std::vector<std::string> CSVFile::StringSplit(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // Empty pieces are dropped here, which suits lines but not fields: empty cells must
        // survive to keep column numbers right, so split() does its own scan.
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> CSVFile::split(const std::string& line) const {
    std::vector<std::string> fields;
    if (line.empty()) {
        return fields;
    }
    std::size_t i = 0;
    std::size_t j = 0;
    // Testing j after the field is stored keeps a trailing empty cell: for "a," the first pass
    // stops at j = 1, the second starts at i = 2, stores an empty field and ends with j = 2,
    // giving two fields.
    do {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            j = advquoted(line, field, i + 1);
        } else {
            j = advplain(line, field, i);
        }
        fields.push_back(std::move(field));
        i = j + 1;
    } while (j < line.size());
    return fields;
}

std::size_t CSVFile::advplain(const std::string& line, std::string& field, std::size_t start) const {
    // Each character of separators ends a field by itself; they are not matched as one string.
    std::size_t j = line.find_first_of(separators, start);
    if (j == std::string::npos) {
        j = line.size();
    }
    field = line.substr(start, j - start);
    return j;
}

std::size_t CSVFile::advquoted(const std::string& line, std::string& field, std::size_t start) const {
    field.clear();
    for (std::size_t j = start; j < line.size(); ++j) {
        if (line[j] != '"') {
            field += line[j];
            continue;
        }
        // A doubled quote stands for one literal quote, and the extra step skips its second half.
        if (j + 1 < line.size() && line[j + 1] == '"') {
            field += '"';
            ++j;
            continue;
        }
        // Text after the closing quote belongs to the same field, up to the next separator.
        std::size_t end = line.find_first_of(separators, j + 1);
        if (end == std::string::npos) {
            end = line.size();
        }
        field.append(line, j + 1, end - (j + 1));
        return end;
    }
    // With no closing quote, the field takes the rest of the line, separators included.
    return line.size();
}
