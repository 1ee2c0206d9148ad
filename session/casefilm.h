#pragma once
// The film panel's inputs in a case file: one object under "film" (SI units; the lubricant's
// grade with its data, so that a case opens alike on a computer whose list lacks it). A case
// without it has no film; this program's older cases open unchanged.
#include "run/film.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace calvoro {

inline constexpr const char* kFilmMember = "film";

struct FilmCase {
    bool open = false; // the panel is open: the film is part of the calculation
    FilmInputs inputs; // SI values; inputs.grade set when a grade of the list is chosen
};

QJsonObject filmCaseObject(const FilmCase& film);

// Reads the "film" member; false with the faulty member's name in `bad`.
bool readFilmCase(const QJsonValue& value, FilmCase& film, QString& bad);

} // namespace calvoro
