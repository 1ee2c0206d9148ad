// The language line of a sweep's source.
#include "sweeps/sweepsource.h"

#include "language/languagetable.h"

namespace calvoro {

QString SweepSource::text(int line) const {
    return languageLine(languageLines(), line);
}

} // namespace calvoro
