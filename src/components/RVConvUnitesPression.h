#pragma once
// One pressure value converted between five units: the conversion runs when
// a target unit is chosen, and again at each change of the value typed, with
// the units chosen.

#include <array>

#include "common/feuille.h"
#include "components/pression.h"

class QLabel;
class QLineEdit;
class Liste;

class RVConvUnitesPression : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "RVConvUnitesPression";
    RVConvUnitesPression();
    void Form_Load() override;

private:
    void LstConversions_Click();
    // LsthPa_Click, LstmmH2O_Click, ... alike: the target list of `source`.
    void Lst_Click(int source);
    void TxtEntree_Change();
    // The value typed, from `source` to the unit selected in its target
    // list; nothing while no target is selected there.
    void Calculer(int source);

    Liste* m_LstConversions = nullptr;
    // LsthPa, LstmmH2O, LstmmHg, LstKgcm2, LstNm2: by source unit.
    std::array<Liste*, pression::NombreUnites> m_cibles{};
    QLineEdit* m_TxtEntree = nullptr;
    QLineEdit* m_TxtSortie = nullptr;
    QLabel* m_LblEntree = nullptr;
    QLabel* m_LblSortie = nullptr;
};
