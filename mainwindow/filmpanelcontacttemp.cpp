// The film panel's frame of the contact temperature: the sliding contact's friction, the bodies'
// bulk temperature and thermal properties, the limit, and Blok's flash temperature with the
// largest contact temperature.
#include "mainwindow/filmpanel.h"

#include "mainwindow/filmvalues.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/validity.h"
#include "mainwindow/widgetmaking.h"
#include "run/filmlanguagelines.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace calvoro {

using namespace widgetmaking;

namespace {

// The text shown instead of the Peclet numbers, the flash temperature and the contact temperature
// when no flash temperature was computed.
const QString kNone = QStringLiteral(" - ");

} // namespace

// Places the contact temperature's boxes in their own frame, in a grid: captions in column 0, a
// row's first and second boxes in columns 1 and 2, the unit in column 3.
void FilmPanel::buildContactTemperature(QVBoxLayout* outer) {
    prmContactTemp =
        new PanelFrame(QStringLiteral("prmContactTemp"), 17, QStringLiteral("Contact temperature"), false, this);
    QGridLayout* t = grid(prmContactTemp, 6, 2);
    // The boxes' edit, caption and unit already exist and are only reparented into this frame.
    // Only a row's first box places its caption. Example: Conductivity1 at row 2 goes to cells
    // (2,0), (2,1) and (2,3); Conductivity2 goes to (2,2), with its unit at (2,3) too.
    auto tempBox = [&](Box b, int r, int column) {
        BoxInfo& info = m_boxes[b];
        info.edit->setParent(prmContactTemp);
        info.caption->setParent(prmContactTemp);
        info.unit->setParent(prmContactTemp);
        if (column == 0)
            t->addWidget(info.caption, r, 0);
        t->addWidget(info.edit, r, 1 + column);
        t->addWidget(info.unit, r, 3);
    };
    // Friction is alone on row 0; rows 1 to 4 each hold a pair of boxes.
    tempBox(Friction, 0, 0);
    tempBox(BulkTemperature, 1, 0);
    tempBox(TemperatureLimit, 1, 1);
    tempBox(Conductivity1, 2, 0);
    tempBox(Conductivity2, 2, 1);
    tempBox(Density1, 3, 0);
    tempBox(Density2, 3, 1);
    tempBox(SpecificHeat1, 4, 0);
    tempBox(SpecificHeat2, 4, 1);
    // One caption and unit per row of two boxes: the second one's own stay hidden.
    for (Box b : {TemperatureLimit, Conductivity2, Density2, SpecificHeat2}) {
        m_boxes[b].caption->hide();
        // Both units of a row were put in cell (r, 3), so the second one is taken out of the grid
        // and not just hidden.
        t->removeWidget(m_boxes[b].unit);
        m_boxes[b].unit->hide();
    }
    // The results start below the box rows 0 to 4: the flash temperature goes on row 5, the
    // contact temperature on row 6 and the message on row 7.
    int trow = 5;
    auto tempValue = [&](QLabel*& caption, const char* captionName, QLabel*& value, const char* valueName,
                         QLabel** unit, const char* unitName) {
        caption = makeLabel(prmContactTemp, captionName);
        value = makeValue(prmContactTemp, valueName);
        t->addWidget(caption, trow, 0);
        // The value spans both box columns, right-aligned under the edits.
        t->addWidget(value, trow, 1, 1, 2, Qt::AlignRight);
        if (unit) {
            *unit = makeLabel(prmContactTemp, unitName);
            t->addWidget(*unit, trow, 3);
        }
        ++trow;
    };
    // The Peclet numbers are the flash temperature's tooltip: the column has no room for a row.
    lblPecletCaption = makeLabel(prmContactTemp, "lblPecletCaption");
    lblPeclet = makeValue(prmContactTemp, "lblPeclet");
    // The Peclet labels are never placed in the grid, but paintContactTemperature still gives
    // lblPeclet its value and colour.
    lblPecletCaption->hide();
    lblPeclet->hide();
    tempValue(lblFlashCaption, "lblFlashCaption", lblFlash, "lblFlash", &lblFlashUnit, "lblFlashUnit");
    tempValue(lblContactTempCaption, "lblContactTempCaption", lblContactTemp, "lblContactTemp", &lblContactTempUnit,
              "lblContactTempUnit");
    lblContactTempMessage = makeLabel(prmContactTemp, "lblContactTempMessage");
    lblContactTempMessage->setWordWrap(true);
    QPalette pal = lblContactTempMessage->palette();
    // The message is drawn in dark red through the palette's text colour.
    pal.setColor(QPalette::WindowText, QColor(170, 0, 0));
    lblContactTempMessage->setPalette(pal);
    t->addWidget(lblContactTempMessage, trow, 0, 1, 4);
    // Column 4 takes the spare width, so columns 0 to 3 keep their natural size.
    t->setColumnStretch(4, 1);
    outer->addWidget(prmContactTemp);
}

