#include "common/verrou.h"

#include <QLineEdit>

void Verrouiller(QLineEdit* champ, bool verrouille, std::uint32_t fondVerrouille, std::uint32_t fondOuvert)
{
    champ->setReadOnly(verrouille);
    champ->setFocusPolicy(verrouille ? Qt::ClickFocus : Qt::StrongFocus);
    // Both colours in one change: every change of palette is sent to the
    // field and laid out again.
    QPalette p = champ->palette();
    p.setColor(QPalette::Base, CouleurVB(verrouille ? fondVerrouille : fondOuvert));
    p.setColor(QPalette::Text, CouleurVB(0x000000));
    champ->setPalette(p);
}
