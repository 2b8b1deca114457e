/*
 * Builds the plane capacitor form. Choosing a dielectric fills a data sheet from
 * condensateurs::TableDielectriques (permittivity range, frequency domain, loss angle and uses)
 * and proposes a calculation permittivity, which the user may overwrite. Surface and thickness are
 * typed in a chosen unit and kept alongside that unit's divisor, so Calculer converts them to
 * square metres and metres before calling condensateurs::CapacitePlane. Every input handler
 * updates one member and calls Calculer. Calculer does nothing until all five values are non-zero,
 * and the result and its label stay hidden until the first non-zero capacitance.
 */
#include "components/CondensateurFixe.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "common/controles.h"
#include "common/unites.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/condensateurs.h"

ONDARIC_FEUILLE(CondensateurFixe)

using condensateurs::TableDielectriques;

namespace {

// Typed value / divisor = value in square metres or metres.
constexpr Unite UnitesSurface[] = {{"m²", 1}, {"dm²", 100}, {"cm²", 10000}, {"mm²", 1000000}};
// Example: 10 in cm² is 10 / 10000 = 0.001 m², and 2 in mm is 2 / 1000 = 0.002 m.
constexpr Unite UnitesEpaisseur[] = {{"m", 1}, {"dm", 10}, {"cm", 100}, {"mm", 1000}};

constexpr double HChamp = 330;
constexpr std::uint32_t CouleurCapacite = 0xFF80FF;

} // namespace

