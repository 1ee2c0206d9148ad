// calvoro-cli as a child process of a test, over pipes.
#include "cli_process_helpers.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace calvoro::test {

namespace {

void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

int millisecondsLeft(std::chrono::steady_clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

CliProcess::CliProcess(const std::string& program, const std::vector<std::string>& args) {
    // A program that stops reading must give a failed write, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    // When a pipe cannot be made, m_pid stays -1, so started() is false.
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0)
        return;
    // In the child, the pipe ends become its stdin, stdout and stderr, and the originals are
    // closed; _exit(127) is reached only when execv fails, and it skips the parent's exit
    // handlers.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            ::close(fd);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv needs an argument vector ending with a null pointer; the first entry is the
        // program path.
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The parent keeps only its own ends; with the child's ends closed here, reads see end of file
    // once the child's output ends. A failed fork leaves m_pid at -1.
    m_in = in[1];
    m_outFd = out[0];
    m_errFd = err[0];
    m_pid = pid;
}

// A process not reaped by finish still has m_pid set and is killed and waited for, so none
// outlives the test.
CliProcess::~CliProcess() {
    closeInput();
    closeFd(m_outFd);
    closeFd(m_errFd);
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

bool CliProcess::write(const std::string& bytes) {
    std::size_t done = 0;
    // Writes again after partial writes and interruptions; with SIGPIPE ignored, a closed reader
    // gives an error, returned as false.
    while (m_in >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_in, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return done == bytes.size();
}

void CliProcess::closeInput() {
    closeFd(m_in);
}

bool CliProcess::readSome(int timeoutMs) {
    // poll ignores entries with a negative descriptor, so a closed output is simply skipped.
    pollfd fds[2] = {{m_outFd, POLLIN, 0}, {m_errFd, POLLIN, 0}};
    if (m_outFd < 0 && m_errFd < 0)
        return false;
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready < 0)
        return errno == EINTR;
    // A time-out counts as success: nothing arrived yet, but more may still come.
    if (ready == 0)
        return true;
    int* fd[2] = {&m_outFd, &m_errFd};
    std::string* to[2] = {&m_out, &m_err};
    for (int k = 0; k < 2; ++k) {
        // POLLHUP and POLLERR also lead to a read, so end of file is noticed and the descriptor
        // closed.
        if (*fd[k] < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buf[65536];
        const ssize_t n = ::read(*fd[k], buf, sizeof buf);
        if (n > 0)
            to[k]->append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            closeFd(*fd[k]);
    }
    return true;
}

// Lines already buffered are returned first; a final piece without a line break stays in m_out and
// is not returned.
bool CliProcess::readLine(std::string& line, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::size_t at = m_out.find('\n');
        if (at != std::string::npos) {
            line = m_out.substr(0, at);
            m_out.erase(0, at + 1);
            return true;
        }
        const int left = millisecondsLeft(end);
        if (left == 0 || m_outFd < 0 || !readSome(left))
            return false;
    }
}

int CliProcess::finish(int timeoutMs) {
    closeInput();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Reads both outputs to their end before waiting, so a child blocked on a full pipe can still
    // finish.
    while ((m_outFd >= 0 || m_errFd >= 0) && millisecondsLeft(end) > 0)
        if (!readSome(millisecondsLeft(end)))
            break;
    // Either output still open means the time ran out; the process is then left to the destructor.
    if (m_pid <= 0 || m_outFd >= 0 || m_errFd >= 0)
        return -1;
    int status = 0;
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (millisecondsLeft(end) == 0)
            return -1;
        ::usleep(1000);
    }
    m_pid = -1;
    // m_pid is reset only after the child is reaped; an end by signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CliRun runCli(const std::string& program, const std::vector<std::string>& args, const std::string& input) {
    CliProcess cli(program, args);
    CliRun r;
    if (!cli.started())
        return r;
    cli.write(input);
    // The child gets at most 120000 milliseconds, two minutes, to finish.
    r.exitCode = cli.finish(120000);
    r.out = cli.out();
    r.err = cli.err();
    return r;
}

// For example, "  ab \n" gives "ab", and a text of only white space gives "".
std::string trimmed(const std::string& text) {
    const char* space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace calvoro::test
