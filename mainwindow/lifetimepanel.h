#pragma once
// The lifetime panel of the main window: the lubrication regime and the number of load cycles of
// each body, from which the minimum hardness follows. A view: it shows the lists it is given and
// reports what the user chooses; the window decides what a choice does.
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QWidget;

namespace calvoro {

class LifetimePanel : public QObject {
    Q_OBJECT
public:
    explicit LifetimePanel(QObject* parent);

    // Lays the panel's controls out in `frame` (prmHardness, whose title the window keeps).
    void build(QWidget* frame);

    // The regime chosen: 0 none, 1 to 3 boundary, mixed, full film.
    int regime() const;
    // Fills the regime list with `names` and selects `regime`, without reporting it.
    void fillRegimes(const QStringList& names, int regime);
    // Shows a regime without reporting it (one within the list).
    void showRegime(int regime);
    // Chooses a regime as the user does: regimeChosen follows when it changes.
    void chooseRegime(int regime);

    // A body's load-cycle list: the position chosen, its text, the position of a text (-1 when
    // absent) and the number of entries.
    int loadCycles(int body) const;
    QString loadCyclesText(int body) const;
    int findLoadCycles(int body, const QString& text) const;
    int loadCycleCount(int body) const;
    // Fills both lists with `entries` ("0" first), without reporting it.
    void fillLoadCycleLists(const QStringList& entries);
    // Selects a position of a body's list without reporting it; the caller runs the handler.
    void selectLoadCyclesQuietly(int body, int index);

signals:
    void regimeChosen(int regime);
    void loadCyclesChosen(int body);

private:
    QComboBox* list(int body) const;

    QComboBox *cboLubrication = nullptr, *cboLoadCycles1 = nullptr, *cboLoadCycles2 = nullptr;
};

} // namespace calvoro
