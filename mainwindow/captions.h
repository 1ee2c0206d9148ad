#pragma once
// Which language line each caption or tooltip of the main window shows: data, applied by
// SetLanguage to the controls found by objectName.
#include <vector>

namespace calvoro {

struct CaptionLine {
    int line;         // language line
    const char* name; // objectName of the control
    bool tooltip;     // the tooltip rather than the text
};

const std::vector<CaptionLine>& mainWindowCaptions();

} // namespace calvoro
