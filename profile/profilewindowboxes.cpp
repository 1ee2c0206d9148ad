// The texts of the profile window's boxes and unit captions.
#include "profile/profilewindowboxes.h"

#include "graphs/figure.h"

#include <QLocale>

namespace calvoro {

QString profileUnitCaption(DisplayQuantity q, bool si) {
    return withMicroSign(QString::fromStdString(displayCaption(q, si)));
}

QString profileBoxText(double si, DisplayQuantity q, bool siUnits) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(displayValue(q, si, siUnits), 'g', 8);
}

} // namespace calvoro
