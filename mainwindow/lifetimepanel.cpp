/*
 * Builds a grid with one lubrication combo box and two load-cycle combo boxes, one per body, and
 * turns their index changes into regimeChosen and loadCyclesChosen signals. build must run first,
 * because every other method dereferences the combo pointers it sets. The fill and quiet-select
 * methods block the combos' signals, so changes the window makes are not reported back.
 * chooseRegime does not block them, so it reports a change just as a user pick would.
 */
#include "mainwindow/lifetimepanel.h"

#include "mainwindow/widgetmaking.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace calvoro {

using namespace widgetmaking;

LifetimePanel::LifetimePanel(QObject* parent) : QObject(parent) {}

void LifetimePanel::build(QWidget* frame) {
    QGridLayout* g = grid(frame);
    cboLubrication = makeCombo(frame, "cboLubrication");
    QLabel* lblLoadCycles = makeLabel(frame, "lblLoadCycles", QStringLiteral("Nr. of load cycles"));
    QLabel* lblLoadCyclesBody1 = makeLabel(frame, "lblLoadCyclesBody1", QStringLiteral("Body 1"));
    QLabel* lblLoadCyclesBody2 = makeLabel(frame, "lblLoadCyclesBody2", QStringLiteral("Body 2"));
    cboLoadCycles1 = makeCombo(frame, "cboLoadCycles1");
    cboLoadCycles2 = makeCombo(frame, "cboLoadCycles2");
    for (QComboBox* c : {cboLoadCycles1, cboLoadCycles2}) {
        // With this policy each load-cycle list stays about five characters wide, whatever the
        // length of its entries.
        c->setMinimumContentsLength(5);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    g->addWidget(cboLubrication, 0, 0, 1, 4);
    g->addWidget(lblLoadCycles, 1, 0, 1, 4);
    g->addWidget(lblLoadCyclesBody1, 2, 0);
    g->addWidget(cboLoadCycles1, 2, 1);
    g->addWidget(lblLoadCyclesBody2, 2, 2);
    g->addWidget(cboLoadCycles2, 2, 3);
    // Empty column 4 takes all spare width, so columns 0 to 3 keep their natural size and stay to
    // the left.
    g->setColumnStretch(4, 1);

    connect(cboLubrication, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int regime) { emit regimeChosen(regime); });
    // Unlike regimeChosen, these drop the index and send only the body number; receivers read the
    // position through loadCycles.
    connect(cboLoadCycles1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { emit loadCyclesChosen(1); });
    connect(cboLoadCycles2, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { emit loadCyclesChosen(2); });
}

QComboBox* LifetimePanel::list(int body) const {
    // Any body other than 1, such as 0 or 3, gets the second list.
    return body == 1 ? cboLoadCycles1 : cboLoadCycles2;
}

int LifetimePanel::regime() const {
    return cboLubrication->currentIndex();
}

void LifetimePanel::fillRegimes(const QStringList& names, int regime) {
    // The blocker also hides the index changes that clearing and then filling the list cause.
    const QSignalBlocker quiet(cboLubrication);
    cboLubrication->clear();
    cboLubrication->addItems(names);
    cboLubrication->setCurrentIndex(regime);
}

void LifetimePanel::showRegime(int regime) {
    // With three names, showRegime(3) returns without touching the list.
    if (regime == cboLubrication->currentIndex() || regime >= cboLubrication->count())
        return;
    const QSignalBlocker quiet(cboLubrication);
    cboLubrication->setCurrentIndex(regime);
}

void LifetimePanel::chooseRegime(int regime) {
    // An actual change emits regimeChosen through the connection made in build.
    if (regime < cboLubrication->count())
        cboLubrication->setCurrentIndex(regime);
}

int LifetimePanel::loadCycles(int body) const {
    return list(body)->currentIndex();
}

QString LifetimePanel::loadCyclesText(int body) const {
    return list(body)->currentText();
}

int LifetimePanel::findLoadCycles(int body, const QString& text) const {
    return list(body)->findText(text);
}

int LifetimePanel::loadCycleCount(int body) const {
    return list(body)->count();
}

void LifetimePanel::fillLoadCycleLists(const QStringList& entries) {
    for (QComboBox* c : {cboLoadCycles1, cboLoadCycles2}) {
        // Each blocker lasts one loop pass, so both lists fill silently with identical entries.
        const QSignalBlocker quiet(c);
        c->clear();
        c->addItems(entries);
    }
}

void LifetimePanel::selectLoadCyclesQuietly(int body, int index) {
    const QSignalBlocker quiet(list(body));
    list(body)->setCurrentIndex(index);
}

} // namespace calvoro
