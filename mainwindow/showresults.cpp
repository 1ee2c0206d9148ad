// Result number texts on labels.
#include "mainwindow/showresults.h"

#include "mainwindow/widgetmaking.h"

#include <QLabel>

namespace calvoro {

QString ShowResults(bool bSI, double value, const QString& unitKey, QLabel* unitLabel, QString* outText) {
    const ShownValue shown = formatResult(bSI, value, unitKey);
    if (unitLabel)
        widgetmaking::setKeptSizeText(unitLabel, shown.unit);
    else if (outText)
        *outText = QStringLiteral(" ") + shown.unit;
    return shown.number;
}

} // namespace calvoro
