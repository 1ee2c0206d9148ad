#pragma once
// The main window's panel of the lubricant film and the strength margins: a third column that
// opens and closes with its button (closed, the window is laid out as designed). Its inputs are
// its own (surface speeds, entrainment, lubricant typed or from the lubricant list at a
// temperature, the surfaces' roughness for the film parameter); its results are the run's closed
// forms on the session's results, recalculated on every keystroke and after every calculation of
// the window, in the window's unit system and language.
#include "materials/lubricantlist.h"
#include "run/runresults.h"
#include "session/filmunits.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QFileSystemWatcher;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace calvoro {

class CalculationSession;
class FilmValues;
class PanelFrame;
class Services;

// What a case file or the settings keep of the panel.
struct FilmPanelState {
    bool open = false;
    FilmInputs inputs; // SI values; a grade's data when one is chosen
    QString grade;     // the chosen grade's name; empty: eta0 and alpha typed
};

class FilmPanel : public QWidget {
    Q_OBJECT
public:
    // The panel follows the session (units, language, the allowed stresses, the lubrication
    // regime); `window` is the one it widens when it opens; `listPath` gives the lubricant list's
    // path.
    FilmPanel(CalculationSession& session, Services& services, QWidget& window, std::function<QString()> listPath,
              QWidget* parent);

    // "Use" chooses the suggested regime (1 to 3) as the window's lubrication list does.
    void setRegimeChooser(std::function<void(int regime)> choose) { m_chooseRegime = std::move(choose); }
    // The button that opens and closes the panel (cmdFilm), for the window to place.
    QPushButton* toggleButton() const { return m_toggle; }
    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    // The film inputs as a run takes them; none while the panel is closed.
    std::optional<FilmInputs> filmInputs() const;
    // The film and margins of the session's results as the panel shows them.
    const RunResults& results() const { return m_results; }
    // What draws the panel's changing values, with the colour behind each.
    const FilmValues& values() const { return *m_values; }
    // Recomputes from the session's results and shows them (after every run of the window).
    void refresh();

    // The panel's inputs and results for the report, as it shows them (label, value with its
    // unit); empty while it is closed.
    QList<QPair<QString, QString>> reportRows() const;

    // The settings keys of the panel, after the designed ones; and their reading.
    QVector<QPair<QString, QString>> settingsEntries() const;
    void applySettings(const QStringList& lines);
    // The panel's inputs for a case file, and a case's inputs shown in the panel.
    FilmPanelState state() const;
    void setState(const FilmPanelState& state);

    // Shows the language of the window's language box (the window calls it whenever it sets one).
    void setLanguage();
    // The lubricant list as loaded last.
    const LubricantListLoad& lubricantList() const { return m_list; }
    // Reads the lubricant list again, keeping the chosen grade by its name.
    void reloadLubricantList();

signals:
    // The panel opened or closed (the window's size follows).
    void openChanged(bool open);
    // The user changed an input of the film (a box, the entrainment, the lubricant).
    void filmInputsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Box {
        Speed1,
        Speed2,
        Eta0,
        Alpha,
        Temperature,
        Ra1,
        Ra2,
        // Added after the first seven: the entrainment's angle, the typed oil's thermal data, and
        // the contact temperature's inputs.
        Angle,
        Beta,
        OilConductivity,
        Friction,
        BulkTemperature,
        TemperatureLimit,
        Conductivity1,
        Conductivity2,
        Density1,
        Density2,
        SpecificHeat1,
        SpecificHeat2,
        BoxCount
    };
    struct BoxInfo {
        QLineEdit* edit = nullptr;
        QLabel* caption = nullptr;
        QLabel* unit = nullptr;
        FilmQuantity quantity = FilmQuantity::Speed;
        bool noMinus = true;
        double value = 0; // SI
        QString typed;    // the text as the user typed it, and in which system
        bool typedSI = true;
    };

