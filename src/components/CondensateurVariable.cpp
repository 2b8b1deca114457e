/*
 * Builds the air variable capacitor form: six typed plate dimensions, three exclusive construction
 * options and a comb drawing of the plates. Each field handler converts its text into a member in
 * centimetres, degrees or plate count, then calls Calculer. The plate-count handlers first show as
 * many comb lines as condensateurs::LignesDeLames gives, up to five. Calculer checks the typed
 * angle against the chosen construction through condensateurs::AngleEffectif and keeps the
 * effective angle in m_angle. It then shows the useful surface and maximum capacitance from
 * condensateurs::CapaciteVariable.
 */
#include "components/CondensateurVariable.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/messages.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(CondensateurVariable)

using condensateurs::Construction;

namespace {
constexpr double HChamp = 330;
constexpr std::uint32_t VertLames = 0x00C000;
} // namespace

CondensateurVariable::CondensateurVariable() : Feuille(Nom)
{
    setZoneClient(6840, 3360);
    setCaption(QStringLiteral("Condensateur variable"));
    setIcone(QStringLiteral(":/pictures/condensateurvariable_icone.svg"));

    // The comb: moving plates hang from the upper spine, fixed plates
    // stand on the lower one, each set drawn with up to five lines.
    Police(etiquette(QStringLiteral("LblIsolant"), QString::fromUtf8("Diélectrique : Air"), 120, 90, 1740, 255), 0,
           true);
    const auto trait = [this](const QString& nom, double x1, double y1, double x2, double y2, std::uint32_t couleur) {
        Ligne* l = ligne(nom, x1, y1, x2, y2);
        l->setEpaisseur(2);
        l->setCouleur(couleur);
        return l;
    };
    // These are the two spines: the moving plates hang from y 480, and the fixed plates rise to y
    // 2280.
    trait(QStringLiteral("LM"), 240, 480, 1680, 480, 0x000000);
    trait(QStringLiteral("LF"), 120, 2280, 1680, 2280, VertLames);
    for (int i = 0; i < 5; ++i) {
        // Moving plates sit at x 240, 480 up to 1200 and fixed ones at x 120, 360 up to 1080,
        // offset by 120, so the two sets interleave.
        m_LM1[i] = trait(NomIndice(QStringLiteral("LM1"), i), 240 + 240 * i, 480, 240 + 240 * i, 2160, 0x000000);
        m_LF1[i] = trait(NomIndice(QStringLiteral("LF1"), i), 120 + 240 * i, 600, 120 + 240 * i, 2280, VertLames);
    }

    // The plates.
    const auto entree = [this](const char* nom, const char* libelle, const char* texte, double y) {
        etiquette(QString::fromUtf8(libelle), QString::fromUtf8(texte), 1980, y, 1620, HChamp);
        return champ(QString::fromUtf8(nom), 3630, y, 720, HChamp);
    };
    m_TxtMobiles = entree("TxtMobiles", "LblMobiles", "Lames mobiles", 120);
    m_TxtFixes = entree("TxtFixes", "LblFixes", "Lames fixes", 480);
    m_TxtEspacement = entree("TxtEspacement", "LblEspacement", "Espacement mm", 840);
    m_TxtAngle = entree("TxtAngle", "LblAngle", "Angle de lames", 1200);
    m_TxtRayExt = entree("TxtRayExt", "LblRayon", "Diamètre ext mm", 1560);
    m_TxtRayInt = entree("TxtRayInt", "LblRayonInt", "Diamètre int mm", 1920);

    // The construction and the results.
    const double xDroite = 4470, lDroite = 2250;
    m_OptClassique = option(QStringLiteral("OptClassique"), QStringLiteral("Cv classique"), xDroite, 105, lDroite, 300);
    m_OptPapSer =
        option(QStringLiteral("OptPapSer"), QString::fromUtf8("Cv papillon série"), xDroite, 405, lDroite, 300);
    m_OptPapPar =
        option(QStringLiteral("OptPapPar"), QString::fromUtf8("CV papillon parallèle"), xDroite, 705, lDroite, 300);
    etiquette(QStringLiteral("LblSurfUtile"), QString::fromUtf8("Surface utile cm²"), xDroite, 1140, lDroite, 255);
    m_TxtSurfUtile = resultat(QStringLiteral("TxtSurfUtile"), xDroite, 1395, lDroite, HChamp);
    etiquette(QStringLiteral("LblCapacite"), QStringLiteral("Capacite max"), xDroite, 1860, lDroite, 255);
    m_TxtCapacite = resultat(QStringLiteral("TxtCapacite"), xDroite, 2115, lDroite, HChamp);
    auto* icone = image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/condensateurvariable_icone.svg"),
                        6180, 2700, 540, 540);
    icone->setAutoFillBackground(true);
    Colorer(icone, QPalette::Window, 0xC0C000);

    for (QLineEdit* c : findChildren<QLineEdit*>()) c->setAlignment(Qt::AlignCenter);

    connect(m_OptClassique, &Option::Click, this, [this] { OptClassique_Click(); });
    connect(m_OptPapSer, &Option::Click, this, [this] { OptPapSer_Click(); });
    connect(m_OptPapPar, &Option::Click, this, [this] { OptPapPar_Click(); });
    surChange(m_TxtMobiles, [this] { TxtMobiles_Change(); });
    surChange(m_TxtFixes, [this] { TxtFixes_Change(); });
    surChange(m_TxtEspacement, [this] { TxtEspacement_Change(); });
    surChange(m_TxtAngle, [this] { TxtAngle_Change(); });
    surChange(m_TxtRayExt, [this] { TxtRayExt_Change(); });
    surChange(m_TxtRayInt, [this] { TxtRayInt_Change(); });
}

