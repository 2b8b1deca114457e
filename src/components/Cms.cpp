/*
 * Builds the surface-mount resistor form and wires up its three jobs. A case size picked in the
 * list fills in its length and width. A marking typed in the field is checked character by
 * character against the selected marking system. The Calculer button checks the whole marking and
 * decodes it into significant figures and an exponent. The three options share the one marking
 * field, so switching options re-runs the character check. mode() is the one place that turns the
 * options into a cms::Marquage for both the checks and the decoder.
 */
#include "components/Cms.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(Cms)

namespace {
// Written into the marking field itself on bad input, so the error shows where the user typed.
const QString ErreurDeSaisie = QStringLiteral("Erreur de saisie");
constexpr double HLabel = 255, HChamp = 330;
} // namespace

Cms::Cms() : Feuille(Nom)
{
    setZoneClient(3975, 4950);
    setCaption(QString::fromUtf8("Résistances CMS"));
    setIcone(QStringLiteral(":/pictures/cms_icone.svg"));

    // Case size: the list, its two dimensions and the part they measure.
    etiquette(QStringLiteral("LblCms"), QStringLiteral("Taille CMS"), 120, 120, 1200, HLabel);
    QStringList tailles;
    // The list shows the case sizes in cms::TaillesCms order, and Form_Load's index 3 refers to
    // that order.
    for (const char* t : cms::TaillesCms) tailles << QString::fromLatin1(t);
    m_LstCms = liste(QStringLiteral("LstCms"), 120, 375, 1200, 1335, tailles);
    etiquette(QStringLiteral("LblLongueur"), QStringLiteral("Longueur (mm)"), 1500, 120, 1500, HLabel);
    m_TxtLongueur = resultat(QStringLiteral("TxtLongueur"), 1500, 375, 1080, HChamp);
    etiquette(QStringLiteral("LblLargeur"), QStringLiteral("Largeur (mm)"), 1500, 915, 1500, HLabel);
    m_TxtLargeur = resultat(QStringLiteral("TxtLargeur"), 1500, 1170, 1080, HChamp);
    image(QStringLiteral("ImageCms"), QStringLiteral(":/pictures/cms_resistance.svg"), 2820, 420, 1035, 1005);
    ligne(QStringLiteral("Line1"), 120, 1860, 3855, 1860);

    // Marking system.
    m_Opt3Digits = option(QStringLiteral("Opt3Digits"), QStringLiteral("Marquage sur 3 digits"), 120, 1980, 3700, 300);
    m_Opt4Digits = option(QStringLiteral("Opt4Digits"), QStringLiteral("Marquage sur 4 digits"), 120, 2280, 3700, 300);
    m_OptE96 = option(QStringLiteral("OptE96"), QString::fromUtf8("Série E96"), 120, 2580, 3700, 300);
    ligne(QStringLiteral("Line2"), 120, 3000, 3855, 3000);

    // Decoding.
    etiquette(QStringLiteral("LblMarquage"), QStringLiteral("Marquage"), 120, 3120, 1500, HLabel);
    m_TxtMarquage = champ(QStringLiteral("TxtMarquage"), 120, 3375, 1500, HChamp);
    m_BtnCmsCalculer = bouton(QStringLiteral("BtnCmsCalculer"), QStringLiteral("Calculer"), 1860, 3345, 1500, 390);
    etiquette(QStringLiteral("LblValeur"), QStringLiteral("Valeur (Ohms)"), 120, 3900, 1620, HLabel);
    m_TxtValeur = resultat(QStringLiteral("TxtValeur"), 120, 4155, 1500, HChamp);
    etiquette(QStringLiteral("LblExposant"), QStringLiteral("x 10 puissance"), 1860, 3900, 1995, HLabel);
    m_TxtExposant = resultat(QStringLiteral("TxtExposant"), 1860, 4155, 1500, HChamp);
    // Runs after every field exists, so it centres each line edit created above.
    for (QLineEdit* c : findChildren<QLineEdit*>()) c->setAlignment(Qt::AlignCenter);

    connect(m_LstCms, &Liste::Click, this, [this] { LstCms_Click(); });
    surChange(m_TxtMarquage, [this] { TxtMarquage_Change(); });
    connect(m_BtnCmsCalculer, &QPushButton::clicked, this, [this] { BtnCmsCalculer_Click(); });
    // A marking typed for one system is checked again for the one chosen.
    for (Option* o : {m_Opt3Digits, m_Opt4Digits, m_OptE96})
        connect(o, &Option::Click, this, [this] { TxtMarquage_Change(); });
}

void Cms::Form_Load()
{
    m_LstCms->setListIndex(3); // 1206
    m_Opt3Digits->setValue(true);
}

cms::Marquage Cms::mode() const
{
    // The options are tested in this order, with three digits as the fallback, so a state with no
    // option set still decodes as three digits.
    if (m_Opt4Digits->Value()) return cms::Marquage::QuatreChiffres;
    if (m_OptE96->Value()) return cms::Marquage::SerieE96;
    return cms::Marquage::TroisChiffres;
}

void Cms::LstCms_Click()
{
    const std::optional<cms::Taille> t = cms::TailleCms(m_LstCms->Text());
    // A list text that cms::TailleCms does not find leaves both dimensions as they were.
    if (!t) return;
    m_TxtLongueur->setText(FormatGeneral(t->longueur));
    m_TxtLargeur->setText(FormatGeneral(t->largeur));
}

void Cms::erreurDeSaisie()
{
    m_TxtMarquage->setText(ErreurDeSaisie);
    // Also after "Calculer" or an option took the focus.
    m_TxtMarquage->setFocus();
    m_TxtMarquage->selectAll();
}

// Only the last character: a marking is checked as it is typed.
void Cms::TxtMarquage_Change()
{
    // Any edit drops the last decoded value, so a result never stands beside a marking it was not
    // computed from.
    m_TxtValeur->setText(QString());
    m_TxtExposant->setText(QString());
    const QString m = m_TxtMarquage->text();
    if (!m.isEmpty() && !cms::CaractereAdmis(mode(), m.back())) erreurDeSaisie();
}

void Cms::BtnCmsCalculer_Click()
{
    if (!cms::MarquageValide(mode(), m_TxtMarquage->text())) {
        erreurDeSaisie();
        return;
    }
    // The marking is uppercased before the results are written below, because a change to the
    // marking clears them in TxtMarquage_Change.
    m_TxtMarquage->setText(m_TxtMarquage->text().toUpper());
    const std::optional<cms::Valeur> v = cms::Decoder(mode(), m_TxtMarquage->text());
    // A marking that passes the check but that the decoder still rejects leaves the result fields
    // untouched.
    if (!v) return;
    m_TxtValeur->setText(v->chiffres);
    m_TxtExposant->setText(v->exposant);
}
