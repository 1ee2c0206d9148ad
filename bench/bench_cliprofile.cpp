// calvoro-cli's answer to a line with a profile: a crowned steel roller (10 mm by 10 mm, 5 kN on
// a flat race) solved numerically beside its Hertz line contact. In the process: the answer to
// the line as the tool forms it (reading, Hertz, the numerical solve, the JSON members), coarse
// and normal grid, with and without the stresses below the surface. As the tool itself: one
// process answering the line (wall time; the solve uses both cores).
#include "cli/answer.h"
#include "engine/enginehost.h"
#include "session/codec/inputline.h"

#include <benchmark/benchmark.h>

#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string rollerLine(const char* resolution) {
    return std::string(R"({"contact":"line","R1":0.005,"R2":9.9e200,"chkInf21":true,"E1":210e9,"E2":210e9,)"
                       R"("nu1":0.3,"nu2":0.3,"Fn":5000,"length":0.01,"profile":{"body1":{"kind":"crowned",)"
                       R"("crownRadius":0.5,"straightLength":0.005},"resolution":")") +
           resolution + "\"}}";
}

// Arguments: 0 coarse, 1 normal; 1 with the stresses below the surface.
void BM_CliProfiledLine(benchmark::State& state) {
    const bool normal = state.range(0) == 1, maxima = state.range(1) == 1;
    calvoro::InputLine input;
    if (!calvoro::readInputLine(rollerLine(normal ? "normal" : "coarse"), input).empty()) {
        state.SkipWithError("the line cannot be read");
        return;
    }
    for (auto _ : state) {
        calvoro::MemoryErrorLog log;
        const calvoro::json::Json answer = calvoro::cli::calculate(input, log, false, maxima);
        if (!answer.value("profileOk", false)) {
            state.SkipWithError("the profiled contact was not solved");
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
    state.SetLabel(std::string(normal ? "normal" : "coarse") + (maxima ? ", with stresses" : ", pressure only"));
}
BENCHMARK(BM_CliProfiledLine)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"normal", "stresses"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The tool as a process answering the line at the normal resolution, with its stresses.
void BM_CliProfiledLineProcess(benchmark::State& state) {
    char pattern[] = "/tmp/calvoro_bench_cliprofile_XXXXXX";
    const int fd = mkstemp(pattern);
    const std::string line = rollerLine("normal") + "\n";
    if (fd < 0 || write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        state.SkipWithError("cannot write the input");
        return;
    }
    close(fd);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, pattern, O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::string program = CALVORO_CLI;
        char* argv[] = {program.data(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("calvoro-cli failed");
            break;
        }
    }
    unlink(pattern);
}
BENCHMARK(BM_CliProfiledLineProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
