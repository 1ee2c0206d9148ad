#include "engine/freerolelliptic.h"

#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/pointcontactstate.h"

namespace calvoro {

bool calcFreeRolElliptic(PointContactState&, CalculationResults&, const EngineHost&) {
    return true;
}

bool calcFreeRolEllStress(double, double, int, int, double, double, double, double, int& indexMax, StressGrid& grid,
                          const EngineHost&) {
    indexMax = 0;
    grid.resize(3, 0);
    return true;
}

} // namespace calvoro
