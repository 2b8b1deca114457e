/*
 * Writes scientific notation from the decimal digits of FormatGeneral rather than from the binary
 * value. The digits of the general text and where its point falls give the exponent of the first
 * significant digit, and that digit string is then rounded by hand. FormatDansLargeur reformats
 * through FormatScientifique and LectureSouple until the general text fits a width.
 */
#include "common/scientifique.h"

#include <algorithm>
#include <cmath>

#include "common/nombres.h"

QString FormatScientifique(double x, int decimales, int chiffresExposant)
{
    if (!std::isfinite(x)) return QString();
    // The general format holds 15 significant digits, no more.
    decimales = std::clamp(decimales, 0, 14);
    const int significatifs = decimales + 1;
    QString chiffres;
    int exposant = 0;
    if (x != 0) {
        // "123.45", "0.000125" or "1.5E+17": its digits and where the point
        // falls give the exponent of the first digit that is not 0.
        const QString g = FormatGeneral(std::fabs(x));
        const qsizetype posE = g.indexOf(QLatin1Char('E'));
        const QString mantisse = posE < 0 ? g : g.left(posE);
        const int exposantEcrit = posE < 0 ? 0 : g.mid(posE + 1).toInt();
        const qsizetype point = mantisse.indexOf(QLatin1Char('.'));
        const int avantPoint = int(point < 0 ? mantisse.size() : point);
        QString tous = mantisse;
        tous.remove(QLatin1Char('.'));
        int zeros = 0;
        while (zeros < tous.size() && tous[zeros] == u'0') ++zeros;
        chiffres = tous.mid(zeros);
        // "0.000125": tous is "0000125", zeros 4, avantPoint 1, so the exponent is 0 + 1 - 4 - 1 =
        // -4. "1.5E+17": 17 + 1 - 0 - 1 = 17.
        exposant = exposantEcrit + avantPoint - zeros - 1;

        if (chiffres.size() > significatifs) {
            // Only the first dropped digit decides, and the sign is added later, so halves go away
            // from zero.
            const bool auDessus = chiffres[significatifs] >= u'5';
            chiffres.truncate(significatifs);
            if (auDessus) {
                int i = significatifs - 1;
                while (i >= 0 && chiffres[i] == u'9') chiffres[i--] = u'0';
                if (i >= 0) {
                    chiffres[i] = QChar(chiffres[i].unicode() + 1);
                } else {
                    // 9.9996 to 3 decimals is 1.000 of the next power.
                    chiffres.prepend(QLatin1Char('1'));
                    chiffres.chop(1);
                    ++exposant;
                }
            }
        }
    }
    // Zero leaves chiffres empty and the exponent 0, so the padding gives all zeros. Short digit
    // strings are padded the same way.
    chiffres = chiffres.leftJustified(significatifs, QLatin1Char('0'));

    QString t = x < 0 ? QStringLiteral("-") : QString();
    t += chiffres[0];
    if (decimales > 0) t += QLatin1Char('.') + chiffres.mid(1);
    t += exposant < 0 ? QLatin1String("E-") : QLatin1String("E+");
    t += QString::number(std::abs(exposant)).rightJustified(chiffresExposant, QLatin1Char('0'));
    return t;
}

QString FormatDansLargeur(double x, int largeur)
{
    QString t = FormatGeneral(x);
    if (t.isEmpty()) return t;
    // The general format gives 15 digits; fewer, rounded, until it fits.
    for (int decimales = 13; t.size() > largeur && decimales >= 0; --decimales)
        t = FormatGeneral(LectureSouple(FormatScientifique(x, decimales)));
    if (t.size() <= largeur) return t;
    // When no precision fits, magnitudes below 1 become "0" and the rest the empty text.
    return std::fabs(x) < 1 ? QStringLiteral("0") : QString();
}
