#pragma once
// The options of a calculation besides its numbers, as the window's controls, the case files and
// the session hold them.

namespace calvoro {

struct SessionOptions {
    bool lineContact = false;
    // The "Infinite" boxes of R1y, R2x and R2y.
    bool infinite12 = false, infinite21 = false, infinite22 = false;
    bool tangentialLoad = false;
    // 0 full slip, 1 partial slip, 2 no slip; -1 none chosen.
    int slipMode = 0;
    bool rolling = false;
    bool freeRolling = true;
    int lubrication = 0;                  // regime 0 (none) .. 3
    int loadCycles1 = 0, loadCycles2 = 0; // positions in the load-cycle lists (-1: none)
};

} // namespace calvoro
