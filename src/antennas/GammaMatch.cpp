/*
 * Sets up a gamma match feeding a monopole or a dipole. Each input field is checked as it changes:
 * a value not above zero, or for XA not below zero, brings up its message and empties the field
 * with its signals blocked. The frequency, R0 and the three dimensions are kept as optionals, and
 * the dimensions are converted by Gamma::Inches. The Calculer button first asks entreeInutilisable
 * for the first unusable input. It then builds Gamma::Entrees, halving RA and XA for the dipole,
 * and shows either Gamma::Calculer's three texts or its error message.
 */
#include "antennas/GammaMatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "antennas/gamma.h"
#include "common/controles.h"
#include "common/messages.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(GammaMatch)

// The pictures on the left, the fields in one column on the right.
GammaMatch::GammaMatch() : FeuilleEnColonne(Nom, Colonne{5880, 180, 450, 3900, 1560})
{
    setZoneClient(12000, 7320);
    setCaption(QStringLiteral("Gamma Match"));
    setIcone(QStringLiteral(":/pictures/gammamatch_icone.svg"));

    m_Image1 = image(QStringLiteral("Image1"), QStringLiteral(":/pictures/gammamatch_monopole.svg"), 120, 120, 5520,
                     7080);
    m_Image2 = image(QStringLiteral("Image2"), QStringLiteral(":/pictures/gammamatch_dipole.svg"), 120, 120, 5520,
                     7080);
    // Both pictures share one place, and variante shows only the one for the chosen variant.
    m_Image2->hide();

    const Colonne& c = m_colonne;
    // The two options sit side by side on the column's first row. variante keeps them exclusive by
    // clearing the one not chosen.
    m_OptMonopole = option(QStringLiteral("OptMonopole"), QStringLiteral("Monopôle"), c.x, c.y(0), 1800, c.hauteur);
    m_OptDipole = option(QStringLiteral("OptDipôle"), QStringLiteral("Dipôle"), c.x + 1920, c.y(0), 1800, c.hauteur);

    m_TxtFreq = entree("TxtFreq", "Frequence (MHz)", 1.25);
    m_TxtRA = entree("TxtRA", "Feed Point Résistance RA  (Ohms)", 2.25);
    m_TxtXa = entree("TxtXa", "Feed Point Réactance  XA (Ohms)", 3.25);
    m_TxtR0 = entree("TxtR0", "Feed Line impédance R0 (Ohms)", 4.25);
    m_TxtDE = entree("TxtDE", "Diamètre Elément Piloté DE (mm)", 5.25);
    m_TxtDR = entree("TxtDR", "Diamètre du Gamma DR (mm)", 6.25);
    m_TxtS = entree("TxtS", "Entre axes S (mm)", 7.25);
    // Holds the spacing suggestion for the last accepted frequency and is replaced on each valid
    // frequency edit.
    m_Label4 = etiquette(QStringLiteral("Label4"), QStringLiteral("Entre-axes conseillé"), c.x, c.y(8.25),
                         c.largeurLibelle + c.largeurChamp, c.hauteur);
    Police(m_Label4, 0, true);
    Copiable(m_Label4);

    m_BtnCalculer = bouton(QStringLiteral("BtnCalculer"), QStringLiteral("Calculer"), c.xChamp(), c.y(9.25),
                           c.largeurChamp, 390);

    m_TxtGamma = sortie("TxtGamma", "Longueur du Gamma Match (mm)", 10.75, Couleurs::Cyan);
    m_TxtCapa = sortie("TxtCapa", "Capacité du Gamma (pF)", 11.75, 0xFFFF00);
    m_TxtLongPilote = sortie("TxtLongPilote", "Longueur de brin piloté (mm)", 12.75, Couleurs::Cyan);

    QLabel* reference = etiquette(QStringLiteral("Label5"), QStringLiteral("Référence :  The ARRL ANTENNA BOOK 1985"),
                                  c.x, c.y(14), c.largeurLibelle + c.largeurChamp, c.hauteur);
    Colorer(reference, QPalette::WindowText, Couleurs::Bleu);

    connect(m_OptMonopole, &Option::Click, this, [this] { OptMonopole_Click(); });
    connect(m_OptDipole, &Option::Click, this, [this] { OptDipôle_Click(); });
    surChange(m_TxtFreq, [this] { TxtFreq_Change(); });
    surChange(m_TxtRA, [this] { TxtRA_Change(); });
    surChange(m_TxtXa, [this] { TxtXa_Change(); });
    surChange(m_TxtR0, [this] { TxtR0_Change(); });
    surChange(m_TxtDE, [this] { TxtDE_Change(); });
    surChange(m_TxtDR, [this] { TxtDR_Change(); });
    surChange(m_TxtS, [this] { TxtS_Change(); });
    connect(m_BtnCalculer, &QPushButton::clicked, this, [this] { BtnCalculer_Click(); });
}

void GammaMatch::Form_Load()
{
    m_Image1->show();
    m_OptMonopole->setValue(true);
    // These texts repeat the monopole values of OptMonopole_Click and add the three dimensions,
    // which neither option resets.
    m_TxtFreq->setText(QStringLiteral("145"));
    m_TxtRA->setText(QStringLiteral("25"));
    m_TxtXa->setText(QStringLiteral("-25"));
    m_TxtR0->setText(QStringLiteral("50"));
    m_TxtDE->setText(QStringLiteral("20"));
    m_TxtDR->setText(QStringLiteral("5"));
    m_TxtS->setText(QStringLiteral("20"));
}