    void build();
    void buildResults(QGridLayout* g, int row);
    void buildContactTemperature(QVBoxLayout* outer);
    void connectWindow();
    void keepWindowOnScreen();
    void setUnits(bool si);
    void boxEdited(Box b);
    void showValue(Box b, double siValue);
    void showNoLimit();
    // The lubricant box changed: the user's choice, and what any change of it sets.
    void lubricantChosen();
    void updateLubricantControls();
    void fillLubricantBox(const QString& keep);
    // Reads the list again whenever its file (or its folder) changes; once.
    void watchLubricantList();
    void editLubricantList();
    void useSuggestedRegime();
    void compute();
    void paintResults();
    void paintMargins();
    void paintContactTemperature();
    // Shows a value with a blank on both sides, on `colour`; only what changed is set.
    void setValue(QLabel* label, const QString& text, const QColor& colour, const QString& tip = QString());
    // "Suggested:" and a regime (1 to 3) of the window's lubrication list.
    QString suggestionText(int regime) const;
    QString line(int n) const;
    const LubricantGrade* chosenGrade() const;

    CalculationSession& m_session;
    Services& m_services;
    QWidget& m_window;
    std::function<QString()> m_listPath;
    QStringList m_lines;
    bool m_si = true;
    bool m_open = false;
    bool m_filling = false;

    PanelFrame* prmFilm = nullptr;
    QPushButton* m_toggle = nullptr;
    std::array<BoxInfo, BoxCount> m_boxes{};
    QLabel *lblEntrainment = nullptr, *lblLubricant = nullptr, *lblGradeState = nullptr;
    std::array<QRadioButton*, 3> optEntrain{};
    QComboBox* cboLubricant = nullptr;
    std::function<void(int regime)> m_chooseRegime;
    QPushButton* cmdEditLubricants = nullptr;
    QLabel *lblMeanSpeedCaption = nullptr, *lblMeanSpeed = nullptr, *lblMeanSpeedUnit = nullptr;
    QLabel *lblFilmKCaption = nullptr, *lblFilmK = nullptr;
    QLabel *lblSlidingCaption = nullptr, *lblSliding = nullptr, *lblSlidingUnit = nullptr;
    QLabel *lblSlideToRollCaption = nullptr, *lblSlideToRoll = nullptr;
    QLabel *lblFilmFormulaCaption = nullptr, *lblFilmFormula = nullptr;
    QLabel *lblThermalFactorCaption = nullptr, *lblThermalFactor = nullptr;
    QLabel *lblFilmCentralThermalCaption = nullptr, *lblFilmCentralThermal = nullptr,
           *lblFilmCentralThermalUnit = nullptr;
    QLabel *lblFilmMinThermalCaption = nullptr, *lblFilmMinThermal = nullptr, *lblFilmMinThermalUnit = nullptr;
    PanelFrame* prmContactTemp = nullptr;
    QLabel *lblFlashCaption = nullptr, *lblFlash = nullptr, *lblFlashUnit = nullptr;
    QLabel *lblContactTempCaption = nullptr, *lblContactTemp = nullptr, *lblContactTempUnit = nullptr;
    QLabel *lblPecletCaption = nullptr, *lblPeclet = nullptr;
    QLabel* lblContactTempMessage = nullptr;
    QLabel *lblFilmCentralCaption = nullptr, *lblFilmCentral = nullptr, *lblFilmCentralUnit = nullptr;
    QLabel *lblFilmMinCaption = nullptr, *lblFilmMin = nullptr, *lblFilmMinUnit = nullptr;
    QLabel *lblFilmMinDHCaption = nullptr, *lblFilmMinDH = nullptr, *lblFilmMinDHUnit = nullptr;
    QLabel *lblLambdaCaption = nullptr, *lblLambda = nullptr, *lblRegimeSuggested = nullptr;
    QPushButton* cmdUseRegime = nullptr;
    QLabel* lblFilmMessage = nullptr;
    FilmValues* m_values = nullptr;
    PanelFrame* prmMargins = nullptr;
    std::array<QLabel*, 2> lblMarginBody{};
    QLabel *lblSafetyMisesCaption = nullptr, *lblSafetyTrescaCaption = nullptr;
    QLabel *lblForceMisesCaption = nullptr, *lblForceTrescaCaption = nullptr;
    std::array<QLabel*, 2> lblSafetyMises{}, lblSafetyTresca{}, lblForceMises{}, lblForceTresca{};
    std::array<QLabel*, 2> lblForceMisesUnit{}, lblForceTrescaUnit{};

    Entrainment m_entrainment = Entrainment::AlongB;
    LubricantListLoad m_list;
    // The chosen grade at the temperature as its boxes show it; none with typed values.
    std::optional<LubricantState> m_gradeShown;
    QFileSystemWatcher* m_watcher = nullptr;
    RunResults m_results;
};

} // namespace calvoro
