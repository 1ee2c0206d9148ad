#pragma once
// The film and the contact at operating temperature: the pressure-viscosity coefficient of an oil
// class at its viscosity (Gold et al. 2001), the thermal reduction of the isothermal film (Gupta,
// Cheng, Zhu & Wedeven 1992), and the flash temperature of a sliding contact (Blok 1937 with the
// moving-source solutions of Tian & Kennedy 1994). Closed forms; SI units unless named.

namespace calvoro {

// The base-oil classes of the pressure-viscosity correlation; None: the list's alpha is used.
enum class OilClass { None = 0, Mineral = 1, Polyalphaolefin = 2, Polyglycol = 3 };

// The class's name in the lubricant list ("mineral", "PAO", "polyglycol"; "" for None), and back
// (any case; false for a name that is not a class, an empty one is None).
const char* oilClassName(OilClass c);
bool oilClassOfName(const char* name, OilClass& c);

// Gold, Schmidt, Dicke, Loos & Assmann (2001): alpha = s nu^t, alpha in 1/GPa and the kinematic
// viscosity nu at the same temperature in mm2/s. Returns 1/Pa; 0 for None or a viscosity that is
// not above 0.
double goldPressureViscosity(OilClass c, double nuMm2PerS);

// A typical mineral oil's thermal conductivity, W/(m K), where a list gives none.
constexpr double kOilConductivityDefault = 0.14;

// Gupta, Cheng, Zhu & Wedeven (1992): the thermal reduction factor of the isothermal film,
// phi_T = (1 - 13.2 (p0/E') L^0.42) / (1 + 0.213 (1 + 2.23 SRR^0.83) L^0.64), with the thermal
// loading L = beta eta0 u^2 / K (beta = -d ln eta / dT of the oil, 1/K; K its conductivity). 0
// where the numerator is not above 0 (beyond the fit).
double thermalLoading(double beta, double eta0, double u, double conductivity);
double guptaThermalFactor(double p0OverE, double loading, double slideToRoll);

// The thermal properties of a body's surface. Defaults: through-hardened bearing steel (100Cr6).
struct BodyThermal {
    double conductivity = 46;  // W/(m K)
    double density = 7850;     // kg/m3
    double specificHeat = 475; // J/(kg K)
};

// The shape of a heat source that moves over a body: a band across the motion (a line contact)
// or a circular or elliptical spot (a point contact), carrying the semi-elliptical (Hertzian)
// distribution of the frictional heat.
enum class HeatSource { Band, Spot };

// The Peclet number V l / (2 kappa) of a body whose surface moves at |V| through a source of
// semi-width l along the motion; kappa = K / (rho c).
double pecletNumber(double speed, double semiWidth, const BodyThermal& body);

// The largest temperature rise of a body alone under the source, over q_mean l / K: Tian &
// Kennedy (1994) for a circular Hertzian source, 2.32 / sqrt(pi (1.234 + Pe)); the band by its
// high-Peclet (Blok) form 2.32 / sqrt(pi Pe), infinite for a band at rest.
double flashFactor(HeatSource source, double peclet);

// Blok's postulate: the frictional heat q = mu p_mean |u1 - u2| is shared so that both surfaces
// reach the same largest temperature. For a source of semi-width l along the motion.
struct FlashResult {
    double peclet1 = 0, peclet2 = 0;
    double rise = 0; // the flash temperature, K
    // The band's form assumes a moving surface of Pe >= kBlokPecletMin.
    bool inRange = true;
};
constexpr double kBlokPecletMin = 5;
FlashResult flashTemperature(HeatSource source, double semiWidth, double pMean, double friction, double speed1,
                             double speed2, const BodyThermal& body1, const BodyThermal& body2);

} // namespace calvoro
