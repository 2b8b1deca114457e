// The coaxial-cable table window, driven by its control names.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

// The window's name, as fenetre, texte and controle look it up.
const QString W = "RVListeCoaxiaux";
// The read-only fields of the cable sheet, in order: reference, impedance, velocity factor, pF/m,
// diameter, dielectric and RMS voltage.
const QStringList Details = {"TxtRef", "TxtZ", "TxtVF", "TxtpF", "TxtDiam", "TxtDiel", "TxtRMS"};
// The dielectric legends, going by their titles below: Label8 for PE, Label9 for Foam PE and
// Label10 for PTFE.
const QStringList Legendes = {"Label8", "Label9", "Label10"};

class ListeCoaxiaux : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuCoaxiauxCourants");
        // ASSERT in SetUp stops the test at once if the menu did not open the window.
        ASSERT_NE(fenetre(W), nullptr);
    }
    Liste* critere() const { return controle<Liste>(W, "LstCritere"); }
    Liste* resultat() const { return controle<Liste>(W, "LstResultat"); }
    QStringList elements(const Liste* l) const
    {
        QStringList t;
        for (int i = 0; i < l->ListCount(); ++i) t << l->List(i);
        return t;
    }
    QStringList details() const
    {
        QStringList t;
        for (const QString& n : Details) t << texte(W, n);
        return t;
    }
    // The legends shown, by their control names.
    QStringList legendes() const
    {
        QStringList t;
        // Only visible legends are listed, so an empty list means none is shown.
        for (const QString& n : Legendes)
            if (visible(W, n)) t << n;
        return t;
    }
    void choisir(Liste* l, const QString& entree)
    {
        // ASSERT_GE fails the test when the entry is not in the list, before setListIndex could
        // receive -1.
        const int i = elements(l).indexOf(entree);
        ASSERT_GE(i, 0) << entree.toStdString();
        l->setListIndex(i);
    }
};

} // namespace

TEST_F(ListeCoaxiaux, OuvertureSurRG58)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Caractéristiques des coaxiaux usuels");
    // The window is centred across the main window's width, and the comparison is done in float.
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    EXPECT_EQ(f->width(), Px(8565));
    EXPECT_EQ(f->height(), Px(4395));

    struct Opt {
        const char *nom, *texte;
    };
    const Opt options[] = {
        {"OptZ", "Recherche sur l'impédance"},         {"OptVF", "Recherche sur le coeff de vélocité"},
        {"OptpF", "Recherche sur la capa linéaire"},   {"OptDiam", "Recherche sur le diamètre"},
        {"OptIsolant", "Recherche sur le diélectrique"}, {"OptVmax", "Recherche sur l'isolement"},
    };
    for (const Opt& o : options) {
        EXPECT_EQ(texte(W, o.nom), QString::fromUtf8(o.texte));
        // Only OptZ starts checked, which matches the Impedance title and the 53.5 criterion.
        EXPECT_EQ(controle<Option>(W, o.nom)->Value(), QString(o.nom) == "OptZ") << o.nom;
    }
    EXPECT_EQ(texte(W, "LblCriteres"), "Impedance");
    EXPECT_EQ(texte(W, "LblResultat"), "Références coaxiaux");
    EXPECT_EQ(texte(W, "LstCritere"), "53.5");
    EXPECT_TRUE(visible(W, "LstResultat"));
    // The opening criterion 53.5 lists seven references with RG-58 selected, so its sheet and the
    // PE legend are shown.
    EXPECT_EQ(elements(resultat()),
              QStringList({"RG-55", "RG-55B", "RG-58", "RG-58 Foam", "RG-58A", "RG-58B", "RG-58U"}));
    EXPECT_EQ(texte(W, "LstResultat"), "RG-58");
    EXPECT_EQ(details(), QStringList({"RG-58", "53.5", "0.66", " 93.5", " 4.95", "PE", "1900"}));
    EXPECT_EQ(legendes(), QStringList({"Label8"}));

    const char* const titres[][2] = {{"Label1", "Référence"}, {"Label2", "Impédance"}, {"Label3", "Coeff Vélocité"},
                                     {"Label4", "pF/m"},      {"Label5", "Diamètre"},  {"Label6", "Diélectrique"},
                                     {"Label7", "Umax RMS"},  {"Label8", "PE : Polyéthylène (-65° à +80°)"},
                                     {"Label9", "Foam PE : Foamed polyéthylène  (-65° à +80°)"},
                                     {"Label10", "PTFE : Polytétrafluoroéthylène (Teflon) (-250° à +250°)"}};
    for (const auto& t : titres) EXPECT_EQ(texte(W, t[0]), QString::fromUtf8(t[1])) << t[0];
    // The cable's values are shown, not typed.
    for (const QString& n : Details) EXPECT_TRUE(champ(W, n)->isReadOnly()) << n.toStdString();
    EXPECT_TRUE(visible(W, "Picture1"));
}

