#include "components/section.h"

#include <cmath>

#include "common/maths.h"

// Round-wire diameter from its section; the negated test also refuses NaN.
std::optional<double> DiametreDeSection(double section)
{
    if (!(section >= 0)) return std::nullopt;
    return 2 * std::sqrt(section / Pi());
}
