/*
 * Keeps the received text and, on each write and each focus change, shows it raw while focused or
 * reformatted through FormatAffichage otherwise.
 */
#include "common/champmasque.h"

#include <QRegularExpression>
#include <cmath>

#include "common/nombres.h"
#include "common/scientifique.h"

QString FormatAffichage(const QString& texte, const QString& format)
{
    // Group 1 holds the decimal zeros and group 2 the exponent zeros; their lengths are the digit
    // counts.
    static const QRegularExpression scientifique(QStringLiteral("^0(?:\\.(0+))?E\\+(0+)$"));
    const QRegularExpressionMatch m = scientifique.match(format);
    if (!m.hasMatch()) return texte;
    const std::optional<double> v = LectureStricte(texte);
    // Infinite or NaN values are shown unchanged.
    if (!v || !std::isfinite(*v)) return texte;
    // Example: "0.000E+00" gives 3 decimals and 2 exponent digits.
    return FormatScientifique(*v, int(m.capturedLength(1)), int(m.capturedLength(2)));
}

ChampMasque::ChampMasque(const QString& format, QWidget* parent) : ChampTexte(parent), m_format(format)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
}

void ChampMasque::setTexte(const QString& texte)
{
    m_texte = texte;
    afficher();
}

void ChampMasque::focusInEvent(QFocusEvent* e)
{
    ChampTexte::focusInEvent(e);
    afficher();
}

void ChampMasque::focusOutEvent(QFocusEvent* e)
{
    ChampTexte::focusOutEvent(e);
    afficher();
}

void ChampMasque::afficher() { setText(hasFocus() ? m_texte : FormatAffichage(m_texte, m_format)); }
