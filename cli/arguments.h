#pragma once
// calvoro-cli's command line: the options read into one set, --help and --version answered.
#include "cli/batch.h"

#include <string>
#include <vector>

namespace calvoro::cli {

struct CommandLine {
    // Jobs (all cores unless given), the format and the names of the output.
    BatchOptions batch;
    bool maxima = true;
    bool cases = false;
    std::vector<std::string> caseFiles;
    // --pressure-map: the directory the pressure maps of profiled lines go to (empty: none).
    std::string pressureMapDirectory;
};

// The text of --help.
extern const char* const kHelp;

// Reads the arguments into `line`. -1 when the run goes on; otherwise the exit status: 0 after
// --help or --version (their text on standard output), 2 after an option that cannot be taken
// (why on standard error).
int readCommandLine(int argc, char** argv, CommandLine& line);

} // namespace calvoro::cli
