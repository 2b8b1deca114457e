#pragma once
// Inductance of three conductors from their dimensions in millimetres. The
// handbook formulas take inches and give microhenries, so every length is
// divided by 25.4 first. Each function gives nothing when the calculation
// has no meaning (an input of 0, a zero denominator, a logarithm of a value
// that is not positive, a result that is not a positive finite number): the
// window then keeps the inductance it showed.

#include <QString>
#include <optional>

// Single-layer air-core coil: S (µH) = D² n² / (18 D + 40 L), D the inner
// diameter and L the winding length.
std::optional<double> SelfSolenoide(double diametreMm, double longueurMm, double spires);

// A wire of diameter d running for a length b at a height h above a ground
// plane, the plane closing the loop. The wire must stand clear of the plane:
// a height at or below its radius gives nothing.
std::optional<double> SelfEpingle(double diametreFilMm, double longueurMm, double hauteurMm);

// A flat copper strip of width w and length b on a board of thickness h.
std::optional<double> SelfRuban(double largeurMm, double longueurMm, double epaisseurMm);

// What the windows show for an inductance in µH: henries with their prefix
// word (« 83.399501 micro»).
QString TexteSelf(double microHenry);
