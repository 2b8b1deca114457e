/*
 * Tests the double-pi filter window: its opening layout, the six results computed from centre
 * frequency, bandwidth and the two impedances, and the way L1 drives the coil-turns window,
 * including the unit option chosen for its prefix. Further tests cover one message box per change
 * while a field is negative, silent refusal of empty, zero, unreadable or overflowing inputs and
 * of bandwidths of 2·F0 or more, reopening of a closed coil window, and field widths. The fixture
 * reads results in `Resultats` order and reads the coil screen as five texts followed by the names
 * of the selected unit options.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "appli.h"
#include "common/twips.h"

namespace {

const QString Fen = "FiltreEnDoublePi";
const QString Spires = "CalculNombreSpires";
// Reading order of the six results; `ResultatsDefaut` and the expected lists of `Exemples` follow
// it.
const char* const Resultats[] = {"TxtC1", "TxtC2", "TxtL1", "TxtC3", "TxtL2", "TxtC4"};
const QString Message = "La valeur doit être positive";

class FiltreEnDoublePi : public Appli {
protected:
    QStringList resultats() const
    {
        QStringList t;
        for (const char* nom : Resultats) t << texte(Fen, nom);
        return t;
    }
    bool selectionne(const char* nom) const { return controle<Option>(Spires, nom)->Value(); }
    // The five texts come first, then the names of the selected unit options, so one comparison
    // also checks the unit chosen for L1.
    QStringList ecranSpires() const
    {
        QStringList t;
        for (const char* nom : {"TxtS", "TxtF", "TxtD", "TxtN", "TxtL"}) t << texte(Spires, nom);
        for (const char* nom : {"OptmH", "OptmmH", "OpnH", "OptpH"})
            if (selectionne(nom)) t << nom;
        return t;
    }
    // Fills F0, BP, Zin and Zout in that order; each `saisir` can recompute, so a case passes
    // through mixed old and new inputs before the last one is entered.
    void saisirTout(const QStringList& entrees)
    {
        const char* const noms[] = {"TxtF0", "TxtBP", "TxtZin", "TxtZout"};
        for (int i = 0; i < 4; ++i) saisir(Fen, noms[i], entrees[i]);
    }
};

// C2 tunes the series resonator C2–L1 to F0.
const QStringList ResultatsDefaut{" 224.161891 pico", " 31.572097 pico", " 15.915494 micro",
                                  " 390.086682 pico", " 1.585063 micro",  " 317.012787 pico"};
const QStringList SpiresDefaut{"15.915494", "1", "50", "16.8", " 21.9", "OptmmH"};

} // namespace

TEST_F(FiltreEnDoublePi, OuvertureEtPlacement)
{
    menu("MenuFiltreEnDoublePi");
    Feuille* f = fenetre(Fen);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Filtre en douple Pi");
    EXPECT_EQ(texte(Fen, "LabelAide"), "Entrer vos valeurs dans les champs sur fond vert");
    const QFont aide = controle<QLabel>(Fen, "LabelAide")->font();
    EXPECT_TRUE(aide.bold());
    EXPECT_EQ(aide.pointSizeF(), 12);
    EXPECT_EQ(aide.family(), "Times New Roman");
    const struct {
        const char *champ, *libelle, *unite, *defaut;
    } entrees[] = {
        {"TxtF0", "Fréquence centrale", "MHz", "7.1"},
        {"TxtBP", "Bande passante", "MHz", "1"},
        {"TxtZin", "Z in en Ohms", nullptr, "50"},
        {"TxtZout", "Z out en Ohms", nullptr, "50"},
    };
    for (const auto& e : entrees) {
        // `mid(3)` drops the "Txt" prefix, so "TxtF0" gives "F0", which names "LblF0" and
        // "LblUniteF0".
        const QString nom = QString::fromUtf8(e.champ).mid(3);
        EXPECT_EQ(texte(Fen, e.champ), e.defaut);
        EXPECT_EQ(texte(Fen, "Lbl" + nom), QString::fromUtf8(e.libelle));
        // Zin and Zout have no unit label, so a null unit skips that check.
        if (e.unite) {
            EXPECT_EQ(texte(Fen, "LblUnite" + nom), e.unite);
        }
        EXPECT_EQ(champ(Fen, e.champ)->palette().color(QPalette::Base), CouleurVB(0xC0FFC0)) << e.champ;
    }
    EXPECT_EQ(resultats(), ResultatsDefaut);
    for (const char* nom : Resultats) {
        QLineEdit* c = champ(Fen, nom);
        EXPECT_TRUE(c->isReadOnly()) << nom;
        EXPECT_EQ(c->palette().color(QPalette::Base), CouleurVB(0xFFFFC0)) << nom;
        // Each result's label shows its name without the prefix; for example "LblC1" reads "C1".
        EXPECT_EQ(texte(Fen, "Lbl" + QString(nom).mid(3)), QString(nom).mid(3));
    }
    EXPECT_EQ((QList<float>{f->Top(), f->Left()}), (QList<float>{1500, 3000}));
    Feuille* spires = fenetre(Spires);
    ASSERT_NE(spires, nullptr);
    EXPECT_TRUE(spires->estVisible());
    EXPECT_EQ((QList<float>{spires->Top(), spires->Left()}), (QList<float>{6000, 8300}));
    // The first inductance and the fixed wire and inner diameters.
    EXPECT_EQ(ecranSpires(), SpiresDefaut);
    // Opening with the default inputs must raise no message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(FiltreEnDoublePi, Exemples)
{
    const struct {
        QStringList entrees, resultats, spires;
    } cas[] = {
        {{"7.1", "1", "50", "50"}, ResultatsDefaut, SpiresDefaut},
        {{"14.2", "0.5", "50", "200"},
         {" 112.080945 pico", " 2.631008 pico", " 47.746482 micro", " 83.342428 pico", " 2.377595 micro",
          " 39.626598 pico"},
         {"47.746482", "1", "50", "36.7", " 47.7", "OptmmH"}},
    };
    menu("MenuFiltreEnDoublePi");
    for (const auto& c : cas) {
        saisirTout(c.entrees);
        EXPECT_EQ(resultats(), c.resultats) << c.entrees.join(' ').toStdString();
        EXPECT_EQ(ecranSpires(), c.spires) << c.entrees.join(' ').toStdString();
    }
    EXPECT_TRUE(messages.empty());
}

// The coil is wound on the low-pass filter's former: the same inductance
// from either window gives the same coil.
TEST_F(FiltreEnDoublePi, MemeBobineQueLeFiltrePasseBas)
{
    menu("MenuFiltreEnDoublePi");
    EXPECT_EQ(texte(Fen, "TxtL1"), " 15.915494 micro");
    EXPECT_EQ(ecranSpires(), SpiresDefaut);
    // 50 ohms cut off at 1 MHz: L = 50 / (π · 10⁶), the same 15.915494 µH.
    const QString bas = "FiltrePasseBas";
    menu("menuFiltrePasseBas");
    saisir(bas, "TxtZCharge", "50");
    saisir(bas, "TxtFreq", "1000000");
    EXPECT_EQ(texte(bas, "TxtSelf"), " 15.915494 micro");
    EXPECT_EQ(ecranSpires(), SpiresDefaut);
}

TEST_F(FiltreEnDoublePi, UnChampNegatifDonneUnMessageParChangement)
{
    menu("MenuFiltreEnDoublePi");
    const QStringList spires = ecranSpires();
    saisir(Fen, "TxtZin", "-50");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, Message);
    EXPECT_EQ(messages[0].titre, "Ondaric");
    EXPECT_EQ(messages[0].boutons, Boutons::Ok);
    // Every change of any field reports it again, and only once.
    saisir(Fen, "TxtF0", "7");
    saisir(Fen, "TxtBP", "2");
    saisir(Fen, "TxtZout", "75");
    EXPECT_EQ(messages.size(), 4u);
    EXPECT_EQ(resultats(), ResultatsDefaut);
    EXPECT_EQ(ecranSpires(), spires);
    // Two negative fields: only the first is reported.
    saisir(Fen, "TxtF0", "-7");
    EXPECT_EQ(messages.size(), 5u);
    // An empty field before the negative one stops silently.
    saisir(Fen, "TxtF0", "");
    saisir(Fen, "TxtBP", "3");
    EXPECT_EQ(messages.size(), 5u);
    // Once F0 is back, Zin is still -50, so the F0 and BP changes each report it: 6, then 7.
    saisir(Fen, "TxtF0", "7.1");
    saisir(Fen, "TxtBP", "1");
    EXPECT_EQ(messages.size(), 7u);
    saisir(Fen, "TxtZin", "50");
    saisir(Fen, "TxtZout", "50");
    // With Zin at 50 no further box appears, and the results return to their defaults.
    EXPECT_EQ(messages.size(), 7u);
    EXPECT_EQ(resultats(), ResultatsDefaut);
}

TEST_F(FiltreEnDoublePi, MoinsTapeToucheParTouche)
{
    // "-" reads 0 and stops silently; "-5" and "-50" each give one box.
    menu("MenuFiltreEnDoublePi");
    // Empties Zout so that typing passes through "-", "-5" and "-50".
    saisir(Fen, "TxtZout", "");
    taper(Fen, "TxtZout", "-50");
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(resultats(), ResultatsDefaut);
}

TEST_F(FiltreEnDoublePi, ChampVideOuNulSansMessage)
{
    menu("MenuFiltreEnDoublePi");
    const QStringList spires = ecranSpires();
    for (const char* nom : {"TxtF0", "TxtBP", "TxtZin", "TxtZout"}) {
        const QString avant = texte(Fen, nom);
        // None of these five texts may raise a box or move any result; the earlier value is
        // restored before the next field.
        for (const char* t : {"", "0", "abc", "-", "1e999"}) {
            saisir(Fen, nom, t);
            EXPECT_EQ(resultats(), ResultatsDefaut) << nom << " " << t;
        }
        saisir(Fen, nom, avant);
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ecranSpires(), spires);
}

TEST_F(FiltreEnDoublePi, BandeDeDeuxFoisF0OuPlusNeCalculeRien)
{
    menu("MenuFiltreEnDoublePi");
    const QStringList spires = ecranSpires();
    // With F0 = 7.1, a BP of 14.2 puts the lower edge at 7.1 − 14.2 / 2 = 0, which is refused just
    // as wider bands are.
    for (const char* bp : {"14.2", "20", "1e300"}) {
        saisir(Fen, "TxtBP", bp);
        EXPECT_EQ(resultats(), ResultatsDefaut) << bp;
        EXPECT_EQ(ecranSpires(), spires) << bp;
    }
    EXPECT_TRUE(messages.empty());
    // Just below, the lower band edge is above 0 and the filter is computed.
    saisir(Fen, "TxtBP", "14.1");
    EXPECT_NE(resultats(), ResultatsDefaut);
    // Each result must still be formatted with its leading space and must contain no infinity or
    // NaN.
    for (const QString& r : resultats()) {
        EXPECT_TRUE(r.startsWith(' ')) << r.toStdString();
        EXPECT_FALSE(r.contains("inf") || r.contains("nan")) << r.toStdString();
    }
}

TEST_F(FiltreEnDoublePi, LaBobineEstDonneeDansLUniteDuPrefixe)
{
    menu("MenuFiltreEnDoublePi");
    // 1 GHz wide of 100 MHz: L1 in nH; 10 kHz wide of 1 kHz: L1 in mH.
    saisirTout({"1000", "100", "50", "50"});
    EXPECT_EQ(texte(Fen, "TxtL1"), " 159.154943 nano");
    EXPECT_EQ(ecranSpires().mid(0, 3), (QStringList{"159.154943", "1", "50"}));
    // An L1 in nano must select the "OpnH" option, and one in mili must select "OptmH".
    EXPECT_TRUE(selectionne("OpnH"));
    saisirTout({"0.01", "0.001", "50", "50"});
    EXPECT_EQ(texte(Fen, "TxtL1"), " 15.915494 mili");
    EXPECT_EQ(ecranSpires().mid(0, 3), (QStringList{"15.915494", "1", "50"}));
    EXPECT_TRUE(selectionne("OptmH"));
    // Returning to the defaults must select "OptmmH" again, so the option follows each new L1.
    saisirTout({"7.1", "1", "50", "50"});
    EXPECT_EQ(ecranSpires(), SpiresDefaut);
}

TEST_F(FiltreEnDoublePi, LaBobineFermeeEstRechargee)
{
    menu("MenuFiltreEnDoublePi");
    fenetre(Spires)->cadreMdi()->close();
    // Flushes deferred deletions so the closed coil window is really destroyed before `fenetre` is
    // asked for it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(fenetre(Spires), nullptr);
    // A filter change must recreate and show the coil window; with Zout 200, L1 becomes 23.873241
    // µH and is sent to it.
    saisir(Fen, "TxtZout", "200");
    ASSERT_NE(fenetre(Spires), nullptr);
    EXPECT_TRUE(fenetre(Spires)->estVisible());
    EXPECT_EQ(texte(Fen, "TxtL1"), " 23.873241 micro");
    EXPECT_EQ(ecranSpires().mid(0, 3), (QStringList{"23.873241", "1", "50"}));
}

TEST_F(FiltreEnDoublePi, LesResultatsLongsSeLisentEnEntier)
{
    menu("MenuFiltreEnDoublePi");
    // A BP of 0.016 MHz gives the longest L1 text, 994.718394 µH, for the width check below.
    saisir(Fen, "TxtBP", "0.016");
    EXPECT_EQ(texte(Fen, "TxtL1"), " 994.718394 micro");
    for (const char* nom : Resultats) {
        const QLineEdit* c = champ(Fen, nom);
        const int largeurTexte = QFontMetrics(c->font()).horizontalAdvance(c->text());
        EXPECT_LE(largeurTexte + 12, c->width()) << nom << " " << c->text().toStdString();
    }
}