void FilmPanel::paintContactTemperature() {
    // Each unit caption comes from its box's quantity in the current unit system.
    for (Box b : {Friction, BulkTemperature, TemperatureLimit, Conductivity1, Density1, SpecificHeat1})
        m_boxes[b].unit->setText(filmUnitCaption(m_boxes[b].quantity, m_si));
    // Two boxes on a row show the unit after the second.
    for (Box b : {TemperatureLimit, Conductivity2, Density2, SpecificHeat2})
        m_boxes[b].unit->setText(filmUnitCaption(m_boxes[b].quantity, m_si));
    const FilmResults& f = m_results.film;
    lblFlashUnit->setText(filmUnitCaption(FilmQuantity::TemperatureRise, m_si));
    lblContactTempUnit->setText(filmUnitCaption(FilmQuantity::Temperature, m_si));
    QString message;
    // Values are shown only when both the film and the flash temperature were computed; otherwise
    // each shows kNone.
    if (f.computed && f.flashComputed) {
        // A Peclet number out of range colours the Peclet numbers, the flash temperature and the
        // contact temperature as invalid.
        const QColor flashColour = f.flashInRange ? validResultColour() : invalidColour();
        setValue(lblPeclet, filmNumberText(f.peclet1, 3) + QStringLiteral(", ") + filmNumberText(f.peclet2, 3),
                 flashColour);
        const QString peclet = line(kFilmPecletLine) + QStringLiteral(": ") + filmNumberText(f.peclet1, 3) +
                               QStringLiteral(", ") + filmNumberText(f.peclet2, 3);
        // The flash temperature is converted as a temperature rise, a difference, not as an
        // absolute temperature.
        setValue(lblFlash, filmNumberText(filmValueFromSI(FilmQuantity::TemperatureRise, f.flashTemperature, m_si), 4),
                 flashColour, peclet);
        const double shown = filmValueFromSI(FilmQuantity::Temperature, f.contactTemperature, m_si);
        // A negative shown temperature is written as a minus before its formatted magnitude: -12.5
        // gives "-" followed by the text of 12.5.
        const QString text = shown < 0 ? QStringLiteral("-") + filmNumberText(-shown, 4) : filmNumberText(shown, 4);
        setValue(lblContactTemp, text, f.aboveLimit || !f.flashInRange ? invalidColour() : validResultColour());
        if (f.aboveLimit)
            message = line(kFilmAboveLimitLine);
        if (!f.flashInRange)
            message += (message.isEmpty() ? QString() : QStringLiteral("\n")) + line(kFilmPecletRangeLine);
    } else {
        for (QLabel* l : {lblPeclet, lblFlash, lblContactTemp})
            setValue(l, kNone, validResultColour());
    }
    lblContactTempMessage->setText(message);
    // An empty message hides its label, so no blank row stays in the frame.
    lblContactTempMessage->setVisible(!message.isEmpty());
}

} // namespace calvoro
