// The three feed-line windows, driven by their control names.
#include <QLabel>
#include <QPalette>
#include <initializer_list>
#include <utility>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

// Object names of the three windows, passed as fen to every lookup helper.
const QString Cyl = "CoaxSectCyl";
const QString Carree = "CoaxSectCarree";
const QString Echelle = "EchelleGrenouille";

// Fixture on top of Appli, whose inherited helpers menu, saisir, cliquer, texte, visible, champ,
// controle and fenetre drive the windows. The members below turn repeated lookups into one call
// per control.
class FenetresLignes : public Appli {
protected:
    Liste* liste(const QString& fen, const QString& nom) const { return controle<Liste>(fen, nom); }
    // Result fields are read-only so typing cannot overwrite them; this reads that flag from the
    // field that champ returns.
    bool verrouille(const QString& fen, const QString& nom) const { return champ(fen, nom)->isReadOnly(); }
    // Reads the palette's Base role, the field's background. It is compared with CouleurVB values
    // to tell result fields from input fields.
    QColor fond(const QString& fen, const QString& nom) const
    {
        return champ(fen, nom)->palette().color(QPalette::Base);
    }
    // Top of a control in its window, in twips.
    double haut(const QString& fen, const QString& nom) const { return Twips(controle(fen, nom)->y()); }
    // Tops of controls, in twips.
    void places(const QString& fen, std::initializer_list<std::pair<const char*, double>> attendues) const
    {
        // Exact comparison in twips, so a control that is off by any amount fails with its name.
        for (const auto& [nom, y] : attendues) EXPECT_EQ(haut(fen, nom), y) << nom;
    }
    // Typed in turn, each entry followed by what the result field shows.
    struct Saisie {
        const char *champ, *texte, *attendu;
    };
    // Each entry is typed and the result is read right away, so each expected value depends on
    // every earlier entry in the list, not only the current one.
    void suite(const QString& fen, const char* resultat, std::initializer_list<Saisie> saisies)
    {
        for (const Saisie& s : saisies) {
            saisir(fen, s.champ, QString::fromUtf8(s.texte));
            EXPECT_EQ(texte(fen, resultat), QString::fromUtf8(s.attendu)) << s.champ << " = \"" << s.texte << '"';
        }
    }
    // Only horizontal centring is checked: Left must equal half of the main window's width minus
    // this window's width. If the window is missing, the ASSERT leaves only this helper.
    void centree(const QString& fen) const
    {
        Feuille* f = fenetre(fen);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    }
};

} // namespace

TEST_F(FenetresLignes, CylindriqueOuverture)
{
    // Each test opens its window through its menu item before any lookup by name.
    menu("mnuCoaxialeSectionCylindrique");
    centree(Cyl);
    EXPECT_EQ(fenetre(Cyl)->Caption(), "Coaxial section cylindrique");
    Liste* eps = liste(Cyl, "LstEpsilon");
    ASSERT_EQ(eps->ListCount(), 3);
    EXPECT_EQ(eps->List(0), "Vide ou Air");
    EXPECT_EQ(eps->List(1), "PTFE");
    EXPECT_EQ(eps->List(2), "Polyéthylène");
    // The list starts on its first entry, so the opening impedance below is the value
    // ZCoaxCylindrique gives for air with D 5.6 and d 2.
    EXPECT_EQ(eps->ListIndex(), 0);
    EXPECT_EQ(texte(Cyl, "TxtDiamCorps"), "5.6");
    EXPECT_EQ(texte(Cyl, "TxtDiamAme"), "2");
    EXPECT_EQ(texte(Cyl, "TxtZ"), "61.7078083252262");
    EXPECT_EQ(texte(Cyl, "LblEpsilon"), "Dielectrique");
    EXPECT_EQ(texte(Cyl, "LblDiamCorps"), "D (mm)");
    EXPECT_EQ(texte(Cyl, "LblDiamAme"), "d (mm)");
    EXPECT_EQ(texte(Cyl, "LblZ"), "Impédance carecteristique");
    // The impedance is a result: locked, on its cyan background.
    EXPECT_TRUE(verrouille(Cyl, "TxtZ"));
    EXPECT_EQ(fond(Cyl, "TxtZ"), CouleurVB(0xFFFF80));
    EXPECT_FALSE(verrouille(Cyl, "TxtDiamAme"));
    // Both the cross-section pictures and the formula label must be shown when the window opens.
    for (const char* n : {"ImageCoupe", "Picture1", "LblFormule"}) EXPECT_TRUE(visible(Cyl, n)) << n;
}

