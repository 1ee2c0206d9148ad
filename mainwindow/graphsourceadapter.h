#pragma once
// The main window's calculation session as the graph window's source: its inputs, results,
// engines, options, unit system and texts, read as they stand. It also plugs the graph window into the main
// window: the main window's calls on GraphWindowHook become the source's signals, and what
// the graph window gives back (open or closed, resolution, export folder) lands in the
// main window.
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "mainwindow/maincalvoro.h"

#include <QPointer>

namespace calvoro {

class Services;

// The session's inputs as typed, with their unit captions, for the description lines of an
// export and the caption of a kept picture.
ExportDescription exportDescriptionOf(const CalculationSession& session);

class GraphSourceAdapter final : public GraphSource, public GraphWindowHook {
    Q_OBJECT
public:
    // Creates the graph window as a top-level window of `main`.
    GraphSourceAdapter(Services& services, MainCalvoro& main);
    // Takes the graph window with it, so that it goes while the main window is whole.
    ~GraphSourceAdapter() override;

    GraphWindow* window() const { return m_window; }

    // GraphSource
    const CalculationInputs& inputs() const override { return session().inputs(); }
    const RunResults& results() const override { return session().results(); }
    const PointContactState& pointContactState() const override { return session().pointEngine().state(); }
    const LineContactEngine& lineContactEngine() const override { return session().lineEngine(); }
    const EngineHost& engineHost() const override { return session().engineHost(); }
    const SlipSolution* slipSolution() const override {
        const TangentialLoad& t = session().tangentialLoad(session().options().lineContact);
        return t.computed && session().resultsCurrent() ? &t.solution : nullptr;
    }
    bool lineContact() const override { return session().options().lineContact; }
    bool circular() const override { return session().circular(); }
    bool largerAxisAlongX() const override { return session().largerAxisAlongX(); }
    bool tangentialLoad() const override { return session().options().tangentialLoad; }
    bool body2Flat() const override { return session().options().infinite21; }
    bool resultsValid() const override { return session().resultsCurrent(); }
    bool unitsSI() const override { return session().unitsSI(); }
    QString text(int line) const override { return session().line(line); }
    ValueText formatValue(double siValue, DisplayQuantity q) const override;
    ValueText formatReadOutLength(double metres) const override;
    ExportDescription exportDescription() const override;
    QString dataFolder() const override { return m_main.graphExportFolder(); }
    QString helpFilePath() const override { return m_main.helpFilePath(); }
    QString pictureFormat() const override { return m_main.graphPictureFormat(); }

    // GraphWindowHook
    void clearGraph() override { emit resultsCleared(); }
    void resetBeforeCalculation() override { emit calculationStarting(); }
    void refreshAfterPoint() override { emit resultsChanged(); }
    void refreshAfterLine() override { emit resultsChanged(); }
    void showGraphs() override;
    void setLanguage() override { emit languageChanged(); }
    void closeGraphs() override;

private:
    const CalculationSession& session() const { return m_main.session(); }

    MainCalvoro& m_main;
    QPointer<GraphWindow> m_window;
};

} // namespace calvoro
