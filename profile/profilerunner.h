#pragma once
// The profiled contact solved on a worker thread while the user types: a coarse grid first, then
// the chosen resolution, the latest input winning. A newer request stops the run in progress at
// the solver's next progress call; the answers come back on the thread that owns the runner.
// The solver's FFT plans are kept from run to run.
#include "run/profiledrun.h"

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <memory>
#include <optional>

namespace calvoro {

class ProfileRunner : public QObject {
    Q_OBJECT
public:
    explicit ProfileRunner(QObject* parent = nullptr);
    // Stops the run in progress and waits for it: no answer comes after the runner is gone.
    ~ProfileRunner() override;

    // Starts the answers of `inputs` (a coarse grid first when the chosen resolution is finer).
    // Returns the request's number, which its answers carry.
    int request(const ProfiledRunInputs& inputs);
    // Stops the run in progress; the answers already given stay.
    void cancel();
    // A run is in progress or waits.
    bool busy() const;
    // Processes events until no run is in progress or waits, at most `ms` milliseconds (tests and
    // benchmarks); true when idle.
    bool waitIdle(int ms);
    // The number of the latest request.
    int latest() const { return m_shared->latest.load(); }

signals:
    // An answer: coarse, or of the chosen resolution; `seconds` the solver's wall time.
    void answered(int request, bool coarse, std::shared_ptr<const ProfiledRunResults> results, double seconds);
    // Share done of the chosen resolution's run (0..1).
    void progressed(int request, double fraction);
    // The run of the request was cancelled by cancel(): no answer of the chosen resolution.
    void cancelled(int request);
    // No run is in progress or waiting.
    void idle();

private:
    struct Shared {
        std::atomic<int> latest{0};
        std::atomic<int> stopped{-1}; // the request cancel() stopped
        halfspace::ContactSolver coarseSolver, solver;
    };
    void start();
    void finished();

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    QFutureWatcher<void>* m_watcher = nullptr;
    std::optional<ProfiledRunInputs> m_pending;
    int m_pendingRequest = 0;
    bool m_running = false;
};

} // namespace calvoro
