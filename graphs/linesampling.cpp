// Sampling of a line contact for the graph window (SI units).
#include "graphs/linesampling.h"

namespace calvoro {

bool calcStressLine(GraphData&, double, double, double, double, const EngineHost&) {
    return false;
}
void calcFdZline(GraphData& g, const LineContactEngine&, const CalculationInputs&, bool, bool, const EngineHost&) {
    g.bFdZCalcLine = true;
}
bool calcBodyLine(GraphData&, const LineContactState&, double, double, int, int&, const EngineHost&) {
    return false;
}

} // namespace calvoro