CondensateurFixe::CondensateurFixe() : Feuille(Nom)
{
    setZoneClient(6345, 5145);
    setCaption(QStringLiteral("Condensateurs fixes"));
    setIcone(QStringLiteral(":/pictures/condensateurfixe_icone.svg"));

    // Rectangles drawn with four lines each, Line1 onwards.
    int ligneSuivante = 1;
    // Captures the counter by reference, so each call continues the numbering: the three
    // rectangles below become Line1–Line4, Line5–Line8 and Line9–Line12.
    const auto rectangle = [&](double x, double y, double l, double h) {
        // The first corner is repeated at the end, so edge i runs from corner i to corner i + 1
        // and the last edge closes the rectangle.
        const double coins[5][2] = {{x, y}, {x + l, y}, {x + l, y + h}, {x, y + h}, {x, y}};
        for (int i = 0; i < 4; ++i, ++ligneSuivante)
            ligne(QStringLiteral("Line%1").arg(ligneSuivante), coins[i][0], coins[i][1], coins[i + 1][0],
                  coins[i + 1][1])
                ->setCouleur(0x808080);
    };
    const auto libelle = [this](const char* nom, const char* texte, double x, double y, double l, double h) {
        return etiquette(QString::fromUtf8(nom), QString::fromUtf8(texte), x, y, l, h);
    };

    // The dielectric and its data sheet.
    libelle("Lbl_Isolant", "Diélectrique", 120, 90, 1650, 255);
    QStringList noms;
    // The list follows the table's order, which Form_Load's index 11 depends on;
    // LstDielectrique_Click finds each entry again by its name.
    for (const auto& d : TableDielectriques) noms << QString::fromUtf8(d.nom);
    m_LstDielectrique = liste(QStringLiteral("LstDielectrique"), 120, 360, 1650, 2610, noms);

    rectangle(1890, 90, 2550, 1650);
    libelle("LblCsteDiel", "Constante diélectrique", 2010, 150, 2310, 255);
    libelle("Label1", "Valeur Min", 2010, 510, 1500, HChamp);
    m_TxtCstDielMin = resultat(QStringLiteral("TxtCstDielMin"), 3540, 510, 780, HChamp);
    m_LblCstDielMax = libelle("LblCstDielMax", "Valeur Max", 2010, 900, 1500, HChamp);
    m_TxtCstDielMax = resultat(QStringLiteral("TxtCstDielMax"), 3540, 900, 780, HChamp);
    libelle("Label3", "Valeur de calcul", 2010, 1290, 1500, HChamp);
    m_TxtCstDiel = champ(QStringLiteral("TxtCstDiel"), 3540, 1290, 780, HChamp);

    auto* icone = image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/condensateurfixe_icone.svg"), 5685,
                        120, 540, 540);
    icone->setAutoFillBackground(true);
    Colorer(icone, QPalette::Window, 0x008080);

    libelle("LblDomFreq", "Domaine de Fréquence", 1890, 1860, 2130, HChamp);
    m_TxtDomFreq = resultat(QStringLiteral("TxtDomFreq"), 4050, 1860, 2175, HChamp);
    libelle("LblPhi", "Angle de pertes", 1890, 2250, 2130, HChamp);
    m_TxtPhi = resultat(QStringLiteral("TxtPhi"), 4050, 2250, 2175, HChamp);
    libelle("LblUtilisation", "Utilisation", 1890, 2640, 1020, HChamp);
    // Locked and on two lines: the longest uses do not hold on one.
    m_TxtUtil = libelle("TxtUtil", "", 2940, 2610, 3285, 540);
    // Plain text, so a use taken from the table is shown as written and never read as markup.
    m_TxtUtil->setTextFormat(Qt::PlainText);
    m_TxtUtil->setAlignment(Qt::AlignCenter);
    m_TxtUtil->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Copiable(m_TxtUtil);
    m_TxtUtil->setAutoFillBackground(true);
    Colorer(m_TxtUtil, QPalette::Window, Couleurs::Cyan);

    // Surface and thickness, each with its unit; the labels stand on the
    // fields, the thickness's on two lines.
    const auto libelleBas = [&](const char* nom, const char* texte, double x, double l) {
        QLabel* e = libelle(nom, texte, x, 3330, l, 420);
        e->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    };
    rectangle(120, 3270, 1920, 1530);
    libelleBas("LblSurface", "Surface", 240, 840);
    m_TxtSurface = champ(QStringLiteral("TxtSurface"), 240, 3780, 840, HChamp);
    libelleBas("LblUnitésS", "Unité", 1170, 750);
    m_LstUnites = liste(QString::fromUtf8("LstUnités"), 1170, 3780, 750, 900, TextesUnites(UnitesSurface));
    rectangle(2130, 3270, 2220, 1530);
    libelleBas("LblEspace", "Epaisseur diélectrique", 2250, 1080);
    m_TxtEpaisseur = champ(QStringLiteral("TxtEpaisseur"), 2250, 3780, 840, HChamp);
    libelleBas("LblUnitéE", "Unité", 3480, 750);
    m_LstUniteE = liste(QStringLiteral("LstUniteE"), 3480, 3780, 750, 900, TextesUnites(UnitesEpaisseur));

    // The result.
    m_LblCapacite = libelle("Lbl_Capacité", "Capacité", 4470, 3570, 1755, 255);
    Police(m_LblCapacite, 0, true);
    m_TxtCapacite = resultat(QStringLiteral("TxtCapacite"), 4470, 3840, 1755, 450);
    Police(m_TxtCapacite, 12, true, Famille::Times);
    Colorer(m_TxtCapacite, QPalette::Text, CouleurCapacite);

    // Runs after every field exists, so each line edit above is centred.
    for (QLineEdit* c : findChildren<QLineEdit*>()) c->setAlignment(Qt::AlignCenter);

    connect(m_LstDielectrique, &Liste::Click, this, [this] { LstDielectrique_Click(); });
    connect(m_LstUnites, &Liste::Click, this, [this] { LstUnites_Click(); });
    connect(m_LstUniteE, &Liste::Click, this, [this] { LstUniteE_Click(); });
    surChange(m_TxtSurface, [this] { TxtSurface_Change(); });
    surChange(m_TxtEpaisseur, [this] { TxtEpaisseur_Change(); });
    surChange(m_TxtCstDiel, [this] { TxtCstDiel_Change(); });
}

