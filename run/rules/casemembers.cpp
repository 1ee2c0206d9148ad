// The load-cycle factor behind a case's lubrication regime and load-cycle positions.
#include "run/rules/casemembers.h"

#include "engine/common.h"

namespace calvoro::casefile {

double loadCycleFactor(int regime, int listIndex) {
    // The engine keys the factors by list position + 4; positions beyond the lists stay 0.
    double factor = 0;
    if (listIndex > 0 && listIndex <= 5)
        LoadCycleFactor(regime, listIndex + 4, factor);
    return factor;
}

} // namespace calvoro::casefile
