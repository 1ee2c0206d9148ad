#pragma once
// The calculation's part of the settings file: the inputs as typed, the options, the unit
// system, the language and the chosen materials, read from its key=value lines with the
// designed value for every missing key. The keys of the window itself (its position, the
// export folder, the release check) stay with the window.
#include "session/calculationsession.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace calvoro {

struct StoredCalculation {
    // The text of every input box, in the saved unit system and the user's locale.
    std::array<QString, kInputFieldCount> texts{};
    SessionOptions options;
    bool unitsSI = true;
    // Position in the language list; -1 when the saved one is not in it.
    int language = 0;
    // The saved list position of each body's material ("MatList1", "MatList2": position - 1),
    // when one was saved; the window fits it to the list it holds.
    std::array<std::optional<int>, 2> material{};
    // The material's entry ("Name, Code") of each body, kept beside its position ("MatName1",
    // "MatName2"): the position alone names another material once the list changed.
    std::array<QString, 2> materialName{};
};

// A settings value read as a whole number: its leading number rounded, kept within +-1e9.
int settingsWholeNumber(const QString& value);

// Reads the calculation's keys from the lines of a settings file. Numbers are read leniently
// (their leading number) and shown as their shortest text in the locale.
StoredCalculation readStoredCalculation(const QStringList& lines);

// Saved load-cycle positions fitted to the lists of the options' lubrication regime: a position
// beyond its list selects no entry for body 1 and the first entry for body 2.
void fitLoadCycles(SessionOptions& options, int saved1, int saved2);

} // namespace calvoro
