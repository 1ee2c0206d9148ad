// Result number texts on labels.
#include "mainwindow/showresults.h"

#include "mainwindow/widgetmaking.h"

#include <QLabel>

namespace calvoro {

QString ShowResults(bool bSI, double siValue, DisplayQuantity q, QLabel* unitLabel, QString* outText) {
    const ShownValue shown = formatResult(bSI, siValue, q);
    // The unit goes to unitLabel when given, otherwise after a blank into outText; with both null
    // it is dropped and only the number is returned.
    if (unitLabel)
        widgetmaking::setKeptSizeText(unitLabel, shown.unit);
    else if (outText)
        *outText = QStringLiteral(" ") + shown.unit;
    return shown.number;
}

} // namespace calvoro
