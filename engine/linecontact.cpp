#include "engine/linecontact.h"

namespace calvoro {

bool LineContactEngine::calcLineHertz(const CalculationInputs&, const CalculationOptions&, CalculationResults&) {
    return false;
}

bool LineContactEngine::calcB(double, double, double& b) {
    b = 0;
    return false;
}

bool LineContactEngine::calcDeltaZ(double, double, double, double, double, bool, double& delta) {
    delta = 0;
    return false;
}

bool LineContactEngine::calcFullSlip(double, double, double&, double&, double&, double&, bool, std::string&, int,
                                     int&) {
    return false;
}

} // namespace calvoro
