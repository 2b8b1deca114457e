#include "circuits/FiltreBandeK.h"

#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

FiltreBandeK::FiltreBandeK(const ModeleFiltreBande& modele)
    : Feuille(QString::fromUtf8(modele.nom)), m_modele(modele)
{
    const double largeur = modele.largeurClient, hauteur = modele.hauteurClient;
    setZoneClient(largeur, hauteur);

    // Inputs on three lines at the top, the icon beside them.
    const double marge = 120, haut = 105, h = 315, pasEntree = 360;
    const double lLibelle = 2850, lChamp = 1400;
    const struct {
        const char* nom;
        const char* libelle;
        QLineEdit*& champ;
    } entrees[] = {
        {"TxtZCharge", "Impédance de charge", m_TxtZCharge},
        {"TxtFreq1", modele.libelleFreq1, m_TxtFreq1},
        {"TxtFreq2", modele.libelleFreq2, m_TxtFreq2},
    };
    double y = haut;
    for (const auto& e : entrees) {
        e.champ = champLibelle(e.nom, QString::fromUtf8(e.libelle), marge, y, lLibelle, lChamp, h);
        y += pasEntree;
    }
    image("ImageIcone", QString::fromUtf8(modele.icone), largeur - marge - 600, marge, 600, 600);
    setIcone(QString::fromUtf8(modele.icone));

    // Below them, the schematic on the left and the four results, each
    // under its label, in a column wide enough for « 999.999999 micro».
    const double ySection = y - pasEntree + h + 60;
    const double lResultat = 2580, xResultat = largeur - marge - lResultat;
    const double hLibelle = 240, pasResultat = (hauteur - ySection - 60) / 4;
    const struct {
        const char* nom;
        const char* libelle;
        QLineEdit*& champ;
    } resultats[] = {
        {"TxtSelf1", "Self1 en Henry", m_TxtSelf1},
        {"TxtCapa1", "Capacité1 en Farad", m_TxtCapa1},
        {"TxtSelf2", "Self2 en Henry", m_TxtSelf2},
        {"TxtCapa2", "Capacité2 en Farad", m_TxtCapa2},
    };
    y = ySection;
    for (const auto& r : resultats) {
        const QString nom = QString::fromUtf8(r.nom);
        etiquette("Lbl" + nom.mid(3), QString::fromUtf8(r.libelle), xResultat, y, lResultat, hLibelle);
        r.champ = resultat(nom, xResultat, y + hLibelle, lResultat, h, Couleurs::Cyan);
        y += pasResultat;
    }
    // The drawing is 250 x 200.
    const double lSchema = xResultat - 2 * marge;
    image("ImageSchema", QString::fromUtf8(modele.schema), marge, ySection, lSchema, lSchema * 0.8);

    surChange(m_TxtZCharge, [this] { TxtZCharge_Change(); });
    surChange(m_TxtFreq1, [this] { TxtFreq1_Change(); });
    surChange(m_TxtFreq2, [this] { TxtFreq2_Change(); });
}

void FiltreBandeK::Form_Load()
{
    setCaption(QString::fromUtf8(m_modele.caption));
    m_TxtZCharge->setText("2500");
    m_TxtFreq1->setText(QString::fromUtf8(m_modele.freq1Defaut));
    m_TxtFreq2->setText(QString::fromUtf8(m_modele.freq2Defaut));
}

void FiltreBandeK::TxtZCharge_Change()
{
    m_z = LectureSouple(m_TxtZCharge->text());
    Calculer();
}

void FiltreBandeK::TxtFreq1_Change()
{
    m_f1 = LectureSouple(m_TxtFreq1->text());
    Calculer();
}

void FiltreBandeK::TxtFreq2_Change()
{
    m_f2 = LectureSouple(m_TxtFreq2->text());
    Calculer();
}

void FiltreBandeK::Calculer()
{
    // Band edges out of order (as while F2 is being typed), a load that is
    // not positive or a value out of range: the last results stay.
    const std::optional<SectionBande> s = m_modele.calcul(m_z, m_f1, m_f2);
    if (!s) return;
    m_TxtSelf1->setText(Multiplicateur(s->self1));
    m_TxtSelf2->setText(Multiplicateur(s->self2));
    m_TxtCapa1->setText(Multiplicateur(s->capa1));
    m_TxtCapa2->setText(Multiplicateur(s->capa2));
}