TEST_F(FenetresLignes, CylindriqueDielectriquesEtEntreesSansLigne)
{
    menu("mnuCoaxialeSectionCylindrique");
    struct Cas {
        int dielectrique;
        const char *D, *d, *attendu;
    };
    // Each case follows the previous one: an input that describes no coax
    // leaves the last impedance.
    const Cas cas[] = {
        {1, "5.6", "2", "43.6340097189272"},
        {2, "5.6", "2", "40.6889238657042"},
        {2, "5.6", "", "40.6889238657042"},
        {2, "5.6", "0", "40.6889238657042"},
        {2, "5.6", "5.6", "40.6889238657042"},
        {2, "1", "2", "40.6889238657042"},
        {0, "", "2", "40.6889238657042"},
        {0, "10", "2", "96.4578605983706"},
        {0, "1e999", "2", "96.4578605983706"},
    };
    // Rows share state: a row whose inputs describe no coax leaves the previous impedance. For
    // example, 10 and 2 in air give 138 log10(5) = 96.458, and then D = 1e999, beyond a double's
    // range, leaves 96.458 in place.
    for (const Cas& c : cas) {
        // Because rows depend on each other, the trace names the dielectric and both diameters of
        // the failing row.
        SCOPED_TRACE(testing::Message() << c.dielectrique << " D=" << c.D << " d=" << c.d);
        liste(Cyl, "LstEpsilon")->setListIndex(c.dielectrique);
        saisir(Cyl, "TxtDiamCorps", c.D);
        saisir(Cyl, "TxtDiamAme", c.d);
        EXPECT_EQ(texte(Cyl, "TxtZ"), c.attendu);
    }
}

TEST_F(FenetresLignes, CarreeOuvertureEnCalculDeZ)
{
    menu("mnuCoaxiauxSectionCarree");
    centree(Carree);
    EXPECT_EQ(fenetre(Carree)->Caption(), "Coaxial section carrée");
    // The window opens in the calculation-of-Z mode, with D as an input and Z as the result.
    EXPECT_TRUE(controle<Option>(Carree, "OptZ")->Value());
    EXPECT_FALSE(controle<Option>(Carree, "OptD")->Value());
    EXPECT_EQ(texte(Carree, "OptZ"), "Calcul de Z");
    EXPECT_EQ(texte(Carree, "OptD"), "Calcul de D");
    // Computed while no mode was chosen yet.
    EXPECT_EQ(texte(Carree, "TxtCote"), "5.38114966987616");
    EXPECT_EQ(texte(Carree, "TxtDiamAme"), "2.5");
    EXPECT_EQ(texte(Carree, "TxtZ"), "50");
    EXPECT_EQ(texte(Carree, "Label2"), "D (mm)");
    EXPECT_EQ(texte(Carree, "Label3"), "d  (mm)");
    EXPECT_EQ(texte(Carree, "Label4"), "Impédance carecteristique");
    EXPECT_FALSE(verrouille(Carree, "TxtCote"));
    EXPECT_TRUE(verrouille(Carree, "TxtZ"));
    EXPECT_EQ(fond(Carree, "TxtZ"), CouleurVB(0xFFFFC0));
    EXPECT_EQ(fond(Carree, "TxtCote"), CouleurVB(0xFFFFFF));
    // Layout in Z mode: each field sits 240 twips below its label, with D on top, d in the middle
    // and Z at the bottom.
    places(Carree, {{"Label2", 2640}, {"TxtCote", 2880}, {"Label3", 3360}, {"TxtDiamAme", 3600}, {"Label4", 4200},
                    {"TxtZ", 4440}});
    for (const char* n : {"ImageCoupe", "Picture1", "LblFormule"}) EXPECT_TRUE(visible(Carree, n)) << n;

    // A side of 10 with d 2.5 gives 87.139. Typing a side of 2.5, equal to d, and then d = 0 each
    // leave that value in place.
    suite(Carree, "TxtZ",
          {
              // The side that 50 ohms gave comes back to 50 ohms.
              {"TxtCote", "5.38114966987616", "50"},
              {"TxtCote", "10", "87.1392401238177"},
              // A tube no wider than the conductor: nothing computed.
              {"TxtCote", "2.5", "87.1392401238177"},
              {"TxtDiamAme", "0", "87.1392401238177"},
          });
}

