// Result number texts on labels.
#include "mainwindow/showresults.h"

#include <QLabel>

namespace calvoro {

QString ShowResults(bool bSI, double value, const QString& unitKey, QLabel* unitLabel, QString* outText) {
    const ShownValue shown = formatResult(bSI, value, unitKey);
    if (unitLabel)
        unitLabel->setText(shown.unit);
    else if (outText)
        *outText = QStringLiteral(" ") + shown.unit;
    return shown.number;
}

} // namespace calvoro
