/*
 * Lays out, in twips, the shared frame of the feed-line windows. The constructor sizes the client
 * area, sets the caption, places the formula as centred bold rich text above the cross-section
 * picture in the left column, and adds an icon at the top right only when one is given. paire
 * creates a label and its field at the origin and hands them to placer, which puts both in the
 * right-hand column with the field under the label; placer can be called again to move a pair.
 */
#include "antennas/feuilleligne.h"

#include <QLabel>
#include <QLineEdit>

#include "common/twips.h"

namespace {
constexpr double HauteurLibelle = 240;
constexpr double HauteurChamp = 300;
constexpr double LargeurChamp = 2200;
constexpr double Marge = 120;
} // namespace

FeuilleLigne::FeuilleLigne(const char* nom, const char* caption, double hauteurClient, const char* formule,
                           const char* coupe, const char* icone)
    : Feuille(QString::fromUtf8(nom))
{
    setZoneClient(LargeurClient, hauteurClient);
    setCaption(QString::fromUtf8(caption));
    // 4080 − 360 = 3720 twips: the left column less three margins.
    constexpr double LargeurImage = Colonne - 3 * Marge;

    QLabel* f = etiquette(QStringLiteral("LblFormule"), QString::fromUtf8(formule), Marge, Marge, LargeurImage, 420);
    f->setWordWrap(false);
    f->setTextFormat(Qt::RichText);
    f->setAlignment(Qt::AlignCenter);
    Police(f, 11, true);
    Colorer(f, QPalette::WindowText, Couleurs::BleuFonce);
    image(QStringLiteral("ImageCoupe"), QString::fromUtf8(coupe), Marge, 600, LargeurImage, hauteurClient - 600 - Marge);

    if (icone) {
        image(QStringLiteral("Picture1"), QString::fromUtf8(icone), LargeurClient - Marge - 600, Marge, 600, 600);
        setIcone(QString::fromUtf8(icone));
    }
}

FeuilleLigne::Paire FeuilleLigne::paire(const char* nomLibelle, const char* texte, const char* nomChamp, double haut)
{
    Paire p{etiquette(QString::fromUtf8(nomLibelle), QString::fromUtf8(texte), 0, 0, LargeurColonne, HauteurLibelle),
            champ(QString::fromUtf8(nomChamp), 0, 0, LargeurChamp, HauteurChamp)};
    p.libelle->setWordWrap(false);
    p.champ->setAlignment(Qt::AlignCenter);
    placer(p, haut);
    return p;
}

void FeuilleLigne::placer(const Paire& p, double haut)
{
    p.libelle->move(Px(Colonne), Px(haut));
    p.champ->move(Px(Colonne), Px(haut + HauteurLibelle));
}
