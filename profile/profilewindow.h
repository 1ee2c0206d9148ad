#pragma once
// The profile window (frmProfile): the main window's bodies, materials and force as real bodies,
// with an axial profile, length and height map per body and a tilt; the pressure map, the pressure
// along the axis beside the Hertz line contact, the stress below the surface in the sections
// through the pressure maximum, the drop of the profiles and a results table. Every change is
// solved on a worker thread, a coarse grid first and then the chosen resolution, the latest input
// winning; the main window never waits. Its settings are the session's profile, kept in the case.
#include "graphs/graphexport.h"
#include "profile/profilefigures.h"
#include "profile/profilerunner.h"
#include "run/profilesettings.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QPrinter;

namespace calvoro {

class CalculationSession;
class FigureView;
class Services;

// What the window needs of the program around it.
struct ProfileWindowHost {
    std::function<ExportDescription()> description; // the inputs as typed, for captions and exports
    std::function<QString()> dataFolder;            // the export folder used last
    std::function<void(const QString&)> setDataFolder;
    std::function<QString()> pictureFormat; // "PNG", "SVG" or "PDF"
    std::function<void(const QString&)> setPictureFormat;
    std::function<QString()> helpFilePath;
    std::function<void()> profileChanged; // the case's profile was changed here
};

class ProfileWindow : public QWidget {
    Q_OBJECT
public:
    ProfileWindow(CalculationSession& session, Services& services, ProfileWindowHost host, QWidget* parent = nullptr);
    ~ProfileWindow() override;

    // Shows the window and answers the calculation as it stands.
    void showProfile();
    // The main window's calculation may have changed (an input, an option, the units, the
    // language): the window follows when it is open.
    void calculationChanged();
    // A case was opened: its profile (or the proposal for its contact kind) is shown.
    void profileReplaced();

    // The settings shown: the session's profile, or the proposal for the contact kind until the
    // user changes one.
    ProfileSettings settings() const;
    // The solver's inputs of the window's last request (none while an input is wrong).
    const std::optional<ProfiledRunInputs>& requestedInputs() const { return m_requested; }
    // The answer shown and whether it is the coarse one.
    std::shared_ptr<const ProfiledRunResults> answer() const { return m_answer; }
    bool answerCoarse() const { return m_answerCoarse; }
    // The solver's wall time of the answer shown, s.
    double answerSeconds() const { return m_answerSeconds; }
    ProfileRunner& runner() { return *m_runner; }
    // The status line: progress, messages and faults.
    QString statusText() const;

    // Reads a measured profile or a height map for a body (1, 2); false, with the message in the
    // status line, when it is refused.
    bool openProfileFile(int body, const QString& path);
    bool openHeightMapFile(int body, const QString& path);
    // Writes the CSV of the answer; false with the reason.
    bool exportCsv(const QString& path, QString& error);
    bool savePicture(const QString& path);
    // The picture kept, copied and printed: the four figures and the caption.
    void paintPicture(QPainter& p, QSizeF size, bool vector) const;
    QSize pictureSize() const;
    // A test's answer to the save dialogs: (folder, file name, filters, selected filter) -> path.
    using PathChooser = std::function<QString(const QString&, const QString&, const QString&, QString&)>;
    void setPathChooser(PathChooser chooser) { m_choosePath = std::move(chooser); }

signals:
    // An answer was painted (coarse or of the chosen resolution).
    void answerShown(bool coarse);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct BodyControls {
        QComboBox* kind = nullptr;
        QLineEdit *length = nullptr, *corner = nullptr, *chamfer = nullptr, *crown = nullptr, *straight = nullptr,
                  *designForce = nullptr, *johnsGohar = nullptr, *mapDx = nullptr, *mapDy = nullptr;
        QLabel *lengthLabel = nullptr, *cornerLabel = nullptr, *chamferLabel = nullptr, *crownLabel = nullptr,
               *straightLabel = nullptr, *designForceLabel = nullptr, *johnsGoharLabel = nullptr, *mapLabel = nullptr,
               *fileLabel = nullptr, *title = nullptr;
        std::array<QLabel*, 7> units{};
        QPushButton *openProfile = nullptr, *heightMap = nullptr, *removeMap = nullptr;
    };

    void buildControls();
    QWidget* buildBody(int body);
    void connectControls();
    void setTexts();
    // Shows the settings in the controls in the current unit system, quietly.
    void showSettings();
    // Shows the boxes the kind of each body uses.
    void showKindBoxes();
    // An edit of a control: the settings it gives become the session's profile.
    void edited();
    // The settings of the controls; false (with the message shown) when a box holds no number.
    bool readControls(ProfileSettings& out);
    void storeSettings(const ProfileSettings& s);
    void presetChosen(int index);
    // The calculation as it stands to the worker, unless it is the one requested last.
    void recalculate();
    void answered(int request, bool coarse, std::shared_ptr<const ProfiledRunResults> results, double seconds);
    void showAnswer();
    void showResultsTable();
    void showStatus(const std::function<QString()>& text, bool fault);
    void mapClicked(QPointF pixel, QSizeF size);
    ProfileFigureTexts figureTexts(bool forPicture) const;
    QString L(int n) const;
    QString caseLine() const;
    QString fileName() const;
    void savePictureClicked();
    void copyPicture();
    void printClicked();
    void exportClicked();
    void openProfileClicked(int body);
    void openHeightMapClicked(int body);
    QString chooseOpenPath(const QString& title);

    CalculationSession& m_session;
    Services& m_services;
    ProfileWindowHost m_host;
    ProfileRunner* m_runner = nullptr;
    PathChooser m_choosePath;

    QComboBox *cboPreset = nullptr, *cboResolution = nullptr, *cboStress = nullptr, *cboBody = nullptr;
    QLineEdit* txtTilt = nullptr;
    QLabel *lblPreset = nullptr, *lblTilt = nullptr, *lblTiltUnit = nullptr, *lblResolution = nullptr,
           *lblStress = nullptr, *lblBody = nullptr, *lblStatus = nullptr, *lblReadOut = nullptr;
    std::array<BodyControls, 2> m_body;
    FigureView *picDrop = nullptr, *picPressureMap = nullptr, *picAxial = nullptr, *picSectionAlong = nullptr,
               *picSectionAcross = nullptr;
    QTableWidget* tblResults = nullptr;
    QProgressBar* prgProfile = nullptr;
    QPushButton *cmdCancel = nullptr, *cmdSavePicture = nullptr, *cmdCopyPicture = nullptr, *cmdPrint = nullptr,
                *cmdExportCsv = nullptr, *cmdHelp = nullptr, *cmdCopyResults = nullptr;

    // The settings while the session has none: the proposal for the contact kind.
    bool m_filling = false;
    bool m_si = true;
    int m_language = -1;
    std::optional<ProfiledRunInputs> m_requested;
    int m_request = 0;
    std::shared_ptr<const ProfiledRunResults> m_answer;
    bool m_answerCoarse = false;
    double m_answerSeconds = 0;
    ProfileFigures m_figures;
    QString m_status;
    std::function<QString()> m_statusText;
    bool m_statusFault = false;
    // The spacing (dx, dy) of a height map each body opens next, m.
    std::array<std::pair<double, double>, 2> m_spacing{{{10e-6, 10e-6}, {10e-6, 10e-6}}};
};

} // namespace calvoro
