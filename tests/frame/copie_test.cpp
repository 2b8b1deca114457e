// A label that shows a computed value can be selected with the mouse and
// copied with Ctrl+C, as from a result field; fixed captions stay plain
// text. A selectable label takes the focus only from a click (Ctrl+C needs
// it: Qt gives a plain label no context menu), never from Tab.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <map>
#include <set>

#include "appli.h"
#include "frame/menus.h"

namespace {

// Every label that the program writes a value into, window by window; every
// other label of these windows is a fixed caption.
const std::map<QString, std::set<QString>>& Copiables()
{
    static const std::map<QString, std::set<QString>> table = {
        {"AntennesLPDA1", {"LblBalun", "LblDimBrin", "LblEspacement", QString::fromUtf8("LblDiamètre")}},
        {"GammaMatch", {"Label4"}},
        {"HB9CV_HF", {"Label5"}},
        {"FiltrePasseBasEnPi", {"LblP"}},
        {"RLCSerie", {"Label19"}},
        {"RLCParallele", {"Label13", "Label16"}},
        {"CondensateurFixe", {"TxtUtil"}},
        {"Astable", {"LblFreq", "LblCapa", "LblR1", "LblR2"}},
        {"Monostable", {"LblDuree", "LblRes", "LblCapa"}},
        {"RapportCyclique",
         {"LblFreq", "LblCondo", "LblRapportCyclique", "LblR1", "LblP1a", "LblP1b", "LblPotar"}},
    };
    return table;
}

bool selectionnable(const QLabel* l) { return l->textInteractionFlags().testFlag(Qt::TextSelectableByMouse); }

using CopieTest = Appli;

// Every window of the menus: the labels of the table are selectable and
// out of the Tab order; all its other labels (captions, headings, scale
// ends, references, hints, the rule "R2 = 3 x R1") are plain text.
TEST_F(CopieTest, LesLabelsCalculesSeulsSontSelectionnables)
{
    std::set<QString> vus;
    for (const Menu& m : ArbreDesMenus()) {
        for (const ElementMenu& e : m.elements) {
            if (!e.fenetre) continue;
            const QString w = QString::fromUtf8(e.fenetre);
            menu(QString::fromUtf8(e.nom));
            Feuille* f = fenetre(w);
            ASSERT_NE(f, nullptr) << e.nom;
            const auto it = Copiables().find(w);
            const std::set<QString> attendus = it == Copiables().end() ? std::set<QString>{} : it->second;
            for (const QString& nom : attendus) {
                const auto* l = f->findChild<QLabel*>(nom);
                ASSERT_NE(l, nullptr) << w.toStdString() << '.' << nom.toStdString();
                EXPECT_TRUE(selectionnable(l)) << w.toStdString() << '.' << nom.toStdString();
                EXPECT_FALSE(l->focusPolicy() & Qt::TabFocus) << w.toStdString() << '.' << nom.toStdString();
            }
            for (const QLabel* l : f->findChildren<QLabel*>()) {
                if (attendus.count(l->objectName())) continue;
                EXPECT_FALSE(selectionnable(l)) << w.toStdString() << '.' << l->objectName().toStdString() << " \""
                                                << l->text().toStdString() << '"';
            }
            vus.insert(w);
        }
    }
    for (const auto& [w, noms] : Copiables()) EXPECT_TRUE(vus.count(w)) << w.toStdString() << " is in no menu";
}

// The user selects the resistor's value in the astable's result and copies
// it: the clipboard holds the number alone, and nothing is recomputed.
TEST_F(CopieTest, UneValeurSelectionneeSeCopie)
{
    menu("MenuAstable");
    auto* r1 = controle<QLabel>("Astable", "LblR1");
    ASSERT_NE(r1, nullptr);
    const QString texteR1 = QString::fromUtf8("Résistance R1 =  412.28 Ohms");
    ASSERT_EQ(r1->text(), texteR1);
    QApplication::clipboard()->setText(QStringLiteral("avant"));

    r1->setSelection(texteR1.indexOf(QStringLiteral("412.28")), 6);
    EXPECT_EQ(r1->selectedText(), "412.28");
    QTest::keyClick(r1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "412.28");
    EXPECT_EQ(r1->text(), texteR1);
    EXPECT_EQ(texte("Astable", "LblR2"), QString::fromUtf8("Résistance R2 =  1236.85 Ohms"));
    EXPECT_TRUE(messages.empty());
}

// A drag of the mouse across the monostable's duration selects its whole
// text, which then copies; the inputs and the result stay as they were.
TEST_F(CopieTest, UnGlisserDeLaSourisSelectionneLeResultat)
{
    menu("MenuMonostable");
    auto* duree = controle<QLabel>("Monostable", "LblDuree");
    ASSERT_NE(duree, nullptr);
    const QString attendu = QString::fromUtf8("Durée  4.77 s");
    ASSERT_EQ(duree->text(), attendu);
    const QString res = texte("Monostable", "LblRes"), capa = texte("Monostable", "LblCapa");

    const int y = duree->height() / 2;
    QTest::mousePress(duree, Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(duree, QPoint(duree->width() / 2, y));
    QTest::mouseMove(duree, QPoint(duree->width() - 2, y));
    QTest::mouseRelease(duree, Qt::LeftButton, {}, QPoint(duree->width() - 2, y));
    EXPECT_EQ(duree->selectedText(), attendu);

    QApplication::clipboard()->clear();
    QTest::keyClick(duree, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), attendu);
    EXPECT_EQ(duree->text(), attendu);
    EXPECT_EQ(texte("Monostable", "LblRes"), res);
    EXPECT_EQ(texte("Monostable", "LblCapa"), capa);
}

} // namespace
