#pragma once
// A calvoro-cli process for the tests: lines written to its standard input, its answers read
// line by line with a time limit, or a whole run collected at its end. POSIX pipes.
#include <string>
#include <vector>

namespace calvoro::test {

class CliProcess {
public:
    // Starts `program` with the arguments; started() tells whether that worked.
    CliProcess(const std::string& program, const std::vector<std::string>& args);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // Writes all bytes to the standard input; false when the program no longer reads.
    bool write(const std::string& bytes);
    void closeInput();
    // The next line of standard output without its line break; false when none came within
    // timeoutMs milliseconds or the output ended.
    bool readLine(std::string& line, int timeoutMs);
    // Closes the input, reads the rest of both outputs and waits for the end, at most
    // timeoutMs milliseconds; the exit code, or -1 after a time-out or a crash.
    int finish(int timeoutMs);

    // Output read so far and not yet taken by readLine, and all of standard error.
    const std::string& out() const { return m_out; }
    const std::string& err() const { return m_err; }

private:
    // Reads what is there within timeoutMs; false when nothing more can come.
    bool readSome(int timeoutMs);

    int m_pid = -1;
    int m_in = -1, m_outFd = -1, m_errFd = -1;
    std::string m_out, m_err;
};

struct CliRun {
    int exitCode = -1;
    std::string out, err;
};

// One run: the input written, the input closed, everything the program wrote.
CliRun runCli(const std::string& program, const std::vector<std::string>& args, const std::string& input);

// The text without white space at both ends.
std::string trimmed(const std::string& text);

} // namespace calvoro::test
