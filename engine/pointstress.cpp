#include "engine/pointstress.h"

namespace calvoro {

bool ReadStressFit(const std::string&, double, double& c4, double& c3, double& c2, double& c1, double& c0) {
    c4 = c3 = c2 = c1 = c0 = 0;
    return true;
}
bool calcShearMisesMax(PointContactState&, double, double, const EngineHost&) {
    return false;
}
bool calcShearMisesMaxFit(PointContactState&, double, double, std::string&, const EngineHost&) {
    return false;
}
bool calcTensileStress(const PointContactState&, double, double, double&, double&, const EngineHost&) {
    return false;
}

} // namespace calvoro
