/*
 * Fetches cells as text, parses them here and turns each into a usable value and a verdict. A
 * failed check goes through problem to the sink, and the caller still gets a value to go on with;
 * each cell check returns at its first complaint, so one call makes at most one report. The two
 * public integer checks share checkedInt and differ only in the replacement value. The table is
 * held by reference and must outlive the checker.
 */
#include "game/common/table_check.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vk {
namespace {

// strtoll and strtod skip leading spaces and accept a plus sign, and strtod also reads "inf" and
// "nan". Asking for a digit after an optional minus refuses all of these: "-5" passes, while "+5",
// " 5", "-" and ".5" do not.
bool isDigitStart(const std::string& text) {
    const std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// std::to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5". The
// decimal point stops the erasing before the whole part: 100 becomes "100." and then "100".
std::string trimmed(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

TableCheck::TableCheck(const CSVFile& csv, std::string file, engine::DataProblemSink sink)
    : csv_(csv), file_(std::move(file)), sink_(std::move(sink)) {}

TableCheck::TableCheck(const CSVFile& csv, std::string file)
    : TableCheck(csv, std::move(file), engine::logDataProblem) {}

void TableCheck::problem(int row, int col, const std::string& message) const {
    sink_(engine::DataProblem{file_, row, col, message});
}

// Row 0 is the header, so a table without rows gives found = -1, which the message shows as 0. For
// surplus rows the first extra one is reported: with 5 expected and 8 found, that is row 6 and the
// 2 after it.
void TableCheck::expectDataRows(int dataRows) const {
    const int found = csv_.getRowCount() - 1;
    if (found < dataRows) {
        problem(std::max(csv_.getRowCount(), 0), 0,
                std::to_string(dataRows) + " data rows expected after the header, found " +
                    std::to_string(std::max(found, 0)));
    } else if (found > dataRows) {
        problem(dataRows + 1, 0,
                "only " + std::to_string(dataRows) + " data rows are read; this row and the " +
                    std::to_string(found - dataRows - 1) + " after it are extra");
    }
}

bool TableCheck::expectColumns(int row, int columns) const {
    const int found = csv_.getColumnCount(row);
    if (found == columns) return true;
    // Counting from 0, the smaller number is the first column that is missing or extra: with 5
    // expected, 3 found reports column 3 and 7 found reports column 5.
    problem(row, std::min(found, columns), std::to_string(columns) + " columns expected, found " + std::to_string(found));
    return false;
}

CheckedCell<int> TableCheck::intCell(int row, int col, int atLeast, int atMost) const {
    return checkedInt(row, col, atLeast, atMost, nullptr);
}

CheckedCell<int> TableCheck::intCellOr(int row, int col, int atLeast, int atMost, int whenBad) const {
    return checkedInt(row, col, atLeast, atMost, &whenBad);
}

CheckedCell<int> TableCheck::checkedInt(int row, int col, int atLeast, int atMost, const int* whenBad) const {
    const std::string text = csv_.getData(row, col);
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would condemn a good cell.
    errno = 0;
    const long long read = std::strtoll(text.c_str(), &end, 10);
    const bool wellFormed = isDigitStart(text) && *end == '\0' && errno != ERANGE;
    const long long fallback = std::clamp(0LL, static_cast<long long>(atLeast), static_cast<long long>(atMost));
    // A malformed cell still lends its leading number. In a range of 1 to 100, "12abc" gives 12
    // and "250x" gives 100, while "abc" has no number and gives 0 moved up to 1.
    const bool anyDigits = end != text.c_str();
    const int nearest = static_cast<int>(anyDigits ? std::clamp(read, static_cast<long long>(atLeast),
                                                                static_cast<long long>(atMost))
                                                   : fallback);
    const int value = whenBad ? *whenBad : nearest;
    if (!wellFormed) {
        problem(row, col, "an integer expected, found " + engine::quotedData(text) + "; using " + std::to_string(value));
        return {value, false};
    }
    if (read < atLeast || read > atMost) {
        problem(row, col,
                "value " + std::to_string(read) + " is out of range (" + std::to_string(atLeast) + " to " +
                    std::to_string(atMost) + "); using " + std::to_string(value));
        return {value, false};
    }
    // The range was tested on the long long, so this narrowing loses nothing.
    return {static_cast<int>(read), true};
}

CheckedCell<double> TableCheck::realCell(int row, int col, double atLeast, double atMost) const {
    const std::string text = csv_.getData(row, col);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    const bool wellFormed = isDigitStart(text) && *end == '\0';
    // NaN has to be caught before the clamp, because std::clamp would hand it back unchanged.
    const double value = (end == text.c_str() || std::isnan(read)) ? std::clamp(0.0, atLeast, atMost)
                                                                    : std::clamp(read, atLeast, atMost);
    if (!wellFormed) {
        problem(row, col, "a decimal number expected, found " + engine::quotedData(text) + "; using " + trimmed(value));
        return {value, false};
    }
    // A number too large for a double, such as "1e999", reads as infinity and counts as well
    // formed; with a finite atMost it is reported here and cut to that limit.
    if (!(read >= atLeast && read <= atMost)) {
        problem(row, col,
                "value " + engine::quotedData(text) + " is outside " + trimmed(atLeast) + " to " + trimmed(atMost) +
                    "; using " + trimmed(value));
        return {value, false};
    }
    return {value, true};
}

CheckedCell<bool> TableCheck::flagCell(int row, int col) const {
    const std::string text = csv_.getData(row, col);
    if (text == "1") return {true, true};
    if (text == "0") return {false, true};
    problem(row, col, "a flag \"0\" or \"1\" expected, found " + engine::quotedData(text) + "; using 0");
    return {false, false};
}

CheckedCell<std::string> TableCheck::nameCell(int row, int col) const {
    std::string text = csv_.getData(row, col);
    // std::all_of is true for an empty string, hence the separate test. The cast matters because
    // std::isalnum is undefined for negative char values, which bytes beyond ASCII can be.
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (plain) return {std::move(text), true};
    problem(row, col, "a name of letters, digits, '_' or '-' expected, found " + engine::quotedData(text) + "; using none");
    return {std::string(), false};
}

}  // namespace vk
