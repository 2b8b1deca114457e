/*
 * Converts a pressure value between five units. A source list picks the unit of the value typed.
 * Each source has its own target list holding the other four units, and choosing a source shows
 * only that list, empties both value fields and names the unit in the input label. A target click,
 * or a change of the typed value once a source is chosen, runs Calculer. Calculer maps the target
 * row to a unit index through pression::UniteCible and writes the converted value.
 */
#include "components/RVConvUnitesPression.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <tuple>

#include "common/controles.h"
#include "common/nombres.h"

ONDARIC_FEUILLE(RVConvUnitesPression)

namespace {

// The units as every text of the window writes them, in list order...
constexpr const char* Unites[pression::NombreUnites] = {"hPa", "mm H2O", "mm Hg", "Kg/cm²", "N/m²"};
// ...but for the first entry of the source list.
constexpr const char* Sources[pression::NombreUnites] = {"hPA", "mm H2O", "mm Hg", "Kg/cm²", "N/m²"};
// Object names of the target lists, indexed by source unit as m_cibles is.
constexpr const char* NomsCibles[pression::NombreUnites] = {"LsthPa", "LstmmH2O", "LstmmHg", "LstKgcm2", "LstNm2"};

// No bounds check: callers pass 0 to NombreUnites - 1.
QString unite(int u) { return QString::fromUtf8(Unites[u]); }

constexpr double ColonneDe = 120, ColonneVers = 1845, LargeurListe = 1620;
constexpr double HautLabel = 240;

} // namespace

RVConvUnitesPression::RVConvUnitesPression() : Feuille(Nom)
{
    setZoneClient(3585, 3270);

    etiquette(QStringLiteral("Label1"), QStringLiteral("De"), ColonneDe, 90, LargeurListe, HautLabel);
    QStringList sources;
    for (const char* s : Sources) sources << QString::fromUtf8(s);
    m_LstConversions = liste(QStringLiteral("LstConversions"), ColonneDe, 90 + HautLabel, LargeurListe, 1290, sources);

    etiquette(QStringLiteral("Label2"), QStringLiteral("Vers"), ColonneVers, 90, LargeurListe, HautLabel);
    // Each target list leaves out its own source. For mm Hg, index 2, the rows are hPa, mm H2O,
    // Kg/cm², N/m², so row 2 is unit 3. That is why a row index is not a unit index.
    for (int source = 0; source < pression::NombreUnites; ++source) {
        QStringList cibles;
        for (int u = 0; u < pression::NombreUnites; ++u)
            if (u != source) cibles << unite(u);
        m_cibles[source] = liste(QLatin1String(NomsCibles[source]), ColonneVers, 90 + HautLabel, LargeurListe, 1290,
                                 cibles);
        // The captured source tells Calculer which target list to read.
        connect(m_cibles[source], &Liste::Click, this, [this, source] { Lst_Click(source); });
        // Choosing the entry already selected converts the value typed since.
        connect(m_cibles[source], &QListWidget::itemClicked, this, [this, source] { Lst_Click(source); });
    }

    // The converted value is a result: locked, on its pale background.
    const auto valeur = [this](const char* nomLabel, const char* texte, const char* nomChamp, double y,
                               bool calcule) {
        QLabel* e = etiquette(QLatin1String(nomLabel), QString::fromUtf8(texte), ColonneDe, y, 2500, HautLabel);
        const QString nom = QLatin1String(nomChamp);
        QLineEdit* c = calcule ? resultat(nom, ColonneDe, y + HautLabel, 2500, 315)
                               : champ(nom, ColonneDe, y + HautLabel, 2500, 315);
        c->setAlignment(Qt::AlignCenter);
        return std::pair<QLabel*, QLineEdit*>(e, c);
    };
    std::tie(m_LblEntree, m_TxtEntree) = valeur("LblEntree", "Valeur en entrée", "TxtEntree", 1800, false);
    std::tie(m_LblSortie, m_TxtSortie) = valeur("LblSortie", "Valeur convertie", "TxtSortie", 2520, true);
    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/ondaric.svg"), 2895, 2280, 480, 480);

    connect(m_LstConversions, &Liste::Click, this, [this] { LstConversions_Click(); });
    connect(m_LstConversions, &QListWidget::itemClicked, this, [this] { LstConversions_Click(); });
    surChange(m_TxtEntree, [this] { TxtEntree_Change(); });
}

void RVConvUnitesPression::Form_Load()
{
    setCaption(QStringLiteral("Conversions unités de pression"));
    // Every target list stays hidden until a source is chosen.
    for (Liste* l : m_cibles) l->hide();
}

void RVConvUnitesPression::LstConversions_Click()
{
    {
        // Emptied, it holds no value to convert.
        const QSignalBlocker silence(m_TxtEntree);
        // Blocked so the clearing does not run a conversion of the empty text into the output
        // emptied next.
        m_TxtEntree->setText(QString());
    }
    m_TxtSortie->setText(QString());
    const int source = m_LstConversions->ListIndex();
    // -1 when nothing is selected.
    if (source < 0 || source >= pression::NombreUnites) return;
    // A target chosen earlier in the shown list stays selected, so typing converts at once.
    for (int u = 0; u < pression::NombreUnites; ++u) m_cibles[u]->setVisible(u == source);
    m_LblEntree->setText(QStringLiteral("Valeur ") + unite(source));
}

void RVConvUnitesPression::Lst_Click(int source) { Calculer(source); }

void RVConvUnitesPression::TxtEntree_Change()
{
    const int source = m_LstConversions->ListIndex();
    if (source < 0 || source >= pression::NombreUnites) return;
    Calculer(source);
}

void RVConvUnitesPression::Calculer(int source)
{
    // Without a selected target, the output label and value stay as they were.
    const auto cible = pression::UniteCible(source, m_cibles[source]->ListIndex());
    if (!cible) return;
    m_LblSortie->setText(unite(*cible));
    const auto v = pression::Convertir(source, *cible, LectureSouple(m_TxtEntree->text()));
    // When Convertir gives no value, the previous output text stays.
    if (v) m_TxtSortie->setText(FormatGeneral(*v));
}
