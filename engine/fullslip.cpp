#include "engine/fullslip.h"

namespace calvoro {

bool calcFullSlipCirc(PointContactState&, double, double, double&, double&, double&, double&, bool, int, std::string&,
                      int, bool, const EngineHost&) {
    return false;
}
bool calcSubSurfCirc(PointContactState&, int, int, double, double, double, double, double, double, bool,
                     const EngineHost&) {
    return false;
}
bool CombiStress(PointContactState&, double&, double&, double&, double&, std::string&, const EngineHost&) {
    return false;
}

} // namespace calvoro
