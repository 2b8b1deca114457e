/*
 * Converts a typed wire cross-section into the diameter of a round wire. The only input field is
 * the section; every edit of it recomputes the diameter. The diameter is rounded down to two
 * decimals, and the field is left empty when no diameter comes back. Form_Load sets the caption
 * and the outer size, then seeds the section with "1".
 */
#include "components/SectionDiametre.h"

#include <QLabel>
#include <QLineEdit>

#include "common/nombres.h"
#include "components/section.h"

ONDARIC_FEUILLE(SectionDiametre)

SectionDiametre::SectionDiametre() : Feuille(Nom)
{
    // The load handler gives the window its outer size.
    setZoneClient(4230, 1230);
    // Builds one row: a label, then a field at x 1680. When calcule is true, the field is a result
    // field; otherwise it is an input field.
    const auto ligneValeur = [this](const char* nomLabel, const char* texte, const char* nomChamp, double y,
                                    bool calcule) {
        etiquette(QLatin1String(nomLabel), QString::fromUtf8(texte), 120, y, 1500, 315)->setWordWrap(false);
        const QString nom = QLatin1String(nomChamp);
        QLineEdit* c = calcule ? resultat(nom, 1680, y, 1200, 315) : champ(nom, 1680, y, 1200, 315);
        c->setAlignment(Qt::AlignCenter);
        return c;
    };
    m_TxtS = ligneValeur("Label1", "Section du fil", "TxtS", 180, false);
    m_TxtD = ligneValeur("Label2", "Diametre du fil", "TxtD", 705, true);
    image(QStringLiteral("ImgFil"), QStringLiteral(":/pictures/sectiondiametre_fil.svg"), 3060, 90, 1050, 1050);

    surChange(m_TxtS, [this] { TxtS_Change(); });
}

void SectionDiametre::Form_Load()
{
    setCaption(QString::fromUtf8("De la section vers le diamètre !!!"));
    setWidth(4350);
    setHeight(1725);
    m_TxtS->setText(QStringLiteral("1"));
}

void SectionDiametre::TxtS_Change()
{
    const auto d = DiametreDeSection(LectureSouple(m_TxtS->text()));
    // An unreadable or refused section gives an empty diameter rather than a stale one.
    m_TxtD->setText(d ? FormatGeneral(ArrondiBas(*d, 2)) : QString());
}
