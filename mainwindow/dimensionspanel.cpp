/*
 * Builds the dimensions panel into its frame, binds the contact-kind radios and the three
 * "Infinite" boxes to the session, and keeps the shown boxes in step with the session's options.
 * build creates every widget, then connects the controls' writes to the session before the
 * window-facing signals, so a listener of contactKindChosen or infiniteToggled reads options that
 * are already updated. layOut alone decides which boxes show and in which grid cell each
 * "Infinite" box stands; it runs once from build and again on every change of the kind or an
 * Infinite option, whatever made the change. box and infiniteBox map input fields to their
 * widgets.
 */
#include "mainwindow/dimensionspanel.h"

#include "mainwindow/panelframe.h"
#include "mainwindow/widgetmaking.h"
#include "session/units.h"

#include <QHBoxLayout>

namespace calvoro {

using namespace widgetmaking;

// Only stores the session; every widget pointer stays null until build runs, so build must come
// before layOut or any call that touches a control.
DimensionsPanel::DimensionsPanel(CalculationSession& session, QObject* parent) : QObject(parent), m_session(session) {}

void DimensionsPanel::build(QWidget* frame, const PanelMaker& makePanel) {
    auto* puntBox = column(frame, 4);
    auto* kindRow = new QHBoxLayout;
    optSpherical = makeRadio(frame, QStringLiteral("optSpherical"), QStringLiteral("Circular/elliptical contact"));
    optLine = makeRadio(frame, QStringLiteral("optLine"), QStringLiteral("Line contact"));
    kindRow->addWidget(optSpherical);
    kindRow->addWidget(optLine);
    kindRow->addStretch(1);
    puntBox->addLayout(kindRow);
    auto* bodyRow = new QHBoxLayout;
    prmBody1 = makePanel("prmBody1", 11, QStringLiteral("Body 1"), true, frame);
    prmBody2 = makePanel("prmBody2", 12, QStringLiteral("Body 2"), true, frame);
    bodyRow->addWidget(prmBody1);
    bodyRow->addWidget(prmBody2);
    puntBox->addLayout(bodyRow);
    // Body b: rows R<b>x and R<b>y with their "Infinite" boxes, roughness, and the datum
    // D<b> of a line contact.
    for (int body = 1; body <= 2; ++body) {
        // Each pass fills one body's grid: rows 0 and 1 hold the x and y radius (caption, box and
        // unit in columns 0 to 2), row 2 the roughness, row 3 the datum D; column 3 holds the
        // "Infinite" boxes and column 4 takes the stretch.
        PanelFrame* p = body == 1 ? prmBody1 : prmBody2;
        QGridLayout* g = grid(p);
        const QString b = QString::number(body);
        // Pointers to the members let one loop fill either body's labels and boxes: for body 2,
        // row 0 writes lblR21 and txtR21.
        std::array<QLabel*, 2>* captionUnit[2] = {body == 1 ? &lblR11 : &lblR21, body == 1 ? &lblR12 : &lblR22};
        QLineEdit** radius[2] = {body == 1 ? &txtR11 : &txtR21, body == 1 ? &txtR12 : &txtR22};
        for (int row = 0; row < 2; ++row) {
            // For example, body 2, row 1 gives name "22": labels "lblR22_0" and "lblR22_1", box
            // "txtR22", caption "Radius 2y".
            const QString name = b + QLatin1Char(row == 0 ? '1' : '2');
            std::array<QLabel*, 2>& lbl = *captionUnit[row];
            lbl[0] = makeLabel(p, qPrintable(QStringLiteral("lblR%1_0").arg(name)),
                               QStringLiteral("Radius ") + b + QLatin1Char(row == 0 ? 'x' : 'y'));
            lbl[1] = makeLabel(p, qPrintable(QStringLiteral("lblR%1_1").arg(name)), QStringLiteral("mm"));
            *radius[row] = makeEdit(p, qPrintable(QStringLiteral("txtR") + name));
            g->addWidget(lbl[0], row, 0);
            g->addWidget(*radius[row], row, 1);
            g->addWidget(lbl[1], row, 2);
        }
        // R1x has no "Infinite" box.
        if (body == 1) {
            // chkInf12 goes to row 1 (R1y); body 2's boxes go to rows 0 (R2x) and 1 (R2y). These
            // are only the starting cells: layOut moves each box between columns 1 and 3.
            chkInf12 = makeCheck(p, "chkInf12", QStringLiteral("Infinite"));
            g->addWidget(chkInf12, 1, 3);
        } else {
            chkInf21 = makeCheck(p, "chkInf21", QStringLiteral("Infinite"));
            chkInf22 = makeCheck(p, "chkInf22", QStringLiteral("Infinite"));
            g->addWidget(chkInf21, 0, 3);
            g->addWidget(chkInf22, 1, 3);
        }
        QLabel* ra = makeLabel(p, qPrintable(QStringLiteral("lblRa") + b), QStringLiteral("Roughness"));
        QLineEdit*& raBox = body == 1 ? txtRa1 : txtRa2;
        QLabel*& raUnit = body == 1 ? lblRa1Unit : lblRa2Unit;
        raBox = makeEdit(p, qPrintable(QStringLiteral("txtRa") + b));
        raUnit = makeLabel(p, qPrintable(QStringLiteral("lblRa%1Unit").arg(b)), QStringLiteral("\u00b5m"));
        g->addWidget(ra, 2, 0);
        g->addWidget(raBox, 2, 1);
        g->addWidget(raUnit, 2, 2);
        // References to the members make the assignment land in this body's own fields.
        QLabel*& d = body == 1 ? lblD1 : lblD2;
        QLineEdit*& dBox = body == 1 ? txtD1 : txtD2;
        d = makeLabel(p, qPrintable(QStringLiteral("lblD") + b), QStringLiteral("D") + b);
        dBox = makeEdit(p, qPrintable(QStringLiteral("txtD") + b));
        // lblLen_mm[1] and [2] are the bodies' datum units; slot 0 is the length row's unit, set
        // further down.
        lblLen_mm[body] = makeLabel(p, qPrintable(QStringLiteral("lblLen_mm_") + b), QStringLiteral("mm"));
        g->addWidget(d, 3, 0);
        g->addWidget(dBox, 3, 1);
        g->addWidget(lblLen_mm[body], 3, 2);
        // The stretch in column 4 keeps columns 0 to 3 at their natural widths.
        g->setColumnStretch(4, 1);
    }
    // The "Infinite" boxes take the place of hidden radius boxes: keep the widest layout's
    // width, so that the window's columns do not shift with the contact type.
    for (PanelFrame* p : {prmBody1, prmBody2})
        p->setMinimumWidth(p->sizeHint().width());
    auto* lenRow = new QHBoxLayout;
    lblLength = makeLabel(frame, "lblLength", QStringLiteral("Length"));
    txtLength = makeEdit(frame, "txtLength");
    lblLen_mm[0] = makeLabel(frame, "lblLen_mm_0", QStringLiteral("mm"));
    lblAngle = makeLabel(frame, "lblAngle", QStringLiteral("Angle"));
    txtAngle = makeEdit(frame, "txtAngle");
    lblAngleUnit = makeLabel(frame, "lblAngleUnit", QStringLiteral("degrees"));
    PicAngle = makeLabel(frame, "PicAngle");
    PicAngle->setFixedSize(64, 40);
    lenRow->addWidget(lblLength);
    lenRow->addWidget(txtLength);
    lenRow->addWidget(lblLen_mm[0]);
    lenRow->addWidget(lblAngle);
    lenRow->addWidget(txtAngle);
    lenRow->addWidget(lblAngleUnit);
    // The stretch pushes the angle sketch to the right end of the row.
    lenRow->addStretch(1);
    lenRow->addWidget(PicAngle);
    puntBox->addLayout(lenRow);

    // Each control hands over its own option the moment it changes; connected before the
    // handlers, so that a handler finds the session up to date.
    CalculationSession& s = m_session;
    for (QRadioButton* b : {optSpherical, optLine})
        connect(b, &QAbstractButton::toggled, this, [this, &s] { s.setLineContact(optLine->isChecked()); });
    // Each lambda keeps its own copy of `radius`, so every box writes only its own option.
    for (InputField radius : {InputField::R12, InputField::R21, InputField::R22})
        connect(infiniteBox(radius), &QAbstractButton::toggled, this,
                [&s, radius](bool on) { s.setInfinite(radius, on); });

    // And the handlers of the window.
    connect(optSpherical, &QAbstractButton::toggled, this, [this](bool on) {
        // Only the radio turning on reports, so one change of kind emits once and not also for the
        // radio that turns off.
        if (on)
            emit contactKindChosen(false);
    });
    connect(optLine, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit contactKindChosen(true);
    });
    // Unlike the kind, this reports both ticking and unticking.
    for (InputField radius : {InputField::R12, InputField::R21, InputField::R22})
        connect(infiniteBox(radius), &QAbstractButton::toggled, this, [this, radius] { emit infiniteToggled(radius); });

