/*
 * GUI tests for three inductance windows opened from the application's menus: a coil calculator
 * that computes only when its button is clicked, and hairpin-wire and strip-line calculators that
 * recompute on each field change. The fixture builds on Appli, whose helpers open a window by menu
 * item, find it by name, reach its controls, set or type field text, click buttons and read texts
 * back. Most tests open a window, change inputs, then compare the result field's text. Reopening a
 * window from its menu restores its defaults, and several tests rely on this to start each case
 * from the loaded values.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "appli.h"
#include "common/controles.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

// Window names used to look up each form. CasChange holds the hairpin's name as a literal, and the
// test compares it with Epingle to pick the result field, so the two strings must match.
const QString Self = "CalculSelf";
const QString Epingle = "WireInductance";
const QString Ruban = "StripLine";

class Inductances : public Appli {
protected:
    // Background of an edit field, read from its palette's Base role; the result fields are
    // expected to be cyan.
    QColor fond(const QString& fen, const QString& nom) const
    {
        return champ(fen, nom)->palette().color(QPalette::Base);
    }
    bool gras(const QString& fen, const QString& nom) const { return controle(fen, nom)->font().bold(); }
    // Checks that the window is centred in the main window, with the half-difference computed in
    // float. Because ASSERT_NE sits in a void helper, a missing window ends only this helper, not
    // the calling test.
    void centre(const QString& fen)
    {
        Feuille* f = fenetre(fen);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f) << fen.toStdString();
        EXPECT_EQ(f->Top(), (principale()->Height() - f->Height()) / 2.0f) << fen.toStdString();
    }
};

// ---- Opening each window from its menu ----

TEST_F(Inductances, ValeurDUneSelfAuChargement)
{
    menu("mnuCalculsSurSelf");
    Feuille* f = fenetre(Self);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Calcul de la valeur d'une self");
    EXPECT_EQ(f->Width(), 10575);
    EXPECT_EQ(f->Height(), 5970);
    centre(Self);
    // The coil's expected texts at load. The result field already shows a value for the defaults
    // D=100, L=312, N=55. With D and L converted to inches (3.937 and 12.283), d²N²/(18d+40l)
    // gives 46888 / 562.2 ≈ 83.40, which fits " 83.399501 micro".
    const struct {
        const char* nom;
        const char* texte;
    } textes[] = {
        {"Label1", "1 - Diamètre intérieur de la self en mm"},
        {"TxtD", "100"},
        {"Label2", "2 - Longueur de l'enroulement en mm"},
        {"TxtL", "312"},
        {"Label8", "3 - Nombre de spires"},
        {"TxtN", "55"},
        {"BtnCalculer", "Calculer"},
        {"Label5", "Inductance"},
        {"TxtS", " 83.399501 micro"},
        {"Label3", "Dans cette formule, les dimensions sont en inches. Les valeurs de D et L sont donc converties "
                   "avant le calcul de la valeur de la self."},
        {"Label7", "Référence : The ARRL HANDBOOK 1996 §6.22 "},
    };
    // fromUtf8 is needed because several expected texts contain accented characters.
    for (const auto& t : textes) EXPECT_EQ(texte(Self, t.nom), QString::fromUtf8(t.texte)) << t.nom;
    // TxtL is the one input not in bold; the next line checks it separately.
    for (const char* nom : {"TxtD", "TxtN", "TxtS", "Label5"}) EXPECT_TRUE(gras(Self, nom)) << nom;
    EXPECT_FALSE(gras(Self, "TxtL"));
    EXPECT_EQ(controle(Self, "TxtS")->font().pointSizeF(), 9.75);
    // The coil's result is read-only, unlike the result fields of the other two windows.
    EXPECT_TRUE(champ(Self, "TxtS")->isReadOnly());
    EXPECT_EQ(fond(Self, "TxtS"), CouleurVB(Couleurs::Cyan));
    EXPECT_EQ(controle(Self, "Label7")->palette().color(QPalette::WindowText), CouleurVB(0xC00000));
    // Both pictures must be found as Image controls.
    for (const char* nom : {"Picture1", "Picture2"}) EXPECT_NE(controle<Image>(Self, nom), nullptr) << nom;
    for (const char* nom : {"TxtD", "TxtL", "TxtN", "TxtS"})
        EXPECT_EQ(champ(Self, nom)->alignment(), Qt::AlignCenter) << nom;
}

TEST_F(Inductances, EpingleEtStripLineAuChargement)
{
    // champs lists three inputs followed by the result field, and labels and textesLabels run
    // parallel to it. defauts covers only the three inputs.
    const struct {
        const char* menu;
        QString fenetre;
        const char* caption;
        const char* image;
        QStringList champs, labels, textesLabels, defauts;
        const char* resultat;
    } ouvertures[] = {
        {"MenuWireInductance", Epingle, "Inductance d'une épingle", "Image2",
         {"TxtDiam", "TxtLong", "TxtHaut", "TxtInductance"},
         {"LblDiametre", "LblLength", "LblHaut", "LblSelf"},
         {"Diamètre du fil en mm", "Longueur en mm", "Hauteur en mm", "Inductance en H"},
         {"4.0005", "99.9998", "39.99992"},
         " 66.176862 nano"},
        {"MenuStripLine", Ruban, "Inductance d'une strip line", "Image1",
         {"TxtW", "TxtB", "TxtH", "TxtL"},
         {"Label1", "LblB", "Label2", "Label3"},
         {"Largeur (mm)", "Hauteur (mm)", "Epaisseur du support (mm)", "L (H)"},
         {"4", "100", "1"},
         " 84.001089 nano"},
    };
    for (const auto& o : ouvertures) {
        // Failures are tagged with the menu item, so the window at fault can be told apart.
        SCOPED_TRACE(o.menu);
        menu(o.menu);
        Feuille* f = fenetre(o.fenetre);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(o.caption));
        centre(o.fenetre);
        EXPECT_NE(controle<Image>(o.fenetre, o.image), nullptr);
        // All four fields, including the result, are centred and editable.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(texte(o.fenetre, o.labels[i]), o.textesLabels[i]);
            EXPECT_EQ(champ(o.fenetre, o.champs[i])->alignment(), Qt::AlignCenter) << o.champs[i].toStdString();
            EXPECT_FALSE(champ(o.fenetre, o.champs[i])->isReadOnly()) << o.champs[i].toStdString();
        }
        // Defaults are compared as exact text, so "4.0005" must not be reformatted on load.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(texte(o.fenetre, o.champs[i]), o.defauts[i]);
        // The result is already computed at load, before any field changes.
        EXPECT_EQ(texte(o.fenetre, o.champs[3]), QString::fromUtf8(o.resultat));
        EXPECT_EQ(fond(o.fenetre, o.champs[3]), CouleurVB(Couleurs::Cyan));
    }
}

// ---- The coil computes on its button only ----

TEST_F(Inductances, LaSelfNeCalculeQueSurLeBouton)
{
    menu("mnuCalculsSurSelf");
    saisir(Self, "TxtD", "10");
    saisir(Self, "TxtL", "20");
    saisir(Self, "TxtN", "10");
    // Three inputs changed, but the result still shows the default: setting a field does not
    // compute.
    EXPECT_EQ(texte(Self, "TxtS"), " 83.399501 micro");
    cliquer(Self, "BtnCalculer");
    // With D=10 mm, L=20 mm, N=10 (0.3937 in and 0.787 in): 0.155·100 / (7.087+31.5) ≈ 0.4017 µH,
    // shown in nano.
    EXPECT_EQ(texte(Self, "TxtS"), " 401.735497 nano");
    // Typed key by key, then computed: the same text.
    saisir(Self, "TxtN", "");
    // The field is emptied first, so the keys build "55" from nothing. With D=10 and L=20 this
    // gives 0.155·3025 / 38.58 ≈ 12.15 micro.
    taper(Self, "TxtN", "55");
    cliquer(Self, "BtnCalculer");
    EXPECT_EQ(texte(Self, "TxtS"), " 12.152498 micro");
}

TEST_F(Inductances, LaSelfGardeSonResultatSansCalculPossible)
{
    menu("mnuCalculsSurSelf");
    const struct {
        const char* champ;
        const char* texte;
    } cas[] = {
        {"TxtN", ""}, {"TxtN", "abc"}, {"TxtD", ""}, {"TxtL", "0"},
        // 18 D + 40 L = 0, then a negative inductance.
        {"TxtL", "-45"}, {"TxtL", "-312"},
    };
    for (const auto& c : cas) {
        // Each case reopens the window, so only its own field differs from the defaults and the
        // default result is what must remain.
        menu("mnuCalculsSurSelf");
        saisir(Self, c.champ, c.texte);
        cliquer(Self, "BtnCalculer");
        EXPECT_EQ(texte(Self, "TxtS"), " 83.399501 micro") << c.champ << " = " << c.texte;
    }
}

// The button reads what the fields show: turns typed before and since made
// unreadable do not come back with a new diameter.
TEST_F(Inductances, LaSelfNeReprendPasUneValeurQueSonChampNeMontrePlus)
{
    menu("mnuCalculsSurSelf");
    saisir(Self, "TxtD", "10");
    saisir(Self, "TxtL", "20");
    saisir(Self, "TxtN", "10");
    cliquer(Self, "BtnCalculer");
    ASSERT_EQ(texte(Self, "TxtS"), " 401.735497 nano");
    // N becomes unreadable, and then D changes. The click must not fall back on the N=10 typed
    // earlier.
    saisir(Self, "TxtN", "abc");
    saisir(Self, "TxtD", "50");
    cliquer(Self, "BtnCalculer");
    EXPECT_EQ(texte(Self, "TxtS"), " 401.735497 nano");
    saisir(Self, "TxtN", "10");
    cliquer(Self, "BtnCalculer");
    // Once N reads 10 again, the new D is used: d=1.9685 in gives 3.875·100 / (35.43+31.5) ≈ 5.79
    // micro.
    EXPECT_EQ(texte(Self, "TxtS"), " 5.789717 micro");
}

// ---- Hairpin and strip recompute on every change ----

// An input left unusable (unreadable, empty, negative, the wire on the
// plane) stops the calculation whatever field changes next; once it reads
// right again, the result follows every field.
TEST_F(Inductances, UneEntreeInutilisableArreteLesChangementsDesAutres)
{
    // champ is made unusable with inutilisable, and autre is then set to valeurAutre. avant is the
    // result expected meanwhile, which is still the default. apres is the result once champ is
    // restored. In the hairpin's second case, a height of 1 mm is below the 2.00025 mm radius of
    // the 4.0005 mm wire.
    const struct {
        const char* menu;
        QString fenetre;
        const char* resultat;
        const char* champ;
        const char* inutilisable;
        const char* autre;
        const char* valeurAutre;
        const char* avant;
        const char* apres;
    } cas[] = {
        {"MenuWireInductance", Epingle, "TxtInductance", "TxtDiam", "abc", "TxtHaut", "10", " 66.176862 nano",
         " 47.657404 nano"},
        {"MenuWireInductance", Epingle, "TxtInductance", "TxtHaut", "1", "TxtLong", "50", " 66.176862 nano",
         " 28.989694 nano"},
        {"MenuStripLine", Ruban, "TxtL", "TxtW", "", "TxtB", "50", " 84.001089 nano", " 35.180822 nano"},
        {"MenuStripLine", Ruban, "TxtL", "TxtH", "-4", "TxtW", "2", " 84.001089 nano", " 94.128201 nano"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.inutilisable);
        menu(c.menu);
        // The default text is kept so the field can be restored exactly.
        const QString valeur = texte(c.fenetre, c.champ);
        saisir(c.fenetre, c.champ, QString::fromUtf8(c.inutilisable));
        saisir(c.fenetre, c.autre, c.valeurAutre);
        EXPECT_EQ(texte(c.fenetre, c.resultat), c.avant);
        // Restoring recomputes with the other field's new value, so apres equals the single-change
        // result from the parameterised cases, for example TxtHaut=10 giving 47.657404 nano.
        saisir(c.fenetre, c.champ, valeur);
        EXPECT_EQ(texte(c.fenetre, c.resultat), c.apres);
    }
}

// A plain aggregate, so cases can be listed directly in testing::Values.
struct CasChange {
    const char* menu;
    const char* fenetre;
    const char* champ;
    const char* texte;
    const char* resultat;
};

// gtest uses this overload to print the parameter in failure messages, instead of raw bytes.
void PrintTo(const CasChange& c, std::ostream* os) { *os << c.fenetre << "." << c.champ << " = " << c.texte; }

class Changements : public Inductances, public ::testing::WithParamInterface<CasChange> {};

TEST_P(Changements, ChaqueChangementRecalculeOuGardeLeResultat)
{
    const CasChange& c = GetParam();
    menu(c.menu);
    const QString fen = c.fenetre;
    // The hairpin's result is TxtInductance; the strip line's is TxtL.
    const QString resultat = fen == Epingle ? "TxtInductance" : "TxtL";
    // Each case changes a single field from the defaults of a freshly opened window. The accepted
    // values include a height of 2.01, while 2, just under the radius 2.00025, keeps the default.
    saisir(fen, c.champ, QString::fromUtf8(c.texte));
    EXPECT_EQ(texte(fen, resultat), QString::fromUtf8(c.resultat));
}

// An empty or unreadable input, a wire at or below its radius from the
// plane, a logarithm of a negative value or a zero sum keep the last result.
INSTANTIATE_TEST_SUITE_P(
    Inductances, Changements,
    ::testing::Values(CasChange{"MenuWireInductance", "WireInductance", "TxtDiam", "1", " 93.613816 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtLong", "50", " 28.989694 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtHaut", "10", " 47.657404 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtHaut", "2.01", " 18.565705 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtDiam", "", " 66.176862 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtLong", "abc", " 66.176862 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtHaut", "", " 66.176862 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtHaut", "0.5", " 66.176862 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtHaut", "2", " 66.176862 nano"},
                      CasChange{"MenuWireInductance", "WireInductance", "TxtDiam", "-4", " 66.176862 nano"},
                      CasChange{"MenuStripLine", "StripLine", "TxtW", "2", " 94.128201 nano"},
                      CasChange{"MenuStripLine", "StripLine", "TxtB", "50", " 35.180822 nano"},
                      CasChange{"MenuStripLine", "StripLine", "TxtH", "1.6", " 81.761335 nano"},
                      CasChange{"MenuStripLine", "StripLine", "TxtW", "", " 84.001089 nano"},
                      CasChange{"MenuStripLine", "StripLine", "TxtB", "abc", " 84.001089 nano"},
                      CasChange{"MenuStripLine", "StripLine", "TxtH", "-4", " 84.001089 nano"},
                      CasChange{"MenuStripLine", "StripLine", "TxtB", "-100", " 84.001089 nano"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Inductances, LEpingleTapeeChiffreParChiffre)
{
    menu("MenuWireInductance");
    // Emptying the height already keeps the last result, so the typing starts from an empty field.
    saisir(Epingle, "TxtHaut", "");
    EXPECT_EQ(texte(Epingle, "TxtInductance"), " 66.176862 nano");
    // "1" mm is below the wire's radius: nothing until "10".
    taper(Epingle, "TxtHaut", "1");
    EXPECT_EQ(texte(Epingle, "TxtInductance"), " 66.176862 nano");
    // The text becomes "10", which clears the radius and gives the same value as setting 10
    // directly.
    taper(Epingle, "TxtHaut", "0");
    EXPECT_EQ(texte(Epingle, "TxtInductance"), " 47.657404 nano");
}

TEST_F(Inductances, RouvrirRemetLesValeursParDefaut)
{
    const struct {
        const char* menu;
        QString fenetre;
        const char* champ;
        const char* resultat;
        const char* attendu;
    } cas[] = {
        {"mnuCalculsSurSelf", Self, "TxtD", "TxtS", " 83.399501 micro"},
        {"MenuWireInductance", Epingle, "TxtLong", "TxtInductance", " 66.176862 nano"},
        {"MenuStripLine", Ruban, "TxtB", "TxtL", " 84.001089 nano"},
    };
    for (const auto& c : cas) {
        menu(c.menu);
        // The coil needs its button, while the other two windows recompute on the change itself.
        saisir(c.fenetre, c.champ, "7");
        if (c.fenetre == Self) cliquer(Self, "BtnCalculer");
        // This first checks that the change took effect, so that the default seen after reopening
        // really comes from the reopening.
        EXPECT_NE(texte(c.fenetre, c.resultat), QString::fromUtf8(c.attendu)) << c.menu;
        menu(c.menu);
        EXPECT_EQ(texte(c.fenetre, c.resultat), QString::fromUtf8(c.attendu)) << c.menu;
        // After each reopening, exactly one window is loaded: no second instance is added, and the
        // previous case's window is no longer listed.
        EXPECT_EQ(Feuilles::chargees(), QStringList{c.fenetre});
    }
}

} // namespace
