/*
 * Tests the low-pass and high-pass filter windows and the coil-turns window by driving them
 * through the Appli fixture: opening menus, typing into fields, clicking options and reading field
 * texts back. Filtres adds helpers that capture the coil-turns screen and a filter screen as
 * string lists, so a test can compare a whole screen before and after a change. Each filter
 * calculation writes its inductance into the coil-turns window, with the unit option set from the
 * result's prefix, wire 1 and diameter 50, and loads that window again if it was closed. Exemples
 * runs four CasFiltre cases through one parametrized test.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QMdiSubWindow>

#include "appli.h"
#include "circuits/CalculNombreSpires.h"

namespace {

// Object names of the windows, passed to fenetre, texte, controle and the input helpers.
const QString Spires = "CalculNombreSpires";
const QString Bas = "FiltrePasseBas";
const QString Haut = "FiltrePasseHaut";

class Filtres : public Appli {
protected:
    // True when the named unit option of the coil-turns window is checked; the control is
    // dereferenced without a null check.
    bool selectionne(const QString& nom) const { return controle<Option>(Spires, nom)->Value(); }
    QStringList ecranSpires() const
    {
        QStringList t;
        // Six texts, then four markers ("x" checked, "-" not), so comparing two lists compares the
        // texts and the unit choice together.
        for (const char* nom : {"TxtS", "TxtF", "TxtE", "TxtD", "TxtN", "TxtL"}) t << texte(Spires, nom);
        for (const char* nom : {"OptmH", "OptmmH", "OpnH", "OptpH"}) t << (selectionne(nom) ? "x" : "-");
        return t;
    }
    QStringList ecranFiltre(const QString& fen) const
    {
        QStringList t;
        // The first two entries are the typed inputs and the last two are results, which is why
        // some tests compare only mid(2).
        for (const char* nom : {"TxtZCharge", "TxtFreq", "TxtSelf", "TxtCapa"}) t << texte(fen, nom);
        return t;
    }
};

// ---- The coil-turns window on its own ----

TEST_F(Filtres, SpiresAuChargement)
{
    menu("mnuSelfNbSpires");
    Feuille* f = fenetre(Spires);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Calcul du nombre de spires d'une self");
    EXPECT_EQ(texte(Spires, "TxtS"), "10");
    EXPECT_EQ(texte(Spires, "TxtF"), "1.75");
    EXPECT_EQ(texte(Spires, "TxtD"), "100");
    EXPECT_EQ(texte(Spires, "TxtE"), "0.3");
    // TxtE follows this scroll bar: value 3 shows "0.3", and value 0 shows "0".
    EXPECT_EQ(controle<BarreDefilement>(Spires, "HscrlE")->Value(), 3);
    EXPECT_TRUE(selectionne("OptmmH"));
    EXPECT_EQ(texte(Spires, "TxtN"), "7.8");
    // Length results start with a space, so expected texts keep it.
    EXPECT_EQ(texte(Spires, "TxtL"), " 16.1");
    EXPECT_EQ(texte(Spires, "Label7"), "Référence : The ARRL HANDBOOK 1996 $6.22");
    EXPECT_TRUE(texte(Spires, "Label8").endsWith("calculer à la valeur D+e ."));
}

TEST_F(Filtres, SpiresSelonLUnite)
{
    menu("mnuSelfNbSpires");
    // Switching the unit from µH to mH recomputes for 10 mH without retyping S.
    cliquer(Spires, "OptmH");
    EXPECT_EQ(texte(Spires, "TxtN"), "2092.1");
    EXPECT_EQ(texte(Spires, "TxtL"), " 4288.9");
    // 0.01 µH is below one turn: one turn and one pitch of length.
    cliquer(Spires, "OpnH");
    EXPECT_EQ(texte(Spires, "TxtN"), "1");
    EXPECT_EQ(texte(Spires, "TxtL"), " 2");
    cliquer(Spires, "OptmmH");
    EXPECT_EQ(texte(Spires, "TxtN"), "7.8");
}

TEST_F(Filtres, EntreeNulleMontreUneSpireEtGardeLaLongueur)
{
    menu("mnuSelfNbSpires");
    // Setting the bar directly updates TxtE and recomputes, as moving it would.
    controle<BarreDefilement>(Spires, "HscrlE")->setValue(0);
    EXPECT_EQ(texte(Spires, "TxtE"), "0");
    EXPECT_EQ(texte(Spires, "TxtN"), "1");
    EXPECT_EQ(texte(Spires, "TxtL"), " 16.1");
    controle<BarreDefilement>(Spires, "HscrlE")->setValue(3);
    // An unreadable inductance also falls back to one turn, and the length stays at its last
    // value.
    saisir(Spires, "TxtS", "abc");
    EXPECT_EQ(texte(Spires, "TxtN"), "1");
    EXPECT_EQ(texte(Spires, "TxtL"), " 16.1");
}

TEST_F(Filtres, DimensionsNegativesGardentLesResultats)
{
    menu("mnuSelfNbSpires");
    // Each negative diameter leaves the last result shown.
    for (const char* d : {"-0.3", "-50", "-100"}) {
        saisir(Spires, "TxtD", d);
        EXPECT_EQ(texte(Spires, "TxtN"), "7.8") << d;
        EXPECT_EQ(texte(Spires, "TxtL"), " 16.1") << d;
    }
    saisir(Spires, "TxtD", "100");
    saisir(Spires, "TxtF", "-1.75");
    EXPECT_EQ(texte(Spires, "TxtN"), "7.8");
    // Typed key by key, the field passes through "-" (reads 0) and "-5".
    saisir(Spires, "TxtF", "");
    // taper sends key presses one at a time, so every intermediate text is calculated in turn.
    taper(Spires, "TxtF", "-5");
    EXPECT_EQ(texte(Spires, "TxtN"), "1");
    EXPECT_EQ(texte(Spires, "TxtL"), " 16.1");
    saisir(Spires, "TxtF", "1.75");
    EXPECT_EQ(texte(Spires, "TxtN"), "7.8");
}

TEST_F(Filtres, LesChampsCalculesNeSontPasDesEntrees)
{
    menu("mnuSelfNbSpires");
    // Typing into a calculated field or TxtE changes neither, because those fields are not
    // editable.
    taper(Spires, "TxtN", "99");
    taper(Spires, "TxtE", "9");
    EXPECT_EQ(texte(Spires, "TxtN"), "7.8");
    EXPECT_EQ(texte(Spires, "TxtE"), "0.3");
}

// ---- The filters ----

struct CasFiltre {
    const char* menu;
    const char* fenetre;
    const char* z;
    const char* f;
    const char* self;
    const char* capa;
    const char* uniteSpires;
    const char* sSpires;
    const char* filSpires;
    const char* diametreSpires;
    const char* n;
    const char* longueur;
};

// Gives gtest a short readable name for each case in failure messages.
void PrintTo(const CasFiltre& c, std::ostream* os) { *os << c.fenetre << " " << c.z << " ohms " << c.f << " Hz"; }

// Joins the helper fixture with gtest's parameter interface so TEST_P gets GetParam().
class Exemples : public Filtres, public ::testing::WithParamInterface<CasFiltre> {};

TEST_P(Exemples, ResultatsEtBobine)
{
    const CasFiltre& c = GetParam();
    menu(c.menu);
    const QString fen = c.fenetre;
    // Entering Z and then F makes the filter calculate; results show a number followed by a prefix
    // word.
    saisir(fen, "TxtZCharge", c.z);
    saisir(fen, "TxtFreq", c.f);
    EXPECT_EQ(texte(fen, "TxtSelf"), QString::fromUtf8(c.self));
    EXPECT_EQ(texte(fen, "TxtCapa"), QString::fromUtf8(c.capa));
    // The coil-turns window gets the bare number in TxtS, and the unit option follows the prefix.
    EXPECT_TRUE(selectionne(c.uniteSpires));
    EXPECT_EQ(texte(Spires, "TxtS"), c.sSpires);
    EXPECT_EQ(texte(Spires, "TxtF"), c.filSpires);
    EXPECT_EQ(texte(Spires, "TxtD"), c.diametreSpires);
    EXPECT_EQ(texte(Spires, "TxtN"), c.n);
    EXPECT_EQ(texte(Spires, "TxtL"), c.longueur);
}

// The coil-turns window always winds the filter's real inductance: the
// defaults of both filters are in mH and are wound in mH.
INSTANTIATE_TEST_SUITE_P(
    Filtres, Exemples,
    ::testing::Values(
        CasFiltre{"menuFiltrePasseBas", "FiltrePasseBas", "2500", "3000", " 265.258238 mili", " 42.441318 nano",
                  "OptmH", "265.258238", "1", "50", "138491.9", " 180039.5"},
        CasFiltre{"MenuPasseHaut", "FiltrePasseHaut", "2500", "10000", " 19.894367 mili", " 3.183098 nano",
                  "OptmH", "19.894367", "1", "50", "10402.9", " 13523.8"},
        CasFiltre{"menuFiltrePasseBas", "FiltrePasseBas", "50", "7000000", " 2.273642 micro", " 909.456817 pico",
                  "OptmmH", "2.273642", "1", "50", "5.1", " 6.7"},
        // «1,5» reads 1: an inductance of 795 H, which has no prefix word.
        CasFiltre{"menuFiltrePasseBas", "FiltrePasseBas", "2500", "1,5", " 795.774715 ", " 127.323954 micro",
                  "OptmH", "795774.715", "1", "50", "415423675.6", " 540050778.3"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Filtres, LesResultatsLongsSeLisentEnEntier)
{
    // 2500 ohms at «1,5» Hz: the longest prefix word in the capacitance and
    // a coil of nine-digit turns; none of it may scroll out of its field.
    menu("menuFiltrePasseBas");
    saisir(Bas, "TxtFreq", "1,5");
    const struct {
        QString fenetre;
        const char* nom;
    } champs[] = {{Bas, "TxtSelf"}, {Bas, "TxtCapa"}, {Spires, "TxtN"}, {Spires, "TxtL"}};
    for (const auto& c : champs) {
        const QLineEdit* e = champ(c.fenetre, c.nom);
        ASSERT_NE(e, nullptr) << c.nom;
        // Pixel width of the text in the field's own font; the test needs the field to be at least
        // this wide plus a margin.
        const int largeurTexte = QFontMetrics(e->font()).horizontalAdvance(e->text());
        // Frame and inner margins take a few pixels on each side.
        EXPECT_LE(largeurTexte + 12, e->width()) << c.nom << " " << e->text().toStdString();
    }
    EXPECT_EQ(texte(Bas, "TxtCapa"), " 127.323954 micro");
    EXPECT_EQ(texte(Spires, "TxtL"), " 540050778.3");
}

TEST_F(Filtres, OuvertureAvecLaBobineVisible)
{
    // The high-pass item never shows the coil-turns window itself: the
    // window's first calculation has loaded it.
    const struct {
        const char* menu;
        QString fenetre, caption, formuleL, formuleC;
        QStringList ecran;
    } ouvertures[] = {
        {"menuFiltrePasseBas", Bas, "Filtre passe-bas", "L = Z / ( Pi * F )", "C = 1 / ( Pi *Z * F )",
         {"2500", "3000", " 265.258238 mili", " 42.441318 nano"}},
        {"MenuPasseHaut", Haut, "Filtre passe haut", "L = Z / ( 4 * Pi * F )", "C = 1 / (4 * Pi *Z * F )",
         {"2500", "10000", " 19.894367 mili", " 3.183098 nano"}},
    };
    for (const auto& o : ouvertures) {
        menu(o.menu);
        Feuille* f = fenetre(o.fenetre);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), o.caption);
        EXPECT_EQ(texte(o.fenetre, "LabelFormuleL"), o.formuleL);
        EXPECT_EQ(texte(o.fenetre, "LabelFormuleC"), o.formuleC);
        EXPECT_EQ(ecranFiltre(o.fenetre), o.ecran);
        ASSERT_NE(fenetre(Spires), nullptr);
        EXPECT_TRUE(fenetre(Spires)->estVisible());
        // Splitting " 265.258238 mili" on spaces and taking the first part gives "265.258238", the
        // value passed to TxtS.
        EXPECT_EQ(texte(Spires, "TxtS"), o.ecran[2].split(' ', Qt::SkipEmptyParts).first());
    }
}

TEST_F(Filtres, DeuxFoisLeMemeMenuDonneLeMemeEcran)
{
    menu("menuFiltrePasseBas");
    const QStringList filtre = ecranFiltre(Bas);
    const QStringList spires = ecranSpires();
    // Positions are recorded so the test can check that reopening does not move either window.
    const QList<float> places{fenetre(Bas)->Top(), fenetre(Bas)->Left(), fenetre(Spires)->Top(),
                              fenetre(Spires)->Left()};
    // Disturb both windows, then choose the item again.
    saisir(Bas, "TxtZCharge", "50");
    cliquer(Spires, "OpnH");
    controle<BarreDefilement>(Spires, "HscrlE")->setValue(10);
    saisir(Spires, "TxtF", "3");
    // Choosing the same item again restores both screens to their defaults, undoing every change
    // above.
    menu("menuFiltrePasseBas");
    EXPECT_EQ(ecranFiltre(Bas), filtre);
    EXPECT_EQ(ecranSpires(), spires);
    EXPECT_EQ((QList<float>{fenetre(Bas)->Top(), fenetre(Bas)->Left(), fenetre(Spires)->Top(),
                            fenetre(Spires)->Left()}),
              places);
}

TEST_F(Filtres, LesDeuxFiltresDonnentUneBobineRealisable)
{
    // 1 mm wire on a 50 mm former, rewritten at each result: never a
    // former narrower than the wire.
    menu("menuFiltrePasseBas");
    // Wire 2 mm on a 1 mm former is impossible; the next filter result overwrites both fields.
    saisir(Spires, "TxtF", "2");
    saisir(Spires, "TxtD", "1");
    saisir(Bas, "TxtFreq", "7000000");
    saisir(Bas, "TxtZCharge", "50");
    EXPECT_EQ(texte(Spires, "TxtF"), "1");
    EXPECT_EQ(texte(Spires, "TxtD"), "50");
    menu("MenuPasseHaut");
    saisir(Spires, "TxtF", "2");
    saisir(Haut, "TxtFreq", "20000");
    EXPECT_EQ(texte(Spires, "TxtF"), "1");
    EXPECT_EQ(texte(Spires, "TxtD"), "50");
}

TEST_F(Filtres, EntreeVideOuNegativeGardeTout)
{
    menu("menuFiltrePasseBas");
    // Drops the Z and F inputs, which keep whatever was typed, and keeps only the results.
    const QStringList filtre = ecranFiltre(Bas).mid(2);
    const QStringList spires = ecranSpires();
    for (const char* champ : {"TxtFreq", "TxtZCharge"}) {
        // Empty, non-numeric, negative, a lone minus and an overflowing exponent must each leave
        // every result unchanged.
        for (const char* t : {"", "abc", "-3000", "-", "1e999"}) {
            saisir(Bas, champ, t);
            EXPECT_EQ(ecranFiltre(Bas).mid(2), filtre) << champ << " " << t;
            EXPECT_EQ(ecranSpires(), spires) << champ << " " << t;
        }
        // Restores the default before the next field, so the saved screens still match.
        saisir(Bas, champ, champ == QString("TxtFreq") ? "3000" : "2500");
    }
    // An inductance beyond the double range leaves everything as it was.
    saisir(Bas, "TxtFreq", "1e-306");
    EXPECT_EQ(ecranFiltre(Bas).mid(2), filtre);
    EXPECT_EQ(ecranSpires(), spires);
}

TEST_F(Filtres, LaBobineFermeeEstRechargeeParLeFiltre)
{
    menu("MenuPasseHaut");
    // close() only schedules deletion; sending the DeferredDelete events now makes the window
    // really unloaded before the check.
    fenetre(Spires)->cadreMdi()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(fenetre(Spires), nullptr);
    // A new filter result loads the coil-turns window again and shows it.
    saisir(Haut, "TxtFreq", "20000");
    ASSERT_NE(fenetre(Spires), nullptr);
    EXPECT_TRUE(fenetre(Spires)->estVisible());
    // 2500 / (4π·20000) ≈ 0.009947 H, shown as 9.947183 with the mili prefix.
    EXPECT_EQ(texte(Haut, "TxtSelf"), " 9.947183 mili");
    EXPECT_EQ(texte(Spires, "TxtS"), "9.947183");
    EXPECT_TRUE(selectionne("OptmH"));
    EXPECT_EQ(texte(Spires, "TxtF"), "1");
    EXPECT_EQ(texte(Spires, "TxtD"), "50");
}

TEST_F(Filtres, LaBobineSuitLUniteDuPrefixe)
{
    menu("menuFiltrePasseBas");
    // From mH to nH, pH and back; the user's unit choice afterwards is kept
    // until the next calculation of the filter.
    saisir(Bas, "TxtZCharge", "1");
    // 1 / (π·1e7) ≈ 3.18e-8 H, so the nano prefix and the nH option are selected.
    saisir(Bas, "TxtFreq", "10000000");
    EXPECT_EQ(texte(Bas, "TxtSelf"), " 31.830988 nano");
    EXPECT_TRUE(selectionne("OpnH"));
    EXPECT_EQ(texte(Spires, "TxtS"), "31.830988");
    saisir(Bas, "TxtFreq", "10000000000");
    EXPECT_EQ(texte(Bas, "TxtSelf"), " 31.830988 pico");
    EXPECT_TRUE(selectionne("OptpH"));
    // A manual unit change keeps TxtS as it is until the filter calculates again.
    cliquer(Spires, "OptmmH");
    EXPECT_EQ(texte(Spires, "TxtS"), "31.830988");
    // 2500 / (π·1e10) ≈ 7.96e-8 H, so the next calculation moves the unit back to nH.
    saisir(Bas, "TxtZCharge", "2500");
    EXPECT_TRUE(selectionne("OpnH"));
    saisir(Bas, "TxtFreq", "3000");
    EXPECT_TRUE(selectionne("OptmH"));
    EXPECT_EQ(texte(Spires, "TxtS"), "265.258238");
}

} // namespace
