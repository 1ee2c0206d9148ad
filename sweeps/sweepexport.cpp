// The table of a sweep as text (values in the chosen unit system, the locale's separator).
#include "sweeps/sweepexport.h"

#include "language/languagetable.h"
#include "run/sweeps/sweeplines.h"
#include "sweeps/sweeptexts.h"

namespace calvoro {

std::vector<const SweepResult*> sweepTableResults(const SweepData& d) {
    std::vector<const SweepResult*> out;
    for (const std::string& key : d.settings.results)
        if (const SweepResult* r = findSweepResult(key); r && appliesTo(r->contacts, d.base.contact))
            out.push_back(r);
    return out;
}

QString sweepPointReason(const SweepData& d, std::size_t i, const QStringList& lines) {
    if (i >= d.size())
        return {};
    if (!d.computed[i])
        return languageLine(lines, kSweepPendingLine).trimmed();
    if (!d.results[i].succeeded())
        return QString::fromStdString(d.results[i].message);
    return {};
}

QString sweepTableText(const SweepData& d, const QStringList& lines, bool si, const QLocale& locale) {
    const SweepInput* input = findSweepInput(d.settings.input);
    if (!input)
        return {};
    const std::vector<const SweepResult*> results = sweepTableResults(d);
    // The separator of the fields may stand in no caption or message.
    auto field = [](QString t) { return t.replace(QLatin1Char(';'), QLatin1Char(',')); };
    QStringList header{field(withUnit(sweepCaption(*input, lines), input->unit, si))};
    for (const SweepResult* r : results)
        header << field(withUnit(sweepCaption(*r, lines), r->unit, si));
    header << field(languageLine(lines, kSweepMessageLine).trimmed());
    QStringList out{header.join(QLatin1Char(';'))};
    for (std::size_t i = 0; i < d.size(); ++i) {
        QStringList row{exportNumberText(displayValue(input->unit, d.x[i], si), locale)};
        for (const SweepResult* r : results) {
            const SweepValue v = d.valueAt(*r, i);
            row << (v.ok ? exportNumberText(displayValue(r->unit, v.value, si), locale) : QString());
        }
        row << field(sweepPointReason(d, i, lines));
        out << row.join(QLatin1Char(';'));
    }
    return out.join(QStringLiteral("\r\n"));
}

bool writeSweepTable(const QString& path, const SweepData& d, const ExportDescription& description,
                     const QStringList& lines, bool si, const QLocale& locale, QString& error) {
    // After the description of the case, the film computed at the points (its lubricant, speeds
    // and roughness are no part of that description).
    QString text = sweepTableText(d, lines, si, locale);
    if (d.base.film)
        text.prepend(sweepFilmDescription(*d.base.film, d.base.contact == ContactKind::Line, si) +
                     QStringLiteral("\r\n"));
    return writeExportText(path, text, description, error);
}

} // namespace calvoro
