#include "frame/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/feuille.h"

void PreparerApplication()
{
    // Qt's own texts, French as the program's: the fields' context menu, the
    // windows' menu, the standard buttons. Without Qt's translations
    // installed, they stay in English.
    auto* traduction = new QTranslator(qApp);
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    else
        delete traduction;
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
