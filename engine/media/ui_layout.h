// UiLayout: builds a widget tree from one of our JSON layout files (format and example in
// assets/publish/README.md): a root panel holding panels, buttons, image views, loading bars, texts,
// number labels and armatures, each with its name, tag, position, size, anchor, visibility and z.
// Depends on the engine files, the media widgets and the scene core; it never throws and never crashes
// on bad data: a missing or malformed file gives null, a bad value its default, an unknown widget is
// skipped, and each of these is one log line naming the file and the widget.
#pragma once

#include <string>

#include "engine/media/ui_panel.h"

namespace engine {

class UiLayout {
public:
    // What a 1024 x 768 design can use: no side larger than the largest picture, and no widget scaled
    // beyond 8 times (a picture scaled 1000 times asked for gigabytes). Beyond them a value gets its default.
    static constexpr float kLargestSide = 4096;
    static constexpr float kMostScale = 8;

    // The root panel, new and autoreleased like any created node; `path` goes through the search paths.
    static UiPanel* load(const std::string& path);
    // `source` names the text in log lines.
    static UiPanel* loadText(const std::string& json, const std::string& source);
};

}  // namespace engine
