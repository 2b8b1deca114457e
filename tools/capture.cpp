// Developer's aid: opens the program, chooses one menu item, optionally
// types into fields, and saves a picture of the main window, to look at a
// window at its set size.
//
//   ondaric_capture [--fenetres] shot.png mnuLPDA [Window.Control=text ...]
//
// Under Xvfb (QT_QPA_PLATFORM=xcb, DISPLAY set) the picture is the whole
// screen, as `import -window root` takes it; offscreen it is the main window.
// With --fenetres it is cut down to the calculator windows shown.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "common/feuille.h"
#include "common/messages.h"
#include "frame/MDIOndaric.h"
#include "frame/application.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool fenetres = false;
    if (argc > 1 && QByteArray(argv[1]) == "--fenetres") {
        fenetres = true;
        ++argv;
        --argc;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--fenetres] OUT.png MENU_ITEM [Window.Control=text ...]\n", argv[0]);
        return 2;
    }
    Messages::setRepondeur([](const QString& texte, Boutons b, const QString&) {
        std::fprintf(stderr, "message: %s\n", texte.toUtf8().constData());
        return b == Boutons::Ok ? Reponse::Ok : Reponse::Oui;
    });
    PreparerApplication();
    MDIOndaric principale;
    principale.MDIForm_Load();
    principale.show();
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    const QString element = QString::fromLocal8Bit(argv[2]);
    QStringList saisies;
    for (int i = 3; i < argc; ++i) saisies << QString::fromLocal8Bit(argv[i]);
    int code = 0;
    QTimer::singleShot(300, [&] {
        principale.Menu_Click(element);
        for (const QString& s : saisies) {
            const QString cible = s.section('=', 0, 0), texte = s.section('=', 1);
            Feuille* f = Feuilles::siChargee(cible.section('.', 0, 0));
            auto* c = f ? f->findChild<QLineEdit*>(cible.section('.', 1)) : nullptr;
            if (c)
                c->setText(texte);
            else
                std::fprintf(stderr, "no field %s\n", cible.toUtf8().constData());
        }
        QTimer::singleShot(500, [&] {
            const bool ecran = QGuiApplication::platformName() != QLatin1String("offscreen");
            QPixmap image = ecran ? principale.screen()->grabWindow(0) : principale.grab();
            if (fenetres) {
                QRect zone;
                for (QMdiSubWindow* s : principale.zone()->subWindowList())
                    if (s->isVisible()) zone |= QRect(s->mapTo(&principale, QPoint(0, 0)), s->size());
                if (ecran) zone.translate(principale.geometry().topLeft());
                image = image.copy(zone.adjusted(-4, -4, 4, 4));
            }
            if (!image.save(sortie)) code = 1;
            app.quit();
        });
    });
    app.exec();
    return code;
}
