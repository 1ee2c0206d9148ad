#pragma once
// The main window as the graph window's source: its inputs, results, engines, flags, unit
// system and texts, read as they stand. It also plugs the graph window into the main
// window: the main window's calls on GraphWindowHook become the source's signals, and what
// the graph window gives back (open or closed, resolution, export folder) lands in the
// main window.
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "mainwindow/maincalvoro.h"

#include <QPointer>

namespace calvoro {

class Services;

class GraphSourceAdapter final : public GraphSource, public GraphWindowHook {
    Q_OBJECT
public:
    // Creates the graph window as a top-level window of `main`.
    GraphSourceAdapter(Services& services, MainCalvoro& main);
    // Takes the graph window with it, so that it goes while the main window is whole.
    ~GraphSourceAdapter() override;

    GraphWindow* window() const { return m_window; }

    // GraphSource
    const CalculationInputs& inputs() const override { return m_main.in; }
    const CalculationResults& results() const override { return m_main.res; }
    const PointContactState& pointContactState() const override { return m_main.pointEngine.state(); }
    const LineContactEngine& lineContactEngine() const override { return m_main.lineEngine; }
    const EngineHost& engineHost() const override { return m_main.pointEngine.host; }
    bool lineContact() const override { return m_main.bLineContact; }
    bool circular() const override { return m_main.bCircular; }
    bool largerAxisAlongX() const override { return m_main.bAdirX; }
    bool tangentialLoad() const override;
    bool body2Flat() const override;
    bool resultsValid() const override;
    bool unitsSI() const override { return m_main.bSI; }
    QString text(int line) const override { return m_main.line(line); }
    ValueText formatValue(double value, const QString& unitKey) const override;
    ExportDescription exportDescription() const override;
    QString dataFolder() const override { return m_main.sDataFolder; }
    QString helpFilePath() const override { return m_main.HTMLHelpFilePath; }
    QString pictureFormat() const override { return m_main.sGraphPictureFormat; }

    // GraphWindowHook
    void clearGraph() override { emit resultsCleared(); }
    void resetBeforeCalculation() override { emit calculationStarting(); }
    void refreshAfterPoint() override { emit resultsChanged(); }
    void refreshAfterLine() override { emit resultsChanged(); }
    void showGraphs() override;
    void setLanguage() override { emit languageChanged(); }
    void closeGraphs() override;

private:
    MainCalvoro& m_main;
    QPointer<GraphWindow> m_window;
};

} // namespace calvoro
