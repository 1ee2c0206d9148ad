#pragma once
// The points of a sweep computed on worker threads: each point is one fresh run of its inputs
// (runCalculation), so the points are independent of each other and of the order the workers
// take them in. A job can be cancelled at any time: the workers stop after the point each is
// computing, and nobody has to wait for them but the job's destructor.
#include "run/calculationrun.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace calvoro {

class SweepJob {
public:
    // Starts the workers on the inputs of the points: `threads` of them (0: one per processor,
    // never more than there are points). With `background` the workers run at a lower priority
    // than the thread that started them, so that a window's own work never waits for a point.
    SweepJob(std::vector<RunInputs> points, RunServices services, unsigned threads = 0, bool background = false);
    // Cancels the job and waits for its workers.
    ~SweepJob();
    SweepJob(const SweepJob&) = delete;
    SweepJob& operator=(const SweepJob&) = delete;

    void cancel();
    bool cancelled() const { return m_cancel.load(); }
    // Every worker has stopped: all points are done, or the job was cancelled.
    bool finished() const { return m_running.load() == 0; }
    void wait();

    std::size_t size() const { return m_points.size(); }
    std::size_t doneCount() const { return m_done.load(); }
    unsigned threadCount() const { return unsigned(m_threads.size()); }

    // The points finished since the last call, with their indexes, moved out of the job.
    std::vector<std::pair<std::size_t, RunResults>> takeFinished();

private:
    void work();

    const std::vector<RunInputs> m_points;
    const RunServices m_services;
    const bool m_background;
    std::atomic<std::size_t> m_next{0};
    std::atomic<std::size_t> m_done{0};
    std::atomic<bool> m_cancel{false};
    std::atomic<unsigned> m_running{0};
    std::mutex m_mutex;
    std::vector<std::pair<std::size_t, RunResults>> m_finished; // guarded by m_mutex
    std::vector<std::thread> m_threads;
};

// Runs every point and returns the results in the order of the points (the report, the tests).
std::vector<RunResults> runSweepPoints(const std::vector<RunInputs>& points, const RunServices& services = {},
                                       unsigned threads = 0);

} // namespace calvoro
