/*
 * Tests the toroid inductance calculation. InductanceTore takes a core kind, AL, a number of turns
 * N and three dimensions, and returns a state and henries, which Multiplicateur writes as text.
 * PositionDesSpires turns N into a bar position in tenths of a turn, with a flag for whether it is
 * in range.
 */
#include <gtest/gtest.h>

#include "circuits/tores.h"
#include "common/nombres.h"

// Lets gtest print a QString in a failure message as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using Etat = ResultatTore::Etat;

TEST(Tores, Exemples)
{
    struct Cas {
        Noyau noyau;
        double AL, N;
        const char* texte;
    };
    // N enters squared: 100.1 turns expects 20 µH times 1.002001, about 20.04002 µH. -5 turns
    // expects what 5 would give, 20 µH times 25 over 10000, or 50 nH.
    const Cas cas[] = {
        // 20 µH: Multiplicateur gets 2 x 10^-5.
        {Noyau::FerPulverise, 20, 100, " 19.999999 micro"},
        {Noyau::FerPulverise, 20, 100.1, " 20.040019 micro"},
        {Noyau::FerPulverise, 20, 12.34, " 304.551199 nano"},
        {Noyau::FerPulverise, 20, 5000, " 49.999999 mili"},
        {Noyau::FerPulverise, 20, -5, " 49.999999 nano"},
        // 120 mH: Multiplicateur gets 0.12.
        {Noyau::Ferrite, 120, 1000, " 119.999999 mili"},
        {Noyau::Ferrite, 120, 999.9, " 119.976001 mili"},
        {Noyau::Ferrite, 120, 5000, " 3 "},
    };
    for (const Cas& c : cas) {
        const ResultatTore r = InductanceTore(c.noyau, c.AL, c.N, 15, 23, 36);
        // Stops at the first row not computed, so Multiplicateur is never checked against a
        // meaningless value.
        ASSERT_EQ(r.etat, Etat::Calcule) << c.N;
        EXPECT_EQ(Multiplicateur(r.henries), QString::fromUtf8(c.texte)) << c.N;
    }
}

TEST(Tores, EntreesNullesNegativesOuTropGrandes)
{
    for (Noyau n : {Noyau::FerPulverise, Noyau::Ferrite}) {
        // Thickness and diameters enter no formula but must be given.
        EXPECT_EQ(InductanceTore(n, 0, 100, 15, 23, 36).etat, Etat::Incomplet);
        EXPECT_EQ(InductanceTore(n, 20, 0, 15, 23, 36).etat, Etat::Incomplet);
        EXPECT_EQ(InductanceTore(n, 20, 100, 0, 23, 36).etat, Etat::Incomplet);
        EXPECT_EQ(InductanceTore(n, 20, 100, 15, 0, 36).etat, Etat::Incomplet);
        EXPECT_EQ(InductanceTore(n, 20, 100, 15, 23, 0).etat, Etat::Incomplet);
        // Only zero counts as missing: a negative thickness still computes, while a negative AL
        // has no result.
        EXPECT_EQ(InductanceTore(n, 20, 100, -15, 23, 36).etat, Etat::Calcule);
        EXPECT_EQ(InductanceTore(n, -20, 100, 15, 23, 36).etat, Etat::SansResultat);
        // 1e200 turns squared is 1e400, past the range of a double.
        EXPECT_EQ(InductanceTore(n, 1e300, 1e200, 15, 23, 36).etat, Etat::Impossible);
    }
}

TEST(Tores, PositionDeLaBarreEnDixiemesDeSpire)
{
    struct Cas {
        double N;
        int position;
        bool dansLaPlage;
    };
    // The position is N times ten, rounded. 12.25 gives 122.5, then 122. 3276.75 gives 32767.5,
    // which rounds past the cap of 32767, so the position stays at the cap and dansLaPlage is
    // false. -1 stops at 0 in the same way.
    const Cas cas[] = {
        {100, 1000, true},   {12.36, 124, true},  {12.34, 123, true},  {12.25, 122, true}, // half to even
        {12.35, 124, true},  {0.04, 0, true},     {-0.04, 0, true},    {3276.7, 32767, true},
        {3276.74, 32767, true}, {3276.75, 32767, false}, {5000, 32767, false}, {-1, 0, false},
        {1e300, 32767, false},
    };
    for (const Cas& c : cas) {
        const PositionSpires p = PositionDesSpires(c.N);
        EXPECT_EQ(p.position, c.position) << c.N;
        EXPECT_EQ(p.dansLaPlage, c.dansLaPlage) << c.N;
    }
}
