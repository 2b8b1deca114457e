#pragma once
// Small math helpers every calculator shares. Pure functions.

// 4 * atan(1): the double nearest pi.
double Pi();
// ln(x) / ln(10): the quotient is what the calculators use, not log10().
double Log10(double x);
// Quadrant-correct arc tangent of y/x; pi/2 with the sign of y when |x| < 1e-7.
double ArcTan2(double y, double x);
// ArcTan2(sqrt(1 - x^2), x); NaN for |x| > 1, which callers must check.
double ArcCos(double x);
