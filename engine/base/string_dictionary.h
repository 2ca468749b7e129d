// StringDictionary: a flat dictionary of texts by key, read from a property-list file such as
// "fonts/strings.xml": <plist><dict><key>name</key><string>text</string>…</dict></plist>.
// Only <key>/<string> pairs at the top level of the first <dict> are read; the five XML entities and
// decimal or hexadecimal character references are decoded. Anything it cannot read is reported as a
// DataProblem (file:line:0) and skipped, so a damaged file gives the entries before the damage, never an
// exception; a text that is not UTF-8 is skipped alone, so it is never drawn as replacement marks.
#pragma once

#include "engine/base/data_problem.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

class StringDictionary {
public:
    // Through the search paths; a missing file is reported and gives an empty dictionary.
    static StringDictionary fromFile(const std::string& name, const DataProblemSink& problems = logDataProblem);
    // `source` names the text in the problems.
    static StringDictionary fromText(const std::string& text, const std::string& source,
                                     const DataProblemSink& problems = logDataProblem);

    std::optional<std::string> text(const std::string& key) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace engine