TEST_F(FenetresLignes, CarreeCalculDeDEtRetour)
{
    menu("mnuCoaxiauxSectionCarree");
    // A Z is computed first so that the mode switch below can be shown to leave 87.139 untouched.
    saisir(Carree, "TxtCote", "10");
    ASSERT_EQ(texte(Carree, "TxtZ"), "87.1392401238177");

    // The switch restyles and moves the fields, computing nothing.
    cliquer(Carree, "OptD");
    EXPECT_FALSE(controle<Option>(Carree, "OptZ")->Value());
    EXPECT_EQ(texte(Carree, "TxtZ"), "87.1392401238177");
    EXPECT_EQ(texte(Carree, "TxtCote"), "10");
    EXPECT_FALSE(verrouille(Carree, "TxtZ"));
    EXPECT_TRUE(verrouille(Carree, "TxtCote"));
    EXPECT_EQ(fond(Carree, "TxtZ"), CouleurVB(0xFFFFFF));
    EXPECT_EQ(fond(Carree, "TxtCote"), CouleurVB(0xFFFFC0));
    // In D mode, Z takes the top slot (2640/2880) and D moves to the bottom (4200/4440), while d
    // keeps 3600.
    places(Carree, {{"Label4", 2640}, {"TxtZ", 2880}, {"Label2", 4200}, {"TxtCote", 4440}, {"TxtDiamAme", 3600}});

    // Doubling d to 5 doubles the side for 50 ohms: 2 × 5.3811 = 10.762.
    suite(Carree, "TxtCote",
          {
              // An impedance typed gives its side at once, and so does a new d.
              {"TxtZ", "50", "5.38114966987616"},
              {"TxtDiamAme", "5", "10.7622993397523"},
              // Below 4.05 ohms the tube would be narrower than the conductor.
              {"TxtZ", "4", "10.7622993397523"},
              {"TxtZ", "", "10.7622993397523"},
          });

    // Back in Z mode the layout and locking return to the opening state, but the fields keep what
    // was typed in D mode.
    cliquer(Carree, "OptZ");
    EXPECT_FALSE(controle<Option>(Carree, "OptD")->Value());
    EXPECT_TRUE(verrouille(Carree, "TxtZ"));
    places(Carree, {{"TxtCote", 2880}, {"TxtZ", 4440}});
    // The d of 5 typed in D mode is kept, so a side of 5.3811 now gives 8.458 ohms rather than 50.
    suite(Carree, "TxtZ", {{"TxtCote", "5.38114966987616", "8.45786059837058"}});
}