    // Sets the unit captions and the first layout now; m_laidOutFor starts at -1, never a real
    // key, so this first layOut always does its work.
    showUnits(m_session.unitsSI());
    layOut();
    connect(&m_session, &CalculationSession::unitsChanged, this, &DimensionsPanel::showUnits);
    // Whatever changed an option, the panel shows the boxes that belong to the options.
    connect(&m_session, &CalculationSession::optionChanged, this, [this](SessionOption o) {
        // Other options move no box, so they leave the layout alone.
        if (o == SessionOption::LineContact || o == SessionOption::Infinite12 || o == SessionOption::Infinite21 ||
            o == SessionOption::Infinite22)
            layOut();
    });
}

// Any field without a box here, such as R11's absent Infinite or the allowed stresses, falls to
// nullptr.
QLineEdit* DimensionsPanel::box(InputField field) const {
    switch (field) {
    case InputField::R11:
        return txtR11;
    case InputField::R12:
        return txtR12;
    case InputField::R21:
        return txtR21;
    case InputField::R22:
        return txtR22;
    case InputField::Ra1:
        return txtRa1;
    case InputField::Ra2:
        return txtRa2;
    case InputField::D1:
        return txtD1;
    case InputField::D2:
        return txtD2;
    case InputField::Length:
        return txtLength;
    case InputField::Angle:
        return txtAngle;
    default:
        return nullptr;
    }
}

