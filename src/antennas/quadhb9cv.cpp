/*
 * Turns a frequency in MHz into the dimensions of a double quad and of two HB9CV beams, each a
 * fixed fraction of the wavelength and formatted as text. A frequency that is zero, negative or
 * NaN gives nothing, and so does a wavelength that overflows to infinity. The VHF to SHF beam
 * takes two calls: LambdaVUSHF gives the wavelength in metres, and the caller passes it back with
 * the coefficient to CalculHB9CV_VUSHF.
 */
#include "antennas/quadhb9cv.h"

#include <cmath>

#include "common/nombres.h"

namespace {
// Truncates and never rounds, so 520.838 at 2 decimals shows as 520.83.
QString tronque(double x, int decimales) { return FormatGeneral(Tronque(x, decimales)); }
} // namespace

std::optional<CotesDoubleQuad> CalculDoubleQuad(double F)
{
    // Written as !(F > 0) so that NaN is refused as well, since every comparison with NaN is
    // false.
    if (!(F > 0)) return std::nullopt;
    // The result is in millimetres: 144 MHz gives 2083.33 mm and a loop side of 520.83 mm.
    const double lambda = 300 / F * 1000;
    if (!std::isfinite(lambda)) return std::nullopt;
    return CotesDoubleQuad{FormatGeneral(lambda), tronque(lambda / 4, 2), tronque(lambda / 4 * 4.5, 2),
                           tronque(lambda / 4 * 3, 2), tronque(lambda * 0.136, 2)};
}

std::optional<CotesHB9CV_HF> CalculHB9CV_HF(double F, bool zc150, double coefficient)
{
    if (!(F > 0) || !(coefficient > 0)) return std::nullopt;
    const double lambda = 300 / F;
    if (!std::isfinite(lambda)) return std::nullopt;
    const double k = zc150 ? 0.25 : 0.30;
    return CotesHB9CV_HF{tronque(k * lambda / 2, 3),   tronque(0.92 * lambda / 2, 3), tronque(lambda / 200, 3),
                         tronque(lambda / 8, 3),       tronque(lambda / 2, 3),        tronque(lambda / coefficient, 3)};
}

QString LegendeDiametreHB9CV(double coefficient)
{
    return QStringLiteral("Lambda/") + FormatBlanc(coefficient) + QStringLiteral(" (m)");
}

std::optional<LambdaHB9CV_VUSHF> LambdaVUSHF(double F)
{
    const double hertz = F * 1e6;
    if (!(hertz > 0)) return std::nullopt;
    const double lambda = 3e8 / hertz;
    if (!std::isfinite(lambda)) return std::nullopt;
    return LambdaHB9CV_VUSHF{lambda, tronque(lambda, 3)};
}

std::optional<CotesHB9CV_VUSHF> CalculHB9CV_VUSHF(double lambda, double coefficient)
{
    // The wavelength is checked again because the caller supplies it, so it need not come from
    // LambdaVUSHF.
    if (!(lambda > 0) || !std::isfinite(lambda) || !(coefficient > 0)) return std::nullopt;
    // Millimetres with 3 decimals: micrometres truncated, then / 1000.
    const double diametre = std::trunc(lambda / coefficient * 1e6) / 1000;
    if (!std::isfinite(diametre)) return std::nullopt;
    return CotesHB9CV_VUSHF{FormatGeneral(diametre), tronque(0.92 * lambda / 2, 3), tronque(lambda / 16, 3),
                            tronque(lambda / 8, 3), tronque(lambda / 2, 3)};
}
