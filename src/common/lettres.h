// Letters of the pictures, drawn straight from their fonts' files.
//
// A font made through Qt's font database asks fontconfig for its settings
// again for every thread and every new size, which costs more than the
// rest of a picture. Here fontconfig is asked once a program for the file
// of a family, and FreeType draws the letters from it, in any thread.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTransform>

class QPainter;

struct PoliceDeLettres {
    QString famille;
    int graisse = 400; // 100 to 900
    bool italique = false;
    double taille = 0; // pixels, before the transformation
};

// Draws each letter i of the text with its origin at versAppareil mapping
// (x[i], y), in the colour given. False, with nothing drawn, when the font
// has no file of its own or lacks one of the letters: the caller then
// draws them some other way.
bool DessinerLettres(QPainter& p, const PoliceDeLettres& police, const QString& texte, const QList<double>& x, double y,
                     const QTransform& versAppareil, const QColor& couleur);

// Finds the file of a family ahead of its first use.
void PreparerPolice(const QString& famille, int graisse, bool italique);
