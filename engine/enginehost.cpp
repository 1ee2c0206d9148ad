/*
 * Gives the engines their host services: a trapped error is counted and, when an error log is
 * attached, passed on with a dated text block. A capped loop is counted and named to the host's
 * callback. Language lines come from the host's lookup, with built-in English texts behind it.
 */
#include "engine/enginehost.h"

#include <ctime>
#include <map>

namespace calvoro {

// Local time as year-month-day hours:minutes:seconds; localtime_s and localtime_r take their two
// arguments in opposite order.
std::string ErrorLogSink::nowText() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// The block holds the timestamp, the procedure, the description and each extra line, every one
// ended by CR LF, then an empty line that separates it from the next entry.
std::string errorCallerText(const ErrorLogSink& sink, const std::string& procedure, const std::string& description,
                            const std::vector<std::string>& lines) {
    std::string text = sink.nowText() + "\r\nSub-procedure: " + procedure + "\r\n" + description + "\r\n";
    for (const std::string& l : lines)
        text += l + "\r\n";
    text += "\r\n";
    return text;
}

void EngineHost::logError(const std::string& procedure, const std::string& description,
                          const std::vector<std::string>& lines) const {
    // The count rises whether or not a log is attached; the text is built only when one is.
    ++trappedErrorCount;
    if (errorLog)
        errorLog->errorTrapped(procedure, description, errorCallerText(*errorLog, procedure, description, lines));
}

void EngineHost::reportLoopCap(const std::string& procedure) const {
    ++loopCapCount;
    if (loopCapReached)
        loopCapReached(procedure);
}

// An empty text from the host's lookup counts as missing and falls back to the built-in text; a
// line known to neither gives an empty string.
std::string EngineHost::text(int line) const {
    if (languageLine) {
        std::string t = languageLine(line);
        if (!t.empty())
            return t;
    }
    return builtinEngineText(line);
}

// Holds only the line numbers listed here; the map is built once, on the first call.
std::string builtinEngineText(int line) {
    static const std::map<int, std::string> texts = {
        {39, "No valid results."},
        {146, "Invalid Young's modulus"},
        {148, "Invalid Poisson's ratio"},
        {149, "Negative radius too small"},
        {150, "Wrong combination"},
        {153, "Error, radius = 0"},
        {229, "Surface roughness too high."},
        {441, "Contact ellipse too slender to resolve: the axis ratio b/a could not be found to the accuracy of "
              "the calculation. No valid results."},
    };
    auto it = texts.find(line);
    return it == texts.end() ? std::string() : it->second;
}

} // namespace calvoro
