#pragma once
// The sweep window: how the results of the current calculation change over a range of one of
// its inputs. The user chooses the input, its range (from, to, the number of points, linear or
// logarithmic steps) and the results; the points are computed by the one calculation run on
// worker threads, with a progress bar and Cancel, while the main window stays as responsive as
// ever. Any change of the calculation starts the sweep anew: the latest wins, and no point or
// curve of an earlier calculation is ever shown. The curves are drawn by the graph window's
// figure painter, with zoom, pan and a read-out that says why a point has no value; the plot is
// kept as a picture, copied or printed, and its numbers are shown as a table and exported.
// The class is defined in sweepwindow.cpp (the sweep and its points) and
// sweepwindowcontrols.cpp (controls, texts, plot, read-out, pictures and export).
#include "run/sweeps/sweepdata.h"
#include "run/sweeps/sweepjob.h"
#include "sweeps/sweepplot.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTimer;

namespace calvoro {

class Services;
class SweepSource;
class SweepTableModel;

class SweepWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window of `owner` (destroyed with it) on the calculation of `source`.
    SweepWindow(Services& services, SweepSource& source, QWidget* owner);
    ~SweepWindow() override;

    // Shows the window with the calculation's sweep (a proposed one when it has none).
    void showSweep();

    // ---- state, for the owner and the tests ----
    const SweepSettings& settings() const { return m_data.settings; }
    const SweepData& data() const { return m_data; }
    // A sweep is being computed.
    bool running() const { return m_job != nullptr; }
    // Waits until the points of the sweep are computed and shown (the tests, the benchmark).
    void finishSweep();
    // Picture of the plot with its caption (empty size when there is nothing to keep).
    QSize figureSize() const;
    void paintFigure(QPainter& p, QSizeF size) const;
    bool saveFigureAs(const QString& path);
    void copyFigure();
    bool printFigure(QPrinter& printer);
    // Writes the table to `path`; false, with a message, when it cannot.
    bool exportTableTo(const QString& path);
    // The file dialogs; replaceable so that a test can answer them. The folder the dialog opens
    // in, the file name it offers, the filters and the selected filter in, the chosen path out
    // (empty: cancelled).
    using PathChooser = std::function<QString(const QString& folder, const QString& fileName, const QString& filters,
                                              QString& selected)>;
    void setPathChooser(PathChooser chooser) { m_choosePath = std::move(chooser); }
    // The read-out of a point of the plot widget: what the read-out label shows then.
    QString readOutAt(QPointF at);

    // ---- controls (objectName = member name) ----
    QComboBox* cboInput;
    QLabel *lblVary, *lblFrom, *lblTo, *lblPoints, *lblFromUnit, *lblToUnit, *lblResults;
    QLineEdit *txtFrom, *txtTo, *txtPoints;
    QCheckBox *chkLogarithmic, *chkTable;
    QListWidget* lstResults;
    QStackedWidget* stkView;
    SweepPlot* picSweep;
    QTableView* tblSweep;
    QLabel *lblReadOut, *lblStatus;
    QProgressBar* prgSweep;
    QPushButton *cmdCancel, *cmdCalculate;
    QPushButton *cmdSavePicture, *cmdCopyPicture, *cmdPrint, *cmdExport, *cmdHelp, *cmdClose;

signals:
    // The folder of a picture or table saved, and the picture format used.
    void exportFolderChanged(const QString& folder);
    void pictureFormatChanged(const QString& format);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The name the save dialogs offer, without extension.
    QString fileName() const;
    // sweepwindow.cpp
    // Starts the sweep of the settings on the calculation as it stands; the running one stops.
    void restart();
    void stopJob();
    void poll();
    void jobFinished();
    // The calculation may have changed: a new sweep when its inputs did; new texts and units.
    void calculationChanged();
    void adoptSettings(const SweepSettings& settings);
    void storeSettings(const SweepSettings& settings);
    void cancelClicked();
    void inputChosen();
    void rangeEdited();
    void resultToggled(QListWidgetItem* item);
    // The proposed sweep of a calculation without one.
    SweepSettings proposedSettings(const RunInputs& base) const;
    // Why the sweep cannot run (empty when it can).
    QString problemText() const;

    // sweepwindowcontrols.cpp
    void buildControls();
    void connectHandlers();
    void setLanguage();
    // The range boxes, the input and the results as the settings say.
    void showSettings();
    void showRangeTexts();
    void fillResultList();
    void updateResultList();
    void updateStatus();
    void updatePlot();
    void showTable(bool table);
    void plotClicked(QPointF at);
    void savePictureClicked();
    void printClicked();
    void exportClicked();
    QStringList figureCaption() const;
    QString L(int line) const;

    Services& m_services;
    SweepSource& m_source;
    QWidget* m_owner;
    SweepData m_data;
    std::unique_ptr<SweepJob> m_job;
    // Cancelled jobs whose workers are still finishing their point: nothing of theirs is shown.
    std::vector<std::unique_ptr<SweepJob>> m_retired;
    QTimer* m_pollTimer;
    SweepTableModel* m_tableModel;
    QStringList m_lines; // the language table the texts come from
    bool m_si = true;
    bool m_loaded = false;
    bool m_cancelled = false;
    bool m_checkQueued = false;
    bool m_showing = false; // setting controls by code: their handlers do nothing
    bool m_errorLogged = false;
    QString m_message; // a message of the last action (a refused result)
    QString m_fromShown, m_toShown;
    QString m_pictureFormat = QStringLiteral("PNG");
    PathChooser m_choosePath;
};

} // namespace calvoro
