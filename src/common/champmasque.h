#pragma once
// A display field with a format, as the masked-edit fields of the designs:
// it receives a number as text and shows it in its display format while it
// does not have the focus ("0.000E+00": 0.12 shows as 1.200E-01). With the
// focus it shows the text as received, so that the full value can be read.
// The field is read-only: it only ever shows results.

#include <QString>

#include "common/controles.h"

// A display format applied to a text. The formats understood are the
// scientific ones, "0.000E+00": one 0 before the point, one 0 a decimal,
// "E+", one 0 a least exponent digit. A text that is not a number, and a
// format that is not understood, leave the text as it is.
QString FormatAffichage(const QString& texte, const QString& format);

class ChampMasque : public ChampTexte {
    Q_OBJECT
public:
    ChampMasque(const QString& format, QWidget* parent = nullptr);
    // The text received, as the window wrote it.
    QString Texte() const { return m_texte; }
    void setTexte(const QString& texte);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void afficher();
    QString m_format;
    QString m_texte;
};
