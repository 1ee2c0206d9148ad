#pragma once
// The value of pi the engines' formulas use, its multiples, and pi itself.
namespace calvoro {

// pi as the program has always written it in every formula: 3.14159265358979, fifteen
// figures, 3.2e-15 below pi. The engines' results (and every value users have compared with
// them) come from this value, so each formula keeps it. The multiples below are formed from
// it and are, digit for digit, the values the formulas have always written out; all are
// exact scalings except the square, which rounds once.
constexpr double kDesignPi = 3.14159265358979;
constexpr double kDesignHalfPi = kDesignPi / 2;                   // 1.570796326794895
constexpr double kDesignQuarterPi = kDesignPi / 4;                // 0.7853981633974475
constexpr double kDesignPiOver8 = kDesignPi / 8;                  // 0.39269908169872375
constexpr double kDesignTwoPi = 2 * kDesignPi;                    // 6.28318530717958
constexpr double kDesignFourPi = 4 * kDesignPi;                   // 12.56637061435916
constexpr double kDesignEightPi = 8 * kDesignPi;                  // 25.13274122871832
constexpr double kDesignTwoPiSquared = 2 * kDesignPi * kDesignPi; // 19.739208802178677

// pi to double precision, for code that does not reproduce the program's formulas
// (independent reference values, angles of new code).
constexpr double kTruePi = 3.14159265358979323846;

} // namespace calvoro
