#pragma once
// Principal stresses and the true maximum shear (Tresca, (s1 - s3) / 2) of a stress state,
// in the unit of its components (Pa, or stresses divided by p0). Tension is positive.
namespace calvoro {

struct PrincipalStresses {
    double s1 = 0, s2 = 0, s3 = 0; // s1 >= s2 >= s3
    double maxShear() const { return (s1 - s3) / 2; }
};

// A stress state whose y direction is principal: the section y = 0 below a contact loaded
// symmetrically about it (tau_xy = tau_yz = 0), and a line contact in plane strain.
PrincipalStresses principalStressesXZ(double sx, double sy, double sz, double txz);

// Any symmetric stress tensor: the three roots of its characteristic cubic in closed form.
PrincipalStresses principalStresses(double sx, double sy, double sz, double txy, double tyz, double txz);

// Rows the full-slip grids carry beyond the nine designed ones: the true maximum shear and the
// three principal stresses, filled from rows 2 to 5 (sigma_x, sigma_z, sigma_y, tau_xz).
enum PrincipalGridRow {
    GridRowMaxShear = 9,
    GridRowS1 = 10,
    GridRowS2 = 11,
    GridRowS3 = 12,
    GridRowsWithPrincipal = 13
};

} // namespace calvoro
