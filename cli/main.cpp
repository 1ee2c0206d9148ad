// calvoro-cli: batch calculations. Reads JSON Lines, a CSV or case files and writes one answer per
// line, JSON or CSV, with the results (SI base units) under the program's own names or, with
// --names friendly, under those of the Python module.
#include "cli/answer.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/casefiles.h"
#include "cli/csvio.h"
#include "cli/resultoutput.h"
#include "session/codec/inputline.h"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

using namespace calvoro;
using namespace calvoro::cli;

namespace {

// What a CSV column of an input holds; nothing for a name that is no input.
std::optional<csv::CellKind> csvInputKind(const std::string& name) {
    const std::optional<InputMemberKind> kind = inputMemberKind(name);
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case InputMemberKind::Flag:
        return csv::CellKind::Flag;
    case InputMemberKind::Text:
        return csv::CellKind::Text;
    case InputMemberKind::Json:
        return csv::CellKind::Json;
    case InputMemberKind::Number:
        break;
    }
    return csv::CellKind::Number;
}

} // namespace

int main(int argc, char** argv) {
    // Standard input read through its own buffer: a line at a time, whatever its length.
    std::ios::sync_with_stdio(false);
    CommandLine command;
    if (const int status = readCommandLine(argc, argv, command); status >= 0)
        return status;

    const bool friendly = command.batch.friendly;
    const bool maxima = command.maxima;
    auto finish = [friendly](json::Json result) { return friendly ? withFriendlyVerdict(std::move(result)) : result; };
    Answers answers;
    answers.failure = [finish](const std::string& message) { return finish(failure(message)); };
    if (command.cases) {
        // One answer per file; a file that cannot be read or is no case gives its error.
        answers.answer = [finish, friendly, maxima, &command](const std::string& path, std::size_t number) {
            return finish(answerCaseFile(path, friendly, maxima, {command.pressureMapDirectory, number}));
        };
        return answerCases(command.batch, command.caseFiles, std::cout, answers);
    }
    answers.answer = [finish, friendly, maxima, &command](const std::string& text, std::size_t number) {
        InputLine input;
        const std::string readError = readInputLine(text, input);
        return finish(answer(readError, input, friendly, maxima, {command.pressureMapDirectory, number}));
    };
    return answerLines(command.batch, std::cin, std::cout, std::cerr, csvInputKind, answers);
}
