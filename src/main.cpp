/*
 * Starts the program: prepares the application, loads and shows the main window, then runs Qt's
 * event loop.
 */
#include <QApplication>

#include "frame/MDIOndaric.h"
#include "frame/application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PreparerApplication();
    MDIOndaric principale;
    principale.MDIForm_Load();
    principale.show();
    return app.exec();
}