void GammaMatch::OptMonopole_Click()
{
    variante(true);
    // Switching variant replaces frequency, RA, XA and R0 with that variant's example values,
    // while the three dimensions keep what was typed.
    m_TxtFreq->setText(QStringLiteral("145"));
    m_TxtRA->setText(QStringLiteral("25"));
    m_TxtXa->setText(QStringLiteral("-25"));
    m_TxtR0->setText(QStringLiteral("50"));
}

void GammaMatch::OptDipôle_Click()
{
    variante(false);
    m_TxtFreq->setText(FormatGeneral(14.175));
    m_TxtRA->setText(QStringLiteral("300"));
    m_TxtXa->setText(QStringLiteral("-300"));
    m_TxtR0->setText(QStringLiteral("600"));
}

void GammaMatch::variante(bool monopole)
{
    (monopole ? m_OptDipole : m_OptMonopole)->setValue(false);
    m_Image1->setVisible(monopole);
    m_Image2->setVisible(!monopole);
    // The chosen option is drawn in red and the other in black.
    Colorer(m_OptMonopole, QPalette::WindowText, monopole ? Couleurs::Rouge : 0x000000);
    Colorer(m_OptDipole, QPalette::WindowText, monopole ? 0x000000 : Couleurs::Rouge);
}

void GammaMatch::refuser(QLineEdit* champ, const char* message)
{
    MsgBox(QString::fromUtf8(message));
    // Blocking the field's signals keeps clear() from running its change handler again on the
    // emptied text, which would show the message a second time.
    const QSignalBlocker bloque(champ);
    champ->clear();
}

std::optional<double> GammaMatch::positif(QLineEdit* champ, const char* message)
{
    // Only a strictly positive reading passes. Zero, a negative number and any text that
    // LectureSouple reads as 0 or below are refused.
    const double v = LectureSouple(champ->text());
    if (v > 0) return v;
    refuser(champ, message);
    return std::nullopt;
}

void GammaMatch::TxtFreq_Change()
{
    // A refused frequency empties m_F, so Calculer refuses until a valid frequency is typed.
    m_F = positif(m_TxtFreq, Gamma::MessageFrequence);
    // The suggestion of the last frequency accepted stays.
    if (!m_F) return;
    if (const std::optional<QString> legende = Gamma::LegendeEntreAxes(*m_F)) m_Label4->setText(*legende);
}

// RA and XA are read by "Calculer"; their fields are only checked here.
void GammaMatch::TxtRA_Change() { positif(m_TxtRA, Gamma::MessageResistance); }

void GammaMatch::TxtXa_Change()
{
    // A minus sign typed first stands until the digits follow.
    if (LectureSouple(m_TxtXa->text()) < 0 || m_TxtXa->text().startsWith(QLatin1Char('-'))) return;
    refuser(m_TxtXa, Gamma::MessageReactance);
}

// A refused value empties m_R0 instead of leaving an earlier impedance for Calculer to use.
void GammaMatch::TxtR0_Change() { m_R0 = positif(m_TxtR0, Gamma::MessageImpedance); }

void GammaMatch::TxtDE_Change()
{
    const std::optional<double> d = positif(m_TxtDE, Gamma::MessageDiametre);
    // Stored in inches for Gamma::Calculer. A refused diameter empties the member instead of
    // keeping the previous value.
    m_DE = d ? std::optional(Gamma::Inches(*d)) : std::nullopt;
}

void GammaMatch::TxtDR_Change()
{
    const std::optional<double> d = positif(m_TxtDR, Gamma::MessageDiametre);
    m_DR = d ? std::optional(Gamma::Inches(*d)) : std::nullopt;
}

void GammaMatch::TxtS_Change()
{
    const std::optional<double> s = positif(m_TxtS, Gamma::MessageEntreAxes);
    m_S = s ? std::optional(Gamma::Inches(*s)) : std::nullopt;
}

const char* GammaMatch::entreeInutilisable() const
{
    // Checks the fields in their on-screen order and returns the message of the first unusable
    // one, or nullptr when all can be used. RA and XA are read again from their texts because no
    // member holds them.
    if (!m_F) return Gamma::MessageFrequence;
    if (!(LectureSouple(m_TxtRA->text()) > 0)) return Gamma::MessageResistance;
    // A lone minus sign reads 0: no reactance yet.
    if (!(LectureSouple(m_TxtXa->text()) < 0)) return Gamma::MessageReactance;
    if (!m_R0) return Gamma::MessageImpedance;
    if (!m_DE || !m_DR) return Gamma::MessageDiametre;
    if (!m_S) return Gamma::MessageEntreAxes;
    return nullptr;
}

void GammaMatch::BtnCalculer_Click()
{
    // A field emptied after its message, or a lone minus sign: that field's
    // message again, so that the press is answered, and the results stay.
    if (const char* message = entreeInutilisable()) {
        MsgBox(QString::fromUtf8(message));
        return;
    }
    Gamma::Entrees e;
    e.F = *m_F;
    e.RA = LectureSouple(m_TxtRA->text());
    e.XA = LectureSouple(m_TxtXa->text());
    // The dipole's feed point is seen by each of its two rods as halves.
    if (!m_OptMonopole->Value()) {
        // With the dipole defaults, for example, RA 300 and XA -300 go into the computation as 150
        // and -150.
        e.RA /= 2;
        e.XA /= 2;
    }
    e.R0 = *m_R0;
    e.DE = *m_DE;
    e.DR = *m_DR;
    e.S = *m_S;
    const Gamma::Resultat r = Gamma::Calculer(e);
    // On an error the three result fields keep their previous texts.
    if (r.erreur != Gamma::Erreur::Aucune) {
        MsgBox(Gamma::Message(r.erreur));
        return;
    }
    m_TxtLongPilote->setText(r.txtLongPilote);
    m_TxtGamma->setText(r.txtGamma);
    m_TxtCapa->setText(r.txtCapa);
}
