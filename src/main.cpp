#include <QApplication>

#include "frame/MDIOndaric.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondaric"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/ondaric.svg")));
    MDIOndaric principale;
    principale.MDIForm_Load();
    principale.show();
    return app.exec();
}
