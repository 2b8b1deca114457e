/*
 * Tests the band-pass and band-elimination filter windows: the labels, default inputs, results and
 * placement when each opens from its menu, and how edits to the load and the two frequencies
 * recompute the four results or leave them as they were. The `ouvertures` table drives the tests
 * that cover both windows; each row opens one window, and the tests then fill its fields through
 * the fixture's helpers. Results are always read in `Resultats` order, so every expected list has
 * two inductances followed by two capacitances. The coil-turns window opens beside the filter and
 * is checked to keep its own values.
 */
#include <QFontMetrics>
#include <QLineEdit>

#include "appli.h"
#include "circuits/filtresbande.h"
#include "common/nombres.h"
#include "common/twips.h"

namespace {

const QString Spires = "CalculNombreSpires";
const QString FenPasseBande = "FiltrePasseBande";
const QString FenElimination = "FiltreEliminationBande";
// Fixed reading order of the result fields (Self1, Self2, Capa1, Capa2); `resultats()` and every
// expected list in this file follow it.
const char* const Resultats[] = {"TxtSelf1", "TxtSelf2", "TxtCapa1", "TxtCapa2"};

class FenetresBande : public Appli {
protected:
    // Collects the four result texts of window `fen` in `Resultats` order, so the list compares
    // directly with `Ouverture::resultats`.
    QStringList resultats(const QString& fen) const
    {
        QStringList t;
        for (const char* nom : Resultats) t << texte(fen, nom);
        return t;
    }
    // The five coil-window texts, read in one fixed order so both checks in the opening test
    // compare against the same list.
    QStringList ecranSpires() const
    {
        QStringList t;
        for (const char* nom : {"TxtS", "TxtF", "TxtD", "TxtN", "TxtL"}) t << texte(Spires, nom);
        return t;
    }
};

// One row per band filter: the menu entry that opens it, its expected caption and frequency
// labels, the positions of the window and of the coil window, the default load, F1 and F2, and the
// four default results.
struct Ouverture {
    const char* menu;
    QString fenetre, caption, libelleF1, libelleF2;
    float top, left, spiresTop, spiresLeft;
    QStringList entrees, resultats;
};

const Ouverture ouvertures[] = {
    {"menuFiltrePasseBande", FenPasseBande, "Filtre passe-bande", "Fréquence d'ouverture en Hz",
     "Fréquence de coupure en Hz", 3000, 2000, 6000, 8200, {"2500", "1000", "5000"},
     {" 159.154943 mili", " 198.943678 mili", " 31.830988 nano", " 25.46479 nano"}},
    {"menuFiltreEliminationDeBande", FenElimination, "Filtre à élimination de bande", "Fréquence de début en Hz",
     "Fréquence de fin en Hz", 2000, 2000, 5000, 8000, {"2500", "5000", "20000"},
     {" 13.262911 mili", " 119.366207 mili", " 19.098593 nano", " 2.122065 nano"}},
};

} // namespace

TEST_F(FenetresBande, OuvertureAvecLaBobineASesValeursParDefaut)
{
    for (const Ouverture& o : ouvertures) {
        SCOPED_TRACE(o.menu);
        menu(o.menu);
        Feuille* f = fenetre(o.fenetre);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), o.caption);
        EXPECT_EQ(texte(o.fenetre, "LblZCharge"), "Impédance de charge");
        EXPECT_EQ(texte(o.fenetre, "LblFreq1"), o.libelleF1);
        EXPECT_EQ(texte(o.fenetre, "LblFreq2"), o.libelleF2);
        EXPECT_EQ(texte(o.fenetre, "LblSelf1"), "Self1 en Henry");
        EXPECT_EQ(texte(o.fenetre, "LblCapa1"), "Capacité1 en Farad");
        EXPECT_EQ(texte(o.fenetre, "LblSelf2"), "Self2 en Henry");
        EXPECT_EQ(texte(o.fenetre, "LblCapa2"), "Capacité2 en Farad");
        EXPECT_EQ((QStringList{texte(o.fenetre, "TxtZCharge"), texte(o.fenetre, "TxtFreq1"),
                               texte(o.fenetre, "TxtFreq2")}),
                  o.entrees);
        EXPECT_EQ(resultats(o.fenetre), o.resultats);
        // Every result field must be read-only and have the `0xFFFF80` background given through
        // `CouleurVB`.
        for (const char* nom : Resultats) {
            QLineEdit* c = champ(o.fenetre, nom);
            EXPECT_TRUE(c->isReadOnly()) << nom;
            EXPECT_EQ(c->palette().color(QPalette::Base), CouleurVB(0xFFFF80)) << nom;
        }
        EXPECT_EQ((QList<float>{f->Top(), f->Left()}), (QList<float>{o.top, o.left}));
        // Shown beside the filter, the coil-turns window keeps its own
        // defaults: neither band filter writes into it.
        Feuille* spires = fenetre(Spires);
        ASSERT_NE(spires, nullptr);
        EXPECT_TRUE(spires->estVisible());
        EXPECT_EQ((QList<float>{spires->Top(), spires->Left()}), (QList<float>{o.spiresTop, o.spiresLeft}));
        EXPECT_EQ(ecranSpires(), (QStringList{"10", "1.75", "100", "7.8", " 16.1"}));
        // Typing a load into the filter recomputes the filter, yet the coil screen must read the
        // same five texts before and after.
        saisir(o.fenetre, "TxtZCharge", "50");
        EXPECT_EQ(ecranSpires(), (QStringList{"10", "1.75", "100", "7.8", " 16.1"}));
    }
}

