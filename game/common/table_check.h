// TableCheck: the checks every table cell goes through, shared by the loaders and the data lint. Each
// check reports a bad cell once (file:row:col, the lint's message) and gives the value the game then uses:
// a number cut back into its range (text before the number read as the table reader reads it, nothing
// readable as 0 or the range's nearest end), a flag other than "0" or "1" as 0, a name with other
// characters as none. `valid` says whether the cell was right as written.
#pragma once

#include "engine/base/data_problem.h"
#include "game/common/csv_file.h"

#include <string>

namespace vk {

template <class T>
struct CheckedCell {
    T value{};
    bool valid = false;
};

class TableCheck {
public:
    static constexpr int kLargestInt = 1000000000;

    TableCheck(const CSVFile& csv, std::string file, engine::DataProblemSink sink);
    // Problems go to the log: what the loaders use.
    TableCheck(const CSVFile& csv, std::string file);

    const CSVFile& csv() const { return csv_; }
    void problem(int row, int col, const std::string& message) const;

    // Header plus exactly `dataRows` rows.
    void expectDataRows(int dataRows) const;
    bool expectColumns(int row, int columns) const;

    CheckedCell<int> intCell(int row, int col, int atLeast, int atMost = kLargestInt) const;
    // The same, but a bad cell gives `whenBad` (a value within the range) rather than the nearest one.
    CheckedCell<int> intCellOr(int row, int col, int atLeast, int atMost, int whenBad) const;
    CheckedCell<double> realCell(int row, int col, double atLeast, double atMost) const;
    CheckedCell<bool> flagCell(int row, int col) const;
    // Letters, digits, '_' or '-': names that become file names.
    CheckedCell<std::string> nameCell(int row, int col) const;

private:
    CheckedCell<int> checkedInt(int row, int col, int atLeast, int atMost, const int* whenBad) const;

    const CSVFile& csv_;
    std::string file_;
    engine::DataProblemSink sink_;
};

}  // namespace vk
