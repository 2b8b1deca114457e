#pragma once
#include "common/feuille.h"

class QLabel;
class QGroupBox;

// Who made the program, why, whom it thanks and the books it draws on.
class Apropos : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "Apropos";
    Apropos();
    void Form_Load() override;

private:
    QLabel* Label5;
    QLabel* Label6;
    QGroupBox* Frame1;
    QLabel* Label2;
    QLabel* Label3;
};