// R11 has no "Infinite" box, so it returns nullptr like any other field; build only passes R12,
// R21 and R22, so its connects never get null.
QCheckBox* DimensionsPanel::infiniteBox(InputField radius) const {
    switch (radius) {
    case InputField::R12:
        return chkInf12;
    case InputField::R21:
        return chkInf21;
    case InputField::R22:
        return chkInf22;
    default:
        return nullptr;
    }
}

// setChecked(true) on the radio already checked emits no toggled, so choosing the current kind
// runs no handler and writes nothing to the session.
void DimensionsPanel::chooseLineContact(bool line) {
    (line ? optLine : optSpherical)->setChecked(true);
}

void DimensionsPanel::chooseInfinite(InputField radius, bool on) {
    // The null check makes a field without an "Infinite" box do nothing.
    if (QCheckBox* b = infiniteBox(radius))
        b->setChecked(on);
}

void DimensionsPanel::showOption(SessionOption option) {
    const SessionOptions& o = m_session.options();
    switch (option) {
    case SessionOption::LineContact:
        // Index 1 stands for optLine, 0 for optSpherical; options other than these four are
        // ignored.
        showChoice(std::array<QRadioButton*, 2>{optSpherical, optLine}, o.lineContact ? 1 : 0);
        break;
    case SessionOption::Infinite12:
        showCheck(chkInf12, o.infinite12);
        break;
    case SessionOption::Infinite21:
        showCheck(chkInf21, o.infinite21);
        break;
    case SessionOption::Infinite22:
        showCheck(chkInf22, o.infinite22);
        break;
    default:
        break;
    }
}