void CondensateurVariable::Form_Load()
{
    // All three options are set, so the classic construction alone starts selected.
    m_OptClassique->setValue(true);
    m_OptPapSer->setValue(false);
    m_OptPapPar->setValue(false);
    // Every comb line starts hidden; the plate counts set below decide, through their change
    // handlers, which lines show.
    for (int i = 0; i < 5; ++i) {
        m_LM1[i]->hide();
        m_LF1[i]->hide();
    }
    m_TxtMobiles->setText(QStringLiteral("3"));
    m_TxtFixes->setText(QStringLiteral("4"));
    m_TxtEspacement->setText(FormatGeneral(0.5));
    m_TxtAngle->setText(QStringLiteral("179"));
    m_TxtRayExt->setText(QStringLiteral("80"));
    m_TxtRayInt->setText(QStringLiteral("12"));
}

void CondensateurVariable::choisirConstruction(Option* choisie, const char* angle)
{
    // Only the chosen option stays set. The field then gets that construction's default angle: 179
    // for classic and 89 for either butterfly.
    for (Option* o : {m_OptClassique, m_OptPapSer, m_OptPapPar}) o->setValue(o == choisie);
    m_TxtAngle->setText(QString::fromLatin1(angle));
    Calculer();
}

void CondensateurVariable::OptClassique_Click() { choisirConstruction(m_OptClassique, "179"); }
void CondensateurVariable::OptPapSer_Click() { choisirConstruction(m_OptPapSer, "89"); }
void CondensateurVariable::OptPapPar_Click() { choisirConstruction(m_OptPapPar, "89"); }

Construction CondensateurVariable::construction() const
{
    if (m_OptPapSer->Value()) return Construction::PapillonSerie;
    if (m_OptPapPar->Value()) return Construction::PapillonParallele;
    return Construction::Classique;
}

void CondensateurVariable::TxtRayExt_Change()
{
    // Diameter in millimetres to radius in centimetres, dividing by 10 and then by 2: 80 gives 4
    // cm.
    m_rayonExt = LectureSouple(m_TxtRayExt->text()) / 20;
    Calculer();
}

void CondensateurVariable::TxtRayInt_Change()
{
    m_rayonInt = LectureSouple(m_TxtRayInt->text()) / 20;
    Calculer();
}

void CondensateurVariable::TxtEspacement_Change()
{
    // Millimetres to centimetres: 0.5 gives 0.05 cm.
    m_espacement = LectureSouple(m_TxtEspacement->text()) / 10;
    Calculer();
}

void CondensateurVariable::TxtAngle_Change()
{
    // Stored as typed; Calculer then replaces it with the effective angle.
    m_angle = LectureSouple(m_TxtAngle->text());
    Calculer();
}

void CondensateurVariable::TxtFixes_Change()
{
    m_fixes = LectureSouple(m_TxtFixes->text());
    // The drawing follows the count even when Calculer returns early.
    dessinerLames(m_LF1, m_fixes);
    Calculer();
}

void CondensateurVariable::TxtMobiles_Change()
{
    m_mobiles = LectureSouple(m_TxtMobiles->text());
    dessinerLames(m_LM1, m_mobiles);
    Calculer();
}

void CondensateurVariable::dessinerLames(const Lames& lignes, double nombre)
{
    // Line i shows when i < visibles, so a result of 0 or less hides all five lines, and a result
    // of 5 or more shows them all.
    const int visibles = condensateurs::LignesDeLames(nombre);
    for (int i = 0; i < 5; ++i) lignes[i]->setVisible(i < visibles);
}

void CondensateurVariable::Calculer()
{
    // Any zero input, including an angle blanked after the message below, stops the calculation
    // and leaves the last results.
    if (m_rayonExt == 0 || m_rayonInt == 0 || m_angle == 0 || m_espacement == 0 || m_fixes == 0 || m_mobiles == 0)
        return;
    const Construction c = construction();
    // Reads the field again rather than m_angle, which holds the previous effective angle, so the
    // check applies to what is currently typed.
    if (const std::optional<double> a = condensateurs::AngleEffectif(c, LectureSouple(m_TxtAngle->text()))) {
        m_angle = *a;
    } else {
        // The limit named in the message depends only on whether the construction is classic.
        MsgBox(QString::fromUtf8(c == Construction::Classique ? "L'angle de lame maximal est de 180°"
                                                               : "L'angle de lame maximal est de 90°"));
        // The blanked field sets the angle to 0; this calculation goes on
        // with it and shows an empty capacitor.
        m_TxtAngle->setText(QStringLiteral(" "));
    }
    const std::optional<condensateurs::Variable> r =
        condensateurs::CapaciteVariable(m_mobiles, m_fixes, m_rayonExt, m_rayonInt, m_angle, m_espacement);
    // A geometry that CapaciteVariable rejects leaves both results as they were.
    if (!r) return;
    m_TxtSurfUtile->setText(FormatBlanc(Tronque(r->surfaceUtile, 1)) + QString::fromUtf8(" cm²"));
    m_TxtCapacite->setText(Multiplicateur(r->capacite));
}
