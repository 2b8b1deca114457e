#pragma once
// Reference table of common feed lines: 44 coaxial cables and two twin
// leads, searched by one characteristic at a time. Every characteristic is
// held as the text the window shows, and a search compares texts exactly,
// never numbers: a value is found only by the very text of a list entry.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace coaxiaux {

// A capacitance or a diameter as the table gives it: a measure in the
// source's units (pF per foot, inches), turned into pF per metre or
// millimetres when the text is formed; a whole number already in the
// window's unit; or nothing.
struct Mesure {
    enum class Forme : std::uint8_t { Aucune, Source, Entier };
    Forme forme = Forme::Aucune;
    double valeur = 0;
};
constexpr Mesure Source(double v) { return {Mesure::Forme::Source, v}; }
constexpr Mesure Entier(double v) { return {Mesure::Forme::Entier, v}; }
inline constexpr Mesure Aucune{};

struct Coaxial {
    const char* reference;
    const char* impedance; // ohms
    const char* velocite;  // velocity factor, two decimals
    Mesure capacite;       // pF per foot
    Mesure diametre;       // outer diameter, inches
    const char* dielectrique;
    const char* umax; // RMS volts
};

// clang-format off
inline constexpr std::array<Coaxial, 46> TableCoaxiaux{{
    {"KX3 B",         "50",   "0.66", Entier(100),  Entier(5),     "PE",           "1100"},
    {"RG-6",          "75",   "0.75", Source(18.6), Source(0.266), "Foam PE",      ""},
    {"RG-8X",         "52",   "0.75", Source(26),   Source(0.242), "Foam PE",      ""},
    {"RG-8",          "52",   "0.66", Source(29.5), Source(0.405), "PE",           "4000"},
    {"RG-8 Foam",     "50",   "0.80", Source(25.4), Source(0.405), "Foam PE",      "1500"},
    {"RG-8A",         "52",   "0.66", Source(29.5), Source(0.405), "PE",           "5000"},
    {"RG-9",          "51",   "0.66", Source(30),   Source(0.42),  "PE",           "4000"},
    {"RG-9A",         "51",   "0.66", Source(30),   Source(0.42),  "PE",           "4000"},
    {"RG-9B",         "50",   "0.66", Source(30.8), Source(0.42),  "PE",           "5000"},
    {"RG-11",         "75",   "0.66", Source(20.6), Source(0.405), "PE",           "4000"},
    {"RG-11 Foam",    "75",   "0.80", Source(16.9), Source(0.405), "Foam PE",      "1600"},
    {"RG-11A",        "75",   "0.66", Source(20.6), Source(0.405), "PE",           "5000"},
    {"RG-12",         "75",   "0.66", Source(20.6), Source(0.475), "PE",           "4000"},
    {"RG-12A",        "75",   "0.66", Source(20.6), Source(0.475), "PE",           "5000"},
    {"RG-17",         "52",   "0.66", Source(29.5), Source(0.87),  "PE",           "11000"},
    {"RG-17A",        "52",   "0.66", Source(29.5), Source(0.87),  "PE",           "11000"},
    {"RG-55",         "53.5", "0.66", Source(29.5), Source(0.216), "PE",           "1900"},
    {"RG-55A",        "50",   "0.66", Source(30.8), Source(0.216), "PE",           "1900"},
    {"RG-55B",        "53.5", "0.66", Source(29.5), Source(0.216), "PE",           "1900"},
    {"RG-58",         "53.5", "0.66", Source(28.5), Source(0.195), "PE",           "1900"},
    {"RG-58 Foam",    "53.5", "0.79", Source(28.5), Source(0.195), "Foam PE",      "600"},
    {"RG-58A",        "53.5", "0.66", Source(28.5), Source(0.195), "PE",           "1900"},
    {"RG-58B",        "53.5", "0.66", Source(28.5), Source(0.195), "PE",           "1900"},
    {"RG-58C",        "50",   "0.66", Source(30.8), Source(0.195), "PE",           "1900"},
    {"RG-58U",        "53.5", "0.73", Source(26.5), Source(0.194), "PE",           "1900"},
    {"RG-59",         "73",   "0.66", Source(21),   Source(0.242), "PE",           "2300"},
    {"RG-59 Foam",    "75",   "0.79", Source(16.9), Source(0.242), "Foam PE",      "800"},
    {"RG-59A",        "73",   "0.66", Source(21),   Source(0.242), "PE",           "2300"},
    {"RG-62",         "93",   "0.86", Source(13.5), Source(0.242), "Air space PE", "750"},
    {"RG-62 Foam",    "95",   "0.79", Source(13.4), Source(0.242), "Foam PE",      "700"},
    {"RG-62A",        "93",   "0.86", Source(13.5), Source(0.242), "Air space PE", "750"},
    {"RG-62B",        "93",   "0.86", Source(13.5), Source(0.242), "Air space PE", "750"},
    {"RG-133A",       "95",   "0.66", Source(16.2), Source(0.405), "PE",           "4000"},
    {"RG-141",        "50",   "0.70", Source(29.4), Source(0.19),  "PTFE",         "900"},
    {"RG-141A",       "50",   "0.70", Source(29.4), Source(0.19),  "PTFE",         "1900"},
    {"RG-142",        "50",   "0.70", Source(29.4), Source(0.206), "PTFE",         "1900"},
    {"RG-142A",       "50",   "0.70", Source(29.4), Source(0.206), "PTFE",         "1900"},
    {"RG-142B",       "50",   "0.70", Source(29.4), Source(0.195), "PTFE",         "1900"},
    {"RG-174",        "50",   "0.66", Source(30.8), Source(0.1),   "PE",           "1500"},
    {"RG-213",        "50",   "0.66", Source(30.8), Source(0.405), "PE",           "5000"},
    {"RG-214",        "50",   "0.66", Source(30.8), Source(0.425), "PE",           "5000"},
    {"RG-215",        "50",   "0.66", Source(30.8), Source(0.475), "PE",           "5000"},
    {"RG-216",        "75",   "0.66", Source(20.6), Source(0.425), "PE",           "5000"},
    {"RG-223",        "50",   "0.66", Source(30.8), Source(0.212), "PE",           "1900"},
    {"Twin lead 75",  "75",   "0.97", Source(19),   Aucune,        "",             ""},
    {"Twin lead 300", "300",  "0.82", Source(5.8),  Aucune,        "",             ""},
}};
// clang-format on

// The characteristic a search compares: its number is the column of the
// cable's texts (1 is the reference).
enum class Critere : std::int16_t {
    Impedance = 2,
    Velocite = 3,
    CapaLineique = 4,
    Diametre = 5,
    Dielectrique = 6,
    Isolement = 7,
};
constexpr int ColonnesCoaxial = 7;
using TextesCoaxial = std::array<QString, ColonnesCoaxial>;

// The seven texts of a cable, in column order: reference, impedance,
// velocity factor, pF per metre, diameter in mm, dielectric, Umax RMS.
TextesCoaxial Textes(const Coaxial& c);
// The text of one column (2 to 7) of the cable's texts.
const QString& Colonne(const TextesCoaxial& t, Critere critere);

// The heading of a criterion's list and its entries, in list order; every
// list ends with one empty entry.
QString TitreCritere(Critere critere);
QStringList ValeursCritere(Critere critere);

// The references whose text for the criterion is exactly `valeur`, in
// table order.
QStringList Rechercher(Critere critere, const QString& valeur);
// The cable of that exact reference.
std::optional<TextesCoaxial> CoaxialDeReference(const QString& reference);

} // namespace coaxiaux