TEST_F(FenetresBande, QuaranteMetres)
{
    const struct {
        const char* menu;
        QString fenetre;
        QStringList resultats;
    } cas[] = {
        {"menuFiltrePasseBande", FenPasseBande,
         {" 15.78918 nano", " 79.577471 micro", " 31.830988 nano", " 6.315672 pico"}},
        {"menuFiltreEliminationDeBande", FenElimination,
         {" 19.894367 micro", " 63.156723 nano", " 25.262689 pico", " 7.957747 nano"}},
    };
    for (const auto& c : cas) {
        menu(c.menu);
        saisir(c.fenetre, "TxtZCharge", "50");
        // F2 goes in before F1 so the band stays ordered at each step: setting F1 to 7000000 first
        // would sit above the default F2 of 5000.
        saisir(c.fenetre, "TxtFreq2", "7200000");
        saisir(c.fenetre, "TxtFreq1", "7000000");
        EXPECT_EQ(resultats(c.fenetre), c.resultats) << c.menu;
    }
}

TEST_F(FenetresBande, BandeALEnversOuChargeInutilisableGardeLesResultats)
{
    // Each change alone, from the defaults.
    const struct {
        const char *champ, *texte;
    } refus[] = {
        {"TxtFreq1", "99999"},  {"TxtFreq1", "-1000"},  {"TxtFreq1", ""},      {"TxtFreq1", "abc"},
        {"TxtFreq1", "1e-307"}, {"TxtFreq2", "1"},      {"TxtFreq2", "1e999"}, {"TxtFreq2", "-"},
        {"TxtZCharge", "-2500"}, {"TxtZCharge", "0"},   {"TxtZCharge", ""},    {"TxtZCharge", "1e400"},
    };
    for (const Ouverture& o : ouvertures) {
        SCOPED_TRACE(o.menu);
        menu(o.menu);
        // Each rejected text is tried alone against the defaults, and the results must stay those
        // the window opened with.
        for (const auto& r : refus) {
            const QString avant = texte(o.fenetre, r.champ);
            saisir(o.fenetre, r.champ, r.texte);
            EXPECT_EQ(resultats(o.fenetre), o.resultats) << r.champ << " " << r.texte;
            // Puts the earlier text back, so the next rejected case starts from the defaults
            // again.
            saisir(o.fenetre, r.champ, avant);
        }
        // F1 = 20000 and F2 = 5000, and F1 = F2 on the way.
        saisir(o.fenetre, "TxtFreq2", "5000");
        saisir(o.fenetre, "TxtFreq1", "20000");
        saisir(o.fenetre, "TxtFreq1", "5000");
        EXPECT_EQ(resultats(o.fenetre), o.resultats);
    }
}

TEST_F(FenetresBande, LaFrequenceDeCoupureTapeeNeMontreRienDeNegatif)
{
    // F2 typed key by key over F1 = 1000 passes through "8", "80" and
    // "800": none of them may show anything, and "8000" shows its section.
    menu("menuFiltrePasseBande");
    QStringList vus;
    // Records every text written into a result field, so the test can see intermediate values as
    // well as the final ones.
    for (const char* nom : Resultats)
        QObject::connect(champ(FenPasseBande, nom), &QLineEdit::textChanged, [&vus](const QString& t) { vus << t; });
    // Empties F2 first, so that typing starts from nothing and passes through "8", "80" and "800".
    saisir(FenPasseBande, "TxtFreq2", "");
    taper(FenPasseBande, "TxtFreq2", "8000");
    // The expected texts come from `PasseBande` and `Multiplicateur` for load 2500, F1 1000 and F2
    // 8000; `vus` must hold exactly these four, one write per field.
    const auto attendu = ::PasseBande(2500, 1000, 8000);
    ASSERT_TRUE(attendu.has_value());
    const QStringList section{Multiplicateur(attendu->self1), Multiplicateur(attendu->self2),
                              Multiplicateur(attendu->capa1), Multiplicateur(attendu->capa2)};
    EXPECT_EQ(vus, section);
    EXPECT_EQ(resultats(FenPasseBande), section);
    EXPECT_EQ(section[0], " 174.075719 mili");
}

TEST_F(FenetresBande, LesResultatsLongsSeLisentEnEntier)
{
    // 2.5 ohms from 1000 to 1796 Hz: inductances of three digits in micro.
    for (const Ouverture& o : ouvertures) {
        menu(o.menu);
        saisir(o.fenetre, "TxtZCharge", "2.5");
        saisir(o.fenetre, "TxtFreq2", "1796");
        saisir(o.fenetre, "TxtFreq1", "1000");
        for (const char* nom : Resultats) {
            const QLineEdit* c = champ(o.fenetre, nom);
            const int largeurTexte = QFontMetrics(c->font()).horizontalAdvance(c->text());
            // A result must fit its field with 12 pixels to spare, measured with the field's own
            // font.
            EXPECT_LE(largeurTexte + 12, c->width()) << nom << " " << c->text().toStdString();
        }
        if (o.fenetre == FenPasseBande) {
            EXPECT_EQ(texte(o.fenetre, "TxtSelf2"), " 999.716979 micro");
        }
    }
}
