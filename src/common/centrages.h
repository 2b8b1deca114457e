#pragma once
// Window centring, in twips, single precision, nothing clamped: a window
// larger than its container gets a negative Top or Left and is placed so.

#include <QGuiApplication>
#include <QScreen>

#include "common/twips.h"

// On the container's outer size (for the main window: frame, caption and
// menu bar included), so a centred child sits a little low and right.
template <class Conteneur, class Fenetre> void CentrerFeuille(const Conteneur& conteneur, Fenetre& f)
{
    f.setTop(float((conteneur.Height() - f.Height()) / 2.0f));
    f.setLeft(float((conteneur.Width() - f.Width()) / 2.0f));
}

template <class Fenetre> void CentrerEcran(Fenetre& f)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QSize taille = ecran ? ecran->geometry().size() : QSize(1024, 768);
    const float hauteur = float(Twips(taille.height()));
    const float largeur = float(Twips(taille.width()));
    f.setTop(float((hauteur - f.Height()) / 2.0f));
    f.setLeft(float((largeur - f.Width()) / 2.0f));
}
