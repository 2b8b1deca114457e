/*
 * Reads a scroll bar's position, scales it by the factor of the unit selected in the list, and
 * rewrites the label with prefix, number and unit on every read.
 */
#include "common/barreunite.h"

#include <QLabel>

#include "common/controles.h"
#include "common/nombres.h"

BarreUnite::BarreUnite(BarreDefilement* barre, QLabel* etiquette, const char* prefixe, Liste* liste,
                       std::span<const Unite> unites)
    : m_barre(barre), m_etiquette(etiquette), m_liste(liste), m_unites(unites), m_prefixe(QString::fromUtf8(prefixe))
{
}

BarreUnite::BarreUnite(BarreDefilement* barre, QLabel* etiquette, const char* prefixe, const char* unite)
    : m_barre(barre), m_etiquette(etiquette), m_prefixe(QString::fromUtf8(prefixe)), m_unite(QString::fromUtf8(unite))
{
}

double BarreUnite::Lire() const
{
    const int position = m_barre->Value();
    double facteur = 1;
    QString unite = m_unite;
    if (m_liste) {
        const int i = m_liste->ListIndex();
        // A selection outside the unit table keeps factor 1, so the raw position comes back.
        if (i >= 0 && std::size_t(i) < m_unites.size()) facteur = m_unites[std::size_t(i)].facteur;
        unite = QLatin1Char(' ') + m_liste->Text();
    }
    m_etiquette->setText(m_prefixe + FormatBlanc(position) + unite);
    // Example: position 50 with a unit factor of 1000 returns 50000.
    return position * facteur;
}
