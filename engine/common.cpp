#include "engine/common.h"

#include "engine/enginehost.h"

namespace calvoro {

bool checkEmodNu(double, double, double, double, std::string& message, const EngineHost&) {
    message.clear();
    return false;
}

bool LoadCycleFactor(int, int, double& factor) {
    return factor > 0;
}

bool calcMinHardness(double, double, double, double, double, std::string& strHardness, const EngineHost&) {
    strHardness.clear();
    return true;
}

bool calcFreeRolling(const std::string&, double&, const std::string&, double&, double&, double, const EngineHost&) {
    return true;
}

} // namespace calvoro
