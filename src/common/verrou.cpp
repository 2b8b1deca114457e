#include "common/verrou.h"

#include <QLineEdit>

void Verrouiller(QLineEdit* champ, bool verrouille, std::uint32_t fondVerrouille, std::uint32_t fondOuvert)
{
    champ->setReadOnly(verrouille);
    champ->setFocusPolicy(verrouille ? Qt::ClickFocus : Qt::StrongFocus);
    Colorer(champ, QPalette::Base, verrouille ? fondVerrouille : fondOuvert);
    Colorer(champ, QPalette::Text, 0x000000);
}