void CondensateurFixe::Form_Load()
{
    // Both stay hidden until Calculer first gets a non-zero capacitance.
    m_TxtCapacite->hide();
    m_LblCapacite->hide();
    m_LstDielectrique->setListIndex(11); // Verre
    // Surface and thickness are set before their units; until a unit sets its divisor, Calculer
    // stops at its zero check.
    m_TxtSurface->setText(QStringLiteral("10"));
    m_LstUnites->setListIndex(2); // cm²
    m_TxtEpaisseur->setText(QStringLiteral("2"));
    m_LstUniteE->setListIndex(3); // mm
}

void CondensateurFixe::LstDielectrique_Click()
{
    const QString nom = m_LstDielectrique->Text();
    for (const auto& d : TableDielectriques) {
        // Matched by displayed name; a name absent from the table changes nothing.
        if (nom != QString::fromUtf8(d.nom)) continue;
        m_TxtCstDielMin->setText(FormatGeneral(d.min));
        // A dielectric without a range keeps the former maximum's text,
        // hidden.
        if (d.max) m_TxtCstDielMax->setText(FormatGeneral(*d.max));
        m_TxtCstDielMax->setVisible(d.max.has_value());
        m_LblCstDielMax->setVisible(d.max.has_value());
        // The middle of the range when the range is shown.
        const double min = LectureSouple(m_TxtCstDielMin->text());
        // The hidden state was just set from d.max, so a dielectric without a maximum takes its
        // minimum alone; a range of 4 to 10 would give (10 + 4) / 2 = 7.
        m_er = m_TxtCstDielMax->isHidden() ? min : (LectureSouple(m_TxtCstDielMax->text()) + min) / 2;
        m_TxtCstDiel->setText(FormatGeneral(m_er));
        m_TxtDomFreq->setText(QString::fromUtf8(d.domaine));
        m_TxtPhi->setText(QString::fromUtf8(d.angle));
        m_TxtUtil->setText(QString::fromUtf8(d.utilisation));
        Calculer();
        return;
    }
}

void CondensateurFixe::LstUnites_Click()
{
    // Stores the chosen unit's divisor into m_diviseurSurface. The typed number is kept as it is,
    // so 10 read as cm² becomes 10 dm² after the unit changes.
    PrendreFacteur(UnitesSurface, m_LstUnites, m_diviseurSurface);
    Calculer();
}

void CondensateurFixe::LstUniteE_Click()
{
    // The same for the thickness, into m_diviseurEpaisseur.
    PrendreFacteur(UnitesEpaisseur, m_LstUniteE, m_diviseurEpaisseur);
    Calculer();
}

void CondensateurFixe::TxtSurface_Change()
{
    // LectureSouple's result is used as it is; a zero stops Calculer.
    m_surface = LectureSouple(m_TxtSurface->text());
    Calculer();
}

void CondensateurFixe::TxtEpaisseur_Change()
{
    m_epaisseur = LectureSouple(m_TxtEpaisseur->text());
    Calculer();
}

void CondensateurFixe::TxtCstDiel_Change()
{
    // A permittivity being typed ("", "-", "1e") is no number yet: nothing
    // computes until it is one.
    m_er = LectureStricte(m_TxtCstDiel->text()).value_or(0);
    Calculer();
}

void CondensateurFixe::Calculer()
{
    // Every factor must be non-zero: a zero divisor means no unit has been chosen yet, and a zero
    // surface, thickness or permittivity leaves the last result on screen.
    if (m_diviseurSurface == 0 || m_diviseurEpaisseur == 0 || m_er == 0 || m_epaisseur == 0 || m_surface == 0)
        return;
    const double s = m_surface / m_diviseurSurface;
    const double e = m_epaisseur / m_diviseurEpaisseur;
    // With the defaults, 10 cm² and 2 mm give s = 0.001 and e = 0.002 before CapacitePlane.
    const double c = condensateurs::CapacitePlane(m_er, s, e);
    // Beyond the double range: the last capacitance stays.
    if (!std::isfinite(c)) return;
    // A zero result is still written but does not reveal the fields; once shown, they stay shown.
    if (c != 0) {
        m_TxtCapacite->show();
        m_LblCapacite->show();
    }
    m_TxtCapacite->setText(Multiplicateur(c));
}
