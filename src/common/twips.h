#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <cstdint>

// Window geometry is kept in twips as the calculators were designed:
// 15 twips a pixel at 96 logical dpi.
constexpr double TwipsParPixel = 15.0;

int Px(double twips);
double Twips(int pixels);
QRect RectTwips(double x, double y, double largeur, double hauteur);

// Colours are written &HBBGGRR (blue in the high byte), as in the designs.
QColor CouleurVB(std::uint32_t bbggrr);

class QWidget;
// Gives one colour role of a widget (a field's Base, a label's WindowText,
// a frame's Window) a colour written &HBBGGRR.
void Colorer(QWidget* w, QPalette::ColorRole role, std::uint32_t bbggrr);

// The design's fonts: the interface's family or the serif of a few titles
// ("Times New Roman", drawn in the metric-compatible family the program
// installs), a size in points (0 keeps the size) and bold or not.
enum class Famille { Interface, Times };
void Police(QWidget* w, double points, bool gras = false, Famille famille = Famille::Interface);
QFont PoliceDe(const QFont& base, double points, bool gras, Famille famille = Famille::Interface);

// The pale backgrounds of locked fields, and the open-field colours.
namespace Couleurs {
constexpr std::uint32_t Cyan = 0xFFFF80;     // locked result
constexpr std::uint32_t JaunePale = 0xFFFFC0; // locked, lighter
constexpr std::uint32_t Creme = 0xC0E0FF;     // locked, warm
constexpr std::uint32_t Blanc = 0xFFFFFF;     // open input
constexpr std::uint32_t VertPale = 0xC0FFC0;  // open input
constexpr std::uint32_t BleuFonce = 0x800000;
constexpr std::uint32_t Bleu = 0xFF0000;
constexpr std::uint32_t Rouge = 0x0000FF;
constexpr std::uint32_t GrisClair = 0xE0E0E0;
} // namespace Couleurs
