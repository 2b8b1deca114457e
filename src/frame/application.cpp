#include "frame/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "common/feuille.h"

void PreparerApplication()
{
    QApplication::setApplicationName(QStringLiteral("Ondaric"));
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(IconeDuProgramme)));
    // The windows were laid out for the fonts they name; each name is given
    // the metric-compatible family installed with the program, so that every
    // machine shows the same letters rather than whatever its desktop
    // offers under that name.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
}
