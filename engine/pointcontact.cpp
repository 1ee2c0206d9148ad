// The point-contact pipeline.
#include "engine/pointcontact.h"

namespace calvoro {

bool PointContactEngine::calcHertz(const CalculationInputs&, const CalculationOptions&, CalculationResults&) {
    return false;
}

bool checkRadii(double, double, double, double, std::string&, const EngineHost&) {
    return false;
}

} // namespace calvoro