TEST_F(ListeCoaxiaux, ChaqueCritereRemplitSaListe)
{
    // Each option fills the criterion list with its own values. The last entry is always empty, so
    // it is checked separately from the last non-empty one.
    struct Cas {
        const char *option, *titre;
        int nombre;
        const char *premier, *dernierNonVide;
    };
    const Cas cas[] = {
        {"OptVF", "Velocite", 8, "0.66", "0.86"},
        {"OptpF", "Capa linéaire pF/m", 18, " 19.02", " 101.04"},
        {"OptDiam", "Diamètres mm", 15, " 2.54", " 22.09"},
        {"OptIsolant", "Diélectrique", 5, "Air space PE", "PTFE"},
        {"OptVmax", "Umax RMS", 14, " ", "11000"},
        {"OptZ", "Impedance", 10, "50", "300"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.option);
        cliquer(W, c.option);
        EXPECT_EQ(texte(W, "LblCriteres"), QString::fromUtf8(c.titre));
        ASSERT_EQ(critere()->ListCount(), c.nombre);
        EXPECT_EQ(critere()->List(0), QString::fromUtf8(c.premier));
        EXPECT_EQ(critere()->List(c.nombre - 2), QString::fromUtf8(c.dernierNonVide));
        EXPECT_EQ(critere()->List(c.nombre - 1), "");
        // Switching options leaves no criterion selected and hides the results without emptying
        // them.
        EXPECT_EQ(critere()->ListIndex(), -1);
        // The references stay in the hidden list; the cable shown stays.
        EXPECT_FALSE(visible(W, "LstResultat"));
        EXPECT_EQ(resultat()->ListCount(), 7);
        EXPECT_EQ(details()[0], "RG-58");
        EXPECT_EQ(legendes(), QStringList({"Label8"}));
    }
}

TEST_F(ListeCoaxiaux, RechercheEtFiches)
{
    // Choosing a criterion value shows the results list with the matching references and none
    // selected. The empty entry finds cables whose field is empty, such as the twin leads for
    // diameter.
    struct Cas {
        const char *option, *valeur;
        QStringList trouves;
    };
    const Cas cas[] = {
        {"OptZ", "300", {"Twin lead 300"}},
        {"OptZ", "", {}},
        {"OptpF", " 101.04", {"RG-9B", "RG-55A", "RG-58C", "RG-174", "RG-213", "RG-214", "RG-215", "RG-223"}},
        {"OptpF", " 100", {"KX3 B"}},
        {"OptVF", "0.70", {"RG-141", "RG-141A", "RG-142", "RG-142A", "RG-142B"}},
        {"OptDiam", "", {"Twin lead 75", "Twin lead 300"}},
        {"OptVmax", "", {"RG-6", "RG-8X", "Twin lead 75", "Twin lead 300"}},
        {"OptVmax", " ", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.option << " \"" << c.valeur << "\"");
        cliquer(W, c.option);
        choisir(critere(), QString::fromUtf8(c.valeur));
        EXPECT_TRUE(visible(W, "LstResultat"));
        EXPECT_EQ(elements(resultat()), c.trouves);
        EXPECT_EQ(resultat()->ListIndex(), -1);
    }
}

TEST_F(ListeCoaxiaux, LegendesDuDielectriqueMontre)
{
    // Selecting a cable fills the sheet and shows only the legend for its dielectric.
    struct Cas {
        const char *option, *valeur, *cable;
        QStringList fiche, legendes;
    };
    const Cas cas[] = {
        {"OptIsolant", "PTFE", "RG-142B", {"RG-142B", "50", "0.70", " 96.45", " 4.95", "PTFE", "1900"}, {"Label10"}},
        {"OptIsolant", "Foam PE", "RG-8X", {"RG-8X", "52", "0.75", " 85.3", " 6.14", "Foam PE", ""}, {"Label9"}},
        {"OptZ", "52", "RG-8", {"RG-8", "52", "0.66", " 96.78", " 10.28", "PE", "4000"}, {"Label8"}},
        // No legend for air-spaced PE nor for a twin lead: none shown, not
        // the last one left over.
        {"OptZ", "93", "RG-62", {"RG-62", "93", "0.86", " 44.29", " 6.14", "Air space PE", "750"}, {}},
        {"OptZ", "300", "Twin lead 300", {"Twin lead 300", "300", "0.82", " 19.02", "", "", ""}, {}},
        {"OptDiam", " 5", "KX3 B", {"KX3 B", "50", "0.66", " 100", " 5", "PE", "1100"}, {"Label8"}},
        {"OptDiam", " 2.54", "RG-174", {"RG-174", "50", "0.66", " 101.04", " 2.54", "PE", "1500"}, {"Label8"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cable);
        cliquer(W, c.option);
        choisir(critere(), QString::fromUtf8(c.valeur));
        choisir(resultat(), QString::fromUtf8(c.cable));
        EXPECT_EQ(details(), c.fiche);
        EXPECT_EQ(legendes(), c.legendes);
    }
}

TEST_F(ListeCoaxiaux, LeFocusSurLesResultatsNeChangeRien)
{
    cliquer(W, "OptVF");
    choisir(critere(), "0.79");
    resultat()->setFocus();
    // sendEvent delivers the FocusIn synchronously, so the list's focus handling has run before
    // the checks below.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(resultat(), &focus);
    // The criterion title, the unselected results and the RG-58 sheet all stay as they were before
    // the focus.
    EXPECT_EQ(texte(W, "LblCriteres"), "Velocite");
    EXPECT_EQ(resultat()->ListIndex(), -1);
    EXPECT_EQ(details()[0], "RG-58");
}
