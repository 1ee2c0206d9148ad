// Sampling of a point contact for the graph window (SI units).
#include "graphs/pointsampling.h"

namespace calvoro {

// Gives false and leaves g untouched, so the stress set stays unflagged.
bool calcStressesZ(GraphData&, const CalculationResults&, double, double, const EngineHost&) {
    return false;
}
bool calcSxyZ0(GraphData&, const CalculationResults&, double, double, const EngineHost&) {
    return false;
}
bool calcDz(GraphData&, const CalculationResults&, double, double, double, double, const EngineHost&) {
    return false;
}
// Only flags ForceDz as belonging to the current calculation; its values stay as they were.
void calcFdZ(GraphData& g, const PointContactState&, const CalculationInputs&, bool, const EngineHost&) {
    g.bFdZCalc = true;
}
// Leaves g's maxima as they are.
void FindMaxima(GraphData&, const std::array<int, 8>&, MaximaKind, const EngineHost&) {}
bool calcBodyI(GraphData&, const PointContactState&, double, double, int, int, bool, const EngineHost&) {
    return false;
}
// Writes none of its outputs before giving false.
bool GetMinMaxVal(const std::string&, int, double&, double&, int&, int&) {
    return false;
}

} // namespace calvoro