namespace {
// Moves a widget to another cell of its grid.
void placeAt(QGridLayout* g, QWidget* w, int row, int col, int colSpan = 1) {
    // Removing first leaves the grid with one item for the widget; colSpan lets a ticked box cover
    // the radius box's and unit's columns.
    g->removeWidget(w);
    g->addWidget(w, row, col, 1, colSpan);
}
} // namespace

void DimensionsPanel::layOut() {
    const SessionOptions& o = m_session.options();
    const bool line = o.lineContact;
    // A line contact has no y radii: both are infinite, whatever the point contact had.
    const bool inf12 = line || o.infinite12, inf21 = o.infinite21, inf22 = line || o.infinite22;
    // One bit per flag gives 16 keys. For example, a line contact with R2x not infinite gives 8 +
    // 4 + 0 + 1 = 13.
    const int key = (line ? 8 : 0) + (inf12 ? 4 : 0) + (inf21 ? 2 : 0) + (inf22 ? 1 : 0);
    if (key == m_laidOutFor)
        return;
    m_laidOutFor = key;

    // The length and both datums show only for a line contact, the angle row and its sketch only
    // for a point contact.
    for (QWidget* w :
         {static_cast<QWidget*>(lblLength), static_cast<QWidget*>(txtLength), static_cast<QWidget*>(lblLen_mm[0]),
          static_cast<QWidget*>(lblD1), static_cast<QWidget*>(txtD1), static_cast<QWidget*>(lblLen_mm[1]),
          static_cast<QWidget*>(lblD2), static_cast<QWidget*>(txtD2), static_cast<QWidget*>(lblLen_mm[2])})
        w->setVisible(line);
    for (QWidget* w : {static_cast<QWidget*>(lblAngle), static_cast<QWidget*>(txtAngle),
                       static_cast<QWidget*>(lblAngleUnit), static_cast<QWidget*>(PicAngle)})
        w->setVisible(!line);
    // The line contact ticks R1y and R2y itself.
    chkInf12->setEnabled(!line);
    chkInf22->setEnabled(!line);

    // An "Infinite" box stands beside the unit of its radius (column 3), or, ticked, in place of
    // the hidden radius box (column 1).
    auto* g1 = static_cast<QGridLayout*>(prmBody1->layout());
    auto* g2 = static_cast<QGridLayout*>(prmBody2->layout());
    // For example, with R2x infinite, txtR21 and its unit hide and chkInf21 spans columns 1 and 2
    // of row 0; unticked, the box and unit return and the check goes back to column 3.
    auto place = [](QGridLayout* g, QCheckBox* c, int row, bool infinite, QLineEdit* box, QLabel* unit) {
        box->setVisible(!infinite);
        unit->setVisible(!infinite);
        if (infinite)
            placeAt(g, c, row, 1, 2);
        else
            placeAt(g, c, row, 3);
    };
    // For a line contact inf12 is true even while chkInf12 itself is unticked, so R1y's box hides
    // whatever the check shows.
    place(g1, chkInf12, 1, inf12, txtR12, lblR12[1]);
    place(g2, chkInf21, 0, inf21, txtR21, lblR21[1]);
    place(g2, chkInf22, 1, inf22, txtR22, lblR22[1]);
}

void DimensionsPanel::showUnits(bool si) {
    // Every length unit follows the session's system: the four radii units (index 1 of each pair)
    // and the three mm labels; the roughness units use their own quantity.
    for (QLabel* l : {lblR11[1], lblR12[1], lblR21[1], lblR22[1], lblLen_mm[0], lblLen_mm[1], lblLen_mm[2]})
        l->setText(unitCaption(Quantity::Length, si));
    lblRa1Unit->setText(unitCaption(Quantity::Roughness, si));
    lblRa2Unit->setText(unitCaption(Quantity::Roughness, si));
}

} // namespace calvoro
