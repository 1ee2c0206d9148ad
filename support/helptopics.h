#pragma once
// The topics of the help files. Each is the context number of an anchor "topic-<number>" in both
// help files, so the numbers belong to the files and never change; code names the topic.
#include <array>

namespace calvoro {

enum HelpTopic : int {
    kHelpContents = 0,
    kHelpGraphWindow = 20,
    kHelpMessages = 30,
    kHelpMaterials = 40,
    kHelpDimensions = 50,
    kHelpLineDistances = 60,
    kHelpMaximumStress = 65,
    kHelpResults = 110,
    kHelpRoughness = 120,
    kHelpLifetime = 130,
    kHelpStiffness = 150,
    kHelpEnergy = 160,
    kHelpTangentialLoad = 180,
    kHelpPartialSlip = 185,
    kHelpContactTypes = 190,
    kHelpRolling = 200,
    kHelpCases = 210,
    kHelpReport = 220,
    kHelpFilm = 230,
    kHelpLubricantList = 235,
    kHelpMargins = 240,
    kHelpSweeps = 250,
    kHelpProfile = 260,
};

// Every topic a window opens (the contents aside).
inline constexpr std::array<HelpTopic, 22> kHelpTopics = {
    kHelpGraphWindow,   kHelpMessages,     kHelpMaterials, kHelpDimensions, kHelpLineDistances, kHelpMaximumStress,
    kHelpResults,       kHelpRoughness,    kHelpLifetime,  kHelpStiffness,  kHelpEnergy,        kHelpTangentialLoad,
    kHelpPartialSlip,   kHelpContactTypes, kHelpRolling,   kHelpCases,      kHelpReport,        kHelpFilm,
    kHelpLubricantList, kHelpMargins,      kHelpSweeps,    kHelpProfile};

} // namespace calvoro