TEST_F(FenetresLignes, EchelleOuverture)
{
    menu("mnuEchelleGrenouille");
    centree(Echelle);
    EXPECT_EQ(fenetre(Echelle)->Caption(), "Echelle a grenouille");
    EXPECT_TRUE(controle<Option>(Echelle, "OptZ")->Value());
    EXPECT_EQ(texte(Echelle, "OptZ"), "Calcul de l'impédance");
    EXPECT_EQ(texte(Echelle, "OptD"), "Calcul de l'écartement");
    EXPECT_EQ(texte(Echelle, "TxtDiamBrin"), "1.2");
    EXPECT_EQ(texte(Echelle, "TxtEcartBrin"), "16");
    // Impedance-mode result: 276 log10(2 × 16 / 1.2) = 393.567.
    EXPECT_EQ(texte(Echelle, "TxtImpedance"), "393.56737010715");
    // The spacing set, hidden, holds its result too.
    EXPECT_EQ(texte(Echelle, "TxtZ"), "400");
    EXPECT_EQ(texte(Echelle, "TxtDiamAme"), "1.2");
    // Spacing for 400 ohms with d 1.2: 1.2 / 2 × 10^(400/276) = 16.882.
    EXPECT_EQ(texte(Echelle, "TxtCote"), "16.8821056072241");

    struct Place {
        const char *libelle, *texteLibelle, *champ;
        double haut;
        bool impedance;
    };
    // Both modes use the same three slots at 1560, 2160 and 2760 twips; at opening only the
    // impedance mode's controls are visible.
    const Place places[] = {
        {"Label1", "d (mm)", "TxtDiamBrin", 1560, true},
        {"Label2", "D (mm)", "TxtEcartBrin", 2160, true},
        {"Label3", "Impédance", "TxtImpedance", 2760, true},
        {"LblZ", "Impédance carecteristique", "TxtZ", 1560, false},
        {"LblAme", "d (mm)", "TxtDiamAme", 2160, false},
        {"LblEcart", "D  (mm)", "TxtCote", 2760, false},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.champ);
        EXPECT_EQ(texte(Echelle, p.libelle), QString::fromUtf8(p.texteLibelle));
        EXPECT_EQ(haut(Echelle, p.libelle), p.haut);
        // Each field sits 240 twips below its label, in both modes.
        EXPECT_EQ(haut(Echelle, p.champ), p.haut + 240);
        EXPECT_EQ(visible(Echelle, p.libelle), p.impedance);
        EXPECT_EQ(visible(Echelle, p.champ), p.impedance);
    }
    EXPECT_TRUE(verrouille(Echelle, "TxtImpedance"));
    EXPECT_TRUE(verrouille(Echelle, "TxtCote"));
    // In spacing mode the spacing is the locked result, with the result background; the impedance
    // is an input with the editable background.
    EXPECT_EQ(fond(Echelle, "TxtCote"), CouleurVB(0xFFFFC0));
    EXPECT_FALSE(verrouille(Echelle, "TxtZ"));
    EXPECT_EQ(fond(Echelle, "TxtZ"), CouleurVB(0xFFFFFF));
}

TEST_F(FenetresLignes, EchelleChaqueModeLitSonPropreDiametre)
{
    menu("mnuEchelleGrenouille");
    saisir(Echelle, "TxtDiamBrin", "2");
    // With d = 2 and D still 16: 276 log10(2 × 16 / 2) = 276 × 1.20412 = 332.337.
    EXPECT_EQ(texte(Echelle, "TxtImpedance"), "332.337115213035");

    // The spacing mode writes its defaults and computes with the d it shows
    // (1.2), not the 2 typed in the other mode.
    cliquer(Echelle, "OptD");
    EXPECT_FALSE(visible(Echelle, "TxtDiamBrin"));
    EXPECT_TRUE(visible(Echelle, "TxtCote"));
    EXPECT_EQ(texte(Echelle, "TxtZ"), "400");
    EXPECT_EQ(texte(Echelle, "TxtDiamAme"), "1.2");
    EXPECT_EQ(texte(Echelle, "TxtCote"), "16.8821056072241");
    // With d = 2, the spacing for 400 ohms doubles to 28.137. Then 600 ohms gives 2 / 2 ×
    // 10^(600/276) = 149.25.
    suite(Echelle, "TxtCote",
          {
              {"TxtDiamAme", "2", "28.1368426787069"},
              {"TxtZ", "600", "149.249554505183"},
              // Under 83.08 ohms the wires would overlap: the spacing stays.
              {"TxtZ", "80", "149.249554505183"},
          });

    // Back to the impedance mode, with its defaults again.
    cliquer(Echelle, "OptZ");
    EXPECT_TRUE(visible(Echelle, "TxtImpedance"));
    EXPECT_FALSE(visible(Echelle, "TxtZ"));
    // The switch resets D and d to 16 and 1.2, so the d of 2 typed earlier in this mode is lost.
    EXPECT_EQ(texte(Echelle, "TxtEcartBrin"), "16");
    EXPECT_EQ(texte(Echelle, "TxtDiamBrin"), "1.2");
    EXPECT_EQ(texte(Echelle, "TxtImpedance"), "393.56737010715");
    // A spacing of 100 with d 1.2 gives 276 log10(200 / 1.2) = 613.23.
    suite(Echelle, "TxtImpedance",
          {
              // A spacing at or below the wire diameter: nothing computed.
              {"TxtEcartBrin", "1.2", "393.56737010715"},
              {"TxtEcartBrin", "0", "393.56737010715"},
              {"TxtEcartBrin", "100", "613.230254894114"},
          });
}
