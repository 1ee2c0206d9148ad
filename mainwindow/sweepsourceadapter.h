#pragma once
// The main window's calculation session as the sweep window's source: its inputs and options
// as run inputs, its unit system and language, the description of its inputs, its folders and
// the sweep it keeps. The main window tells it when the calculation may have changed; the
// sweep window's answers (export folder, picture format) land in the main window.
#include "mainwindow/maincalvoro.h"
#include "sweeps/sweepsource.h"
#include "sweeps/sweepwindow.h"

#include <QPointer>

namespace calvoro {

class Services;

class SweepSourceAdapter final : public SweepSource {
    Q_OBJECT
public:
    // Creates the sweep window as a top-level window of `main`.
    SweepSourceAdapter(Services& services, MainCalvoro& main);
    // Takes the sweep window with it, while the main window is whole.
    ~SweepSourceAdapter() override;

    SweepWindow* window() const { return m_window; }

    // SweepSource
    RunInputs runInputs() const override;
    bool unitsSI() const override { return m_main.session().unitsSI(); }
    QStringList languageLines() const override { return m_main.session().languageLines(); }
    ExportDescription exportDescription() const override;
    QString dataFolder() const override { return m_main.graphExportFolder(); }
    QString helpFilePath() const override { return m_main.helpFilePath(); }
    QString pictureFormat() const override { return m_main.graphPictureFormat(); }
    std::optional<SweepSettings> sweepSettings() const override { return m_main.session().sweep(); }
    void setSweepSettings(const SweepSettings& settings) override;

    // What the main window tells.
    void mainWindowChanged() { emit calculationChanged(); }
    void sweepReplaced() { emit sweepSettingsReplaced(); }

private:
    MainCalvoro& m_main;
    QPointer<SweepWindow> m_window;
};

} // namespace calvoro
