// CSVFile: one comma-separated data table read whole from the packaged assets, answered by row and column.
// Loaders keep the object alive for the whole process because their records point into its text.
#pragma once

#include <string>
#include <vector>

class CSVFile {
public:
    explicit CSVFile(std::string separators = ",");

    // Appends the rows of the file found through the engine's search paths. A missing or unreadable file
    // logs a line naming it, adds nothing and returns false, so loaders can keep their defaults.
    bool openFile(const std::string& path);

    // The field's text, or an empty text for any row or column outside the table. Valid while the object
    // lives and no further file is read into it.
    const char* getData(int row, int col) const;

    // Numbers are read through TableCheck (game/common/table_check.h), which checks and repairs them.

    int getRowCount() const { return static_cast<int>(rows.size()); }
    int getColumnCount(int row) const;
    int getMaxColumns() const { return maxColumns; }

private:
    static std::vector<std::string> StringSplit(const std::string& text, char delimiter);
    std::vector<std::string> split(const std::string& line) const;
    std::size_t advplain(const std::string& line, std::string& field, std::size_t start) const;
    std::size_t advquoted(const std::string& line, std::string& field, std::size_t start) const;

    std::vector<std::vector<std::string>> rows;
    std::string separators;
    int maxColumns = 0;
};
