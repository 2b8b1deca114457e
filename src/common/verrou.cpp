#include "common/verrou.h"

#include <QLineEdit>

void Verrouiller(QLineEdit* champ, bool verrouille, std::uint32_t fondVerrouille)
{
    champ->setReadOnly(verrouille);
    champ->setFocusPolicy(verrouille ? Qt::ClickFocus : Qt::StrongFocus);
    Colorer(champ, QPalette::Base, verrouille ? fondVerrouille : Couleurs::Blanc);
    Colorer(champ, QPalette::Text, 0x000000);
}
