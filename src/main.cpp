#include <QApplication>

#include "common/feuille.h"
#include "frame/MDIOndaric.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondaric"));
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(IconeDuProgramme)));
    MDIOndaric principale;
    principale.MDIForm_Load();
    principale.show();
    return app.exec();
}
