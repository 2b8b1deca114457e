#pragma once
// A trap made of coaxial cable wound on a cylindrical former: the winding is
// the inductance, the capacitance between the cable's conductors closes the
// resonant circuit. The number of turns is searched by an iteration that
// moves N until the inductive and the capacitive reactance agree.
// Units inside: inches, pF, µH, MHz.

#include <QString>
#include <array>
#include <functional>

// One cable of the window's own list.
struct CoaxTrappe {
    const char* nom;
    double pfParPied;      // capacitance, pF per foot
    double diametrePouces; // outer diameter, inches
    double z;              // characteristic impedance, ohms (shown only)
    double vf;             // velocity factor (shown only)
};

// The 46 cables offered by the window, in list order ("Personnel" follows
// them in the list and holds no values).
const std::array<CoaxTrappe, 46>& ListeCoaxTrappes();

struct EntreesTrappe {
    double frequence = 0; // MHz
    double capaParFt = 0; // pF per foot
    double diamCoax = 0;  // inches
    double diamNoyau = 0; // former diameter, inches
};

// What the window shows once the iteration has converged.
struct SortiesTrappe {
    QString inductance;        // µH
    QString capacitance;       // pF
    QString nombreTours;
    QString longueurBobinage;  // mm
    QString longueurCoaxial;   // mm, cable to cut
    QString longueurEffective; // mm, equivalent electrical length
};

enum class FinTrappe {
    Converge,   // results in `sorties`
    Limite,     // no convergence: `message` gives the smallest former to use
    Invalide,   // inputs or arithmetic unusable: nothing to show
    Interrompu, // the caller stopped it between two passes
};

struct BilanTrappe {
    FinTrappe fin = FinTrappe::Invalide;
    int passes = 0;        // passes computed
    double xl = 0, xc = 0; // reactances of the last pass, ohms
    SortiesTrappe sorties;
    QString message;
};

// The passes allowed before giving up.
constexpr int PassesMaxTrappe = 1000;

// Frequency, capacitance and both diameters must be finite and above zero.
bool EntreesTrappeValides(const EntreesTrappe& e);

// "Diamètre de mandrin minimum : " and seven cable diameters in mm.
QString MessageMandrinMinimum(double diamCoax);

// Runs the iteration. `avantPas` is called before every pass (where the
// window lets the event loop run); returning false stops the iteration at
// once (fin Interrompu). `apresPas` receives XL and XC of each pass.
BilanTrappe CalculerTrappe(const EntreesTrappe& e,
                           const std::function<bool()>& avantPas = {},
                           const std::function<void(double xl, double xc)>& apresPas = {});
