/*
 * Checks the SMD resistor window Cms. Choosing a package size in LstCms fills in its length and
 * width. A marking typed into TxtMarquage is checked at each key and then decoded on Calculer into
 * a value and a power of ten, under the marking system set by three option buttons. A refused
 * marking is replaced by the text Erreur de saisie, fully selected, and erreurSelectionnee tests
 * for both of these at once. Editing the marking or switching the system empties both results, so
 * each decode is read through resultats() after BtnCmsCalculer.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QtTest/QTest>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("Cms");

class ResistancesCms : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuCondensateursCMS");
        ASSERT_NE(fenetre(W), nullptr);
    }
    QString t(const QString& nom) const { return texte(W, nom); }
    QLineEdit* marquage() const { return champ(W, "TxtMarquage"); }
    // Types the marking key by key into the emptied field, then decodes.
    void decoder(const char* option, const QString& m)
    {
        // The option is clicked before typing because the keystroke check depends on the chosen
        // system.
        cliquer(W, option);
        marquage()->clear();
        taper(W, "TxtMarquage", m);
        cliquer(W, "BtnCmsCalculer");
    }
    QStringList resultats() const { return {t("TxtMarquage"), t("TxtValeur"), t("TxtExposant")}; }
    bool erreurSelectionnee() const
    {
        // The selection matters because it lets the next key replace the error text instead of
        // adding to it.
        return t("TxtMarquage") == "Erreur de saisie" && marquage()->selectedText() == "Erreur de saisie";
    }
};

TEST_F(ResistancesCms, OuvertureCentreeAvecSesValeurs)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Résistances CMS");
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    EXPECT_EQ(f->Top(), (principale()->Height() - f->Height()) / 2.0f);
    // The window's pixel size equals its twip sizes converted by Px.
    EXPECT_EQ(f->width(), Px(3975));
    EXPECT_EQ(f->height(), Px(4950));

    Liste* l = controle<Liste>(W, "LstCms");
    EXPECT_EQ(l->ListCount(), 5);
    EXPECT_EQ(l->Text(), "1206");
    EXPECT_EQ(t("TxtLongueur"), "3.048");
    EXPECT_EQ(t("TxtLargeur"), "1.524");
    EXPECT_TRUE(controle<Option>(W, "Opt3Digits")->Value());
    EXPECT_FALSE(controle<Option>(W, "Opt4Digits")->Value());
    EXPECT_FALSE(controle<Option>(W, "OptE96")->Value());
    for (const char* nom : {"TxtMarquage", "TxtValeur", "TxtExposant"}) EXPECT_EQ(t(nom), "") << nom;

    struct Texte { const char* nom; const char* texte; };
    const Texte textes[] = {{"LblCms", "Taille CMS"}, {"LblLongueur", "Longueur (mm)"}, {"LblLargeur", "Largeur (mm)"},
                            {"Opt3Digits", "Marquage sur 3 digits"}, {"Opt4Digits", "Marquage sur 4 digits"},
                            {"OptE96", "Série E96"}, {"LblMarquage", "Marquage"}, {"BtnCmsCalculer", "Calculer"},
                            {"LblValeur", "Valeur (Ohms)"}, {"LblExposant", "x 10 puissance"}};
    for (const Texte& x : textes) EXPECT_EQ(t(x.nom), QString::fromUtf8(x.texte)) << x.nom;
    for (const char* nom : {"Line1", "Line2", "ImageCms"}) EXPECT_NE(controle(W, nom), nullptr) << nom;
    for (const char* nom : {"TxtLongueur", "TxtLargeur", "TxtMarquage", "TxtValeur", "TxtExposant"})
        EXPECT_EQ(champ(W, nom)->alignment(), Qt::AlignCenter) << nom;
    EXPECT_TRUE(champ(W, "TxtValeur")->isReadOnly());
    EXPECT_EQ(champ(W, "TxtValeur")->palette().color(QPalette::Base), CouleurVB(0xFFFF80));
}

TEST_F(ResistancesCms, TaillesDeBoitier)
{
    struct Cas { const char* taille; const char* longueur; const char* largeur; };
    // The sizes fit hundredths of an inch. 1206 gives 12 × 0.254 = 3.048 mm by 06 × 0.254 = 1.524
    // mm, and 2010 gives 5.08 by 2.54.
    const Cas cas[] = {{"402", "1.016", "0.508"}, {"603", "1.524", "0.762"}, {"805", "2.032", "1.27"},
                       {"2010", "5.08", "2.54"}, {"1206", "3.048", "1.524"}};
    Liste* l = controle<Liste>(W, "LstCms");
    for (const Cas& c : cas) {
        // Selects the entry whose text matches exactly.
        l->setListIndex(l->row(l->findItems(c.taille, Qt::MatchExactly).first()));
        EXPECT_EQ(t("TxtLongueur"), c.longueur) << c.taille;
        EXPECT_EQ(t("TxtLargeur"), c.largeur) << c.taille;
    }
}

TEST_F(ResistancesCms, MarquagesDecodes)
{
    struct Cas { const char* option; const char* tape; QStringList attendu; };
    // 4R7 reads as 47 × 10^-1, and 472 as 47 × 10^2. The lowercase r47 is uppercased and gives 47
    // × 10^-2. In E96, the two digits pick a value and the letter picks the exponent: 01A = 100 ×
    // 10^0 and 01C = 100 × 10^2. 97 lies past the 96 codes, so its value stays empty.
    const Cas cas[] = {
        {"Opt3Digits", "4R7", {"4R7", "47", "-1"}}, {"Opt3Digits", "r47", {"R47", "47", "-2"}},
        {"Opt3Digits", "472", {"472", "47", "2"}},  {"Opt3Digits", "047", {"047", "4", "7"}},
        {"Opt4Digits", "4702", {"4702", "470", "2"}},
        {"OptE96", "01a", {"01A", "100", "0"}},     {"OptE96", "01C", {"01C", "100", "2"}},
        {"OptE96", "68x", {"68X", "499", "-1"}},    {"OptE96", "12S", {"12S", "130", "-1"}},
        {"OptE96", "12R", {"12R", "130", "-2"}},    {"OptE96", "97A", {"97A", "", "0"}},
    };
    for (const Cas& c : cas) {
        decoder(c.option, QString::fromLatin1(c.tape));
        EXPECT_EQ(resultats(), c.attendu) << c.tape;
    }
}

// The marking is checked as it is typed, on its last character: 4R7 passes
// through 4R; a character the system never prints turns it into the error
// text, selected so that the next key starts the marking again.
TEST_F(ResistancesCms, ErreurDeSaisiePendantLaFrappe)
{
    struct Cas { const char* option; const char* tape; };
    // Each last character is one the chosen system never prints: a slash or k in three digits, R
    // in four digits, G as an E96 letter.
    const Cas cas[] = {{"Opt3Digits", "4/"}, {"Opt3Digits", "4k"}, {"Opt4Digits", "4R"}, {"OptE96", "12G"}};
    for (const Cas& c : cas) {
        cliquer(W, c.option);
        marquage()->clear();
        taper(W, "TxtMarquage", QString::fromLatin1(c.tape));
        EXPECT_TRUE(erreurSelectionnee()) << c.tape;
        // Typing 4 replaces the selected error text.
        taper(W, "TxtMarquage", "4");
        EXPECT_EQ(t("TxtMarquage"), "4") << c.tape;
    }

    cliquer(W, "Opt3Digits");
    marquage()->clear();
    taper(W, "TxtMarquage", "4R");
    EXPECT_EQ(t("TxtMarquage"), "4R");
    // 4R is a valid start of 4R7, so it stays, and the fixture's messages list stays empty.
    EXPECT_TRUE(messages.empty());
}

// The whole marking is checked before it is decoded: what the keystroke
// check let through but no marking system prints decodes nothing.
TEST_F(ResistancesCms, MarquageIncompletOuMalFormeRefuseAuCalcul)
{
    struct Cas { const char* option; const char* tape; };
    // Each of these passes the keystroke check but fails as a whole marking: an R at the end, too
    // few or too many characters, two R, or an E96 letter placed before the digits.
    const Cas cas[] = {{"Opt3Digits", "47R"}, {"Opt3Digits", "47"},   {"Opt3Digits", "4722"},
                       {"Opt3Digits", "RR7"}, {"Opt4Digits", "470"},  {"OptE96", "1A"},
                       {"OptE96", "A12"},     {"OptE96", "012A"}};
    for (const Cas& c : cas) {
        // A valid decode comes first, so the refusal is seen to empty results that were there.
        decoder("Opt3Digits", "472");
        decoder(c.option, QString::fromLatin1(c.tape));
        EXPECT_TRUE(erreurSelectionnee()) << c.tape;
        EXPECT_EQ(t("TxtValeur"), "") << c.tape;
        EXPECT_EQ(t("TxtExposant"), "") << c.tape;
    }
    // "Calculer" on the error text itself keeps it, selected.
    cliquer(W, "BtnCmsCalculer");
    EXPECT_TRUE(erreurSelectionnee());
    // The button had the focus: the next key still goes to the marking.
    principale()->activateWindow();
    // The main window must be active for the setFocus below to take effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(principale()));
    controle<QWidget>(W, "BtnCmsCalculer")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), controle<QWidget>(W, "BtnCmsCalculer"));
    cliquer(W, "BtnCmsCalculer");
    QTest::keyClicks(QApplication::focusWidget(), "1");
    // The key typed at the focused widget landed in the marking, so clicking Calculer returned the
    // focus there.
    EXPECT_EQ(t("TxtMarquage"), "1");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ResistancesCms, ModifierLeMarquageVideLesResultats)
{
    decoder("Opt3Digits", "472");
    ASSERT_EQ(t("TxtValeur"), "47");
    // Deleting one character empties both results at once.
    QTest::keyClick(marquage(), Qt::Key_Backspace);
    EXPECT_EQ(t("TxtValeur"), "");
    EXPECT_EQ(t("TxtExposant"), "");
    saisir(W, "TxtMarquage", "");
    EXPECT_EQ(resultats(), QStringList({"", "", ""}));
}

// Another marking system empties the results and checks the marking again;
// decoding then reads it in the new system.
TEST_F(ResistancesCms, UnAutreSystemeVerifieLeMarquage)
{
    decoder("OptE96", "01C");
    ASSERT_EQ(t("TxtValeur"), "100");
    cliquer(W, "Opt3Digits");
    // 01C is not a three-digit marking, so switching the system refuses it at once and empties the
    // value.
    EXPECT_TRUE(erreurSelectionnee());
    EXPECT_EQ(t("TxtValeur"), "");

    decoder("Opt3Digits", "470");
    ASSERT_EQ(t("TxtValeur"), "47");
    cliquer(W, "Opt4Digits");
    // 470 is kept when switching to four digits, since it can still grow into a four-digit
    // marking, but Calculer refuses it as incomplete.
    EXPECT_EQ(resultats(), QStringList({"470", "", ""}));
    cliquer(W, "BtnCmsCalculer");
    EXPECT_TRUE(erreurSelectionnee());

    saisir(W, "TxtMarquage", "4700");
    cliquer(W, "BtnCmsCalculer");
    // 4700 in four digits decodes as 470 × 10^0.
    EXPECT_EQ(resultats(), QStringList({"4700", "470", "0"}));
    cliquer(W, "OptE96");
    // Switching to E96 keeps 4700 as text but empties the results without turning it into the
    // error text.
    EXPECT_EQ(resultats(), QStringList({"4700", "", ""}));
}

} // namespace
