#include "engine/stressfield.h"

namespace calvoro {

bool STRESS(double, double, double, double, double, StressComponents&, const EngineHost&) {
    return false;
}
void HERTZA(double, double, double, double, StressComponents&, const EngineHost&) {}
double SROOT(double, double, double, double, const EngineHost&) {
    return 0;
}
void THETAS(double, double, double, double, double, double, double& Th1, double& Th2, const EngineHost&) {
    Th1 = 0;
    Th2 = 0;
}

} // namespace calvoro
