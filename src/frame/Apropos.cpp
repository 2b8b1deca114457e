/*
 * Builds the about window. A centred blue title runs across the top, a bibliography label sits at
 * the left, and a light grey group box at the right holds two wrapped texts. The constructor lays
 * out the labels empty, and Form_Load fills in their texts.
 */
#include "frame/Apropos.h"

#include <QGroupBox>
#include <QLabel>

#include "common/twips.h"

ONDARIC_FEUILLE(Apropos)

Apropos::Apropos() : Feuille(QString::fromUtf8(Nom))
{
    setCaption(QStringLiteral("Pourquoi et comment ce logiciel"));
    setZoneClient(8190, 3480);

    Label5 = etiquette(QStringLiteral("Label5"), QStringLiteral("Ce logiciel a été développé par Velmor"), 120, 90, 7950, 420);
    Police(Label5, 15.75, true, Famille::Times);
    Label5->setAlignment(Qt::AlignCenter);
    Colorer(Label5, QPalette::WindowText, Couleurs::Bleu);

    Label6 = etiquette(QStringLiteral("Label6"), QString(), 120, 720, 3700, 2600);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame1 = cadre(QStringLiteral("Frame1"), QStringLiteral("Pourquoi ce logiciel et remerciements"), 3960, 600, 4110, 2760);
    // Without auto-fill, the group box would not paint the window colour set on the next line.
    Frame1->setAutoFillBackground(true);
    Colorer(Frame1, QPalette::Window, Couleurs::GrisClair);

    // Label2 and Label3 are children of the group box, so their geometry is relative to it: they
    // stack at 300 and 1740 twips inside its height of 2760.
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(RectTwips(120, 300, 3870, 1380));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label3 = new QLabel(Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(RectTwips(120, 1740, 3870, 930));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Fills the three labels the constructor left empty; the newlines in Label6 put each book on its
// own line.
void Apropos::Form_Load()
{
    Label2->setText(QStringLiteral("Ce logiciel a été développé sous C++ avec la bibliothèque Qt pour occuper mon début de "
                                   "retraite !\nPuis, ayant découvert le HTML, mis gracieusement à disposition des OMs"));
    Label3->setText(QStringLiteral("Je remercie tout particulièrement les amis radioamateurs qui ont bien voulu essayer "
                                   "les premières versions d'avoir acceptés de jouer le rôle de Beta testeurs"));
    Label6->setText(QStringLiteral("Bibliographie : \nThe ARRL HANDBOOK 1989\nThe ARRL ANTENNA BOOK 1991\n"
                                   "The ARRL ANTENNA COMPENDIUM Vol.2\n"
                                   "Technologie des composants électroniques, tomes 1, 2 et 3"));
}
