#pragma once
// Resonance of L and C solved for the frequency, the inductance or the
// capacitance, as chosen with three options. While it solves for the
// inductance, the coil-turns window stands beside it, ready for the coil.

#include "common/feuille.h"

class QLineEdit;
class Option;

class FormuleDeThomson : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "FormuleDeThomson";
    FormuleDeThomson();
    void Form_Load() override;

protected:
    // A click on a formula chooses it, as a click on its option does.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    enum class Mode { Frequence, Self, Capacite };

    void OptF_Click();
    void OptL_Click();
    void OptC_Click();
    void TxtFreq_Change();
    void TxtSelf_Change();
    void TxtCapa_Change();
    void Calculer();
    // The field of the quantity solved for is locked; the other two are open.
    void choisir(Mode mode);

    Option* m_OptF = nullptr;
    Option* m_OptL = nullptr;
    Option* m_OptC = nullptr;
    QLineEdit* m_TxtFreq = nullptr;
    QLineEdit* m_TxtSelf = nullptr;
    QLineEdit* m_TxtCapa = nullptr;
    QWidget* m_formules[3] = {};

    Mode m_mode = Mode::Frequence;
    double m_F = 0; // hertz
    double m_L = 0; // henries
    double m_C = 0; // farads
};
