// The designed result texts formed from typed results.
#include "run/resulttexts.h"

#include "engine/textformat.h"
#include "language/english/englishtexts.h"

namespace calvoro {

// Reads the z coordinates straight from the maxima of both bodies, shear before von Mises, each
// formatted by vbStr.
std::string pointDepthText(const RunResults& r) {
    return " " + vbStr(r.maxima[0].shear.z) + "; " + vbStr(r.maxima[1].shear.z) + "; " + vbStr(r.maxima[0].mises.z) +
           "; " + vbStr(r.maxima[1].mises.z);
}

std::string lineListText(double a, double b, double c, double d) {
    return exactText(a) + ";" + exactText(b) + ";" + exactText(c) + ";" + exactText(d);
}

// Unrealistic is checked first; any other state besides Values gives an empty text.
std::string hardnessText(const Hardness& h) {
    if (h.state == HardnessState::Unrealistic)
        return "Unrealistic";
    if (h.state != HardnessState::Values)
        return {};
    std::string text;
    // Each body's values in HB, HV, HRC order, joined by commas with none before the first.
    for (const BodyHardness& b : h.body)
        for (int v : {b.HB, b.HV, b.HRC})
            text += (text.empty() ? "" : ",") + vbStr(v);
    return text;
}

std::vector<std::string> englishWarningTexts(const RunResults& r) {
    std::vector<std::string> texts;
    for (const RunWarning& w : r.warnings) {
        const int line = warningLanguageLine(w, true);
        // A warning with no language line (a negative result) becomes the fixed iteration-limit
        // text.
        texts.push_back(line >= 0 ? englishLine(line) : std::string(kIterationLimitText));
    }
    return texts;
}

} // namespace calvoro
