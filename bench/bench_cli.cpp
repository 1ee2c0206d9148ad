// calvoro-cli's throughput: cases per second of the whole tool (reading, calculating, writing)
// over 4,000 random crossed geometries with their subsurface maxima, as JSON Lines and as CSV,
// with 1 and 2 jobs. The tool runs as its own process, so the time is wall time: run it on an
// otherwise idle machine (2 cores) and read items_per_second. cpu_us_per_case is the processor
// time of the tool's threads together, which a busy machine changes less.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kCases = 4000;

// Convex bodies of double curvature, radii 5 to 50 mm, crossed at 1 to 89 degrees, steel on
// steel, 1 N to 1 kN (as the module's benchmarks), in both input formats.
struct Inputs {
    std::string folder, json, csv;
    Inputs() {
        char pattern[] = "/tmp/calvoro_bench_cli_XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "/tmp";
        json = folder + "/cases.jsonl";
        csv = folder + "/cases.csv";
        std::ofstream j(json), c(csv);
        c << "R1x,R1y,R2x,R2y,E1,E2,nu1,nu2,Fn,angle\n";
        std::mt19937_64 rng(2024);
        std::uniform_real_distribution<double> radius(0.005, 0.05), force(1.0, 1000.0), angle(1.0, 89.0);
        char line[512];
        for (int i = 0; i < kCases; ++i) {
            const double r[4] = {radius(rng), radius(rng), radius(rng), radius(rng)};
            const double fn = force(rng), a = angle(rng);
            std::snprintf(line, sizeof line,
                          R"({"R1x":%.17g,"R1y":%.17g,"R2x":%.17g,"R2y":%.17g,"E1":210e9,"E2":210e9,"nu1":0.3,)"
                          R"("nu2":0.3,"Fn":%.17g,"angle":%.17g})",
                          r[0], r[1], r[2], r[3], fn, a);
            j << line << '\n';
            std::snprintf(line, sizeof line, "%.17g,%.17g,%.17g,%.17g,210e9,210e9,0.3,0.3,%.17g,%.17g", r[0], r[1],
                          r[2], r[3], fn, a);
            c << line << '\n';
        }
    }
    ~Inputs() {
        std::remove(json.c_str());
        std::remove(csv.c_str());
        rmdir(folder.c_str());
    }
};

const Inputs& inputs() {
    static const Inputs made;
    return made;
}

// Processor time of the ended child processes so far, s.
double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the tool on the file, its output to /dev/null; false when it did not end with 0.
bool runCli(const std::string& input, const char* format, const std::string& jobs) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string program = CALVORO_CLI, formatOption = "--format", jobsOption = "--jobs", formatText = format,
                jobsText = jobs;
    char* argv[] = {program.data(),    formatOption.data(), formatText.data(),
                    jobsOption.data(), jobsText.data(),     nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Arguments: 0 JSON Lines, 1 CSV; the number of jobs.
void BM_CliCasesPerSecond(benchmark::State& state) {
    const bool csv = state.range(0) == 1;
    const std::string jobs = std::to_string(state.range(1));
    const std::string& file = csv ? inputs().csv : inputs().json;
    const double cpuBefore = childrenCpuSeconds();
    for (auto _ : state) {
        if (!runCli(file, csv ? "csv" : "json", jobs)) {
            state.SkipWithError("calvoro-cli failed");
            break;
        }
    }
    const double cases = static_cast<double>(state.iterations()) * kCases;
    state.SetItemsProcessed(static_cast<std::int64_t>(cases));
    state.counters["cpu_us_per_case"] = (childrenCpuSeconds() - cpuBefore) / cases * 1e6;
    state.SetLabel(std::string(csv ? "CSV" : "JSON") + ", --jobs " + jobs);
}
BENCHMARK(BM_CliCasesPerSecond)
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->ArgNames({"csv", "jobs"})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
