/*
 * Checks the wire diameter computed from a cross-section in two ways. The first calls
 * DiametreDeSection directly; it returns an optional diameter, which is rounded down to two places
 * and formatted. The second opens the window from its menu, reads its fields, and types sections
 * into TxtS. TxtD is read right after each typed value, so the diameter has to follow every edit
 * without any further action.
 */
#include <limits>

#include "appli.h"
#include "common/nombres.h"
#include "components/section.h"
#include "frame/MDIOndaric.h"

namespace {
const QString Fen = "SectionDiametre";
} // namespace

TEST(DiametreDeSection, DiametreDuFilRond)
{
    const struct {
        double s;
        const char* d;
    } cas[] = {{1, "1.12"}, {2.5, "1.78"}, {0, "0"}, {0.5, "0.79"}, {1e300, "1.12837916709551E+150"}};
    for (const auto& c : cas) EXPECT_EQ(FormatGeneral(ArrondiBas(*DiametreDeSection(c.s), 2)), c.d) << c.s;
    // A negative or NaN section yields an empty optional, not a number.
    EXPECT_FALSE(DiametreDeSection(-1));
    EXPECT_FALSE(DiametreDeSection(std::numeric_limits<double>::quiet_NaN()));
}

class Section : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuSectionDiametre");
        // A fatal failure here skips the test body, so no test reads a window that the menu did
        // not open.
        ASSERT_NE(fenetre(Fen), nullptr);
    }
};

TEST_F(Section, OuvertureALaTailleDuChargement)
{
    Feuille* f = fenetre(Fen);
    EXPECT_EQ(f->Caption(), "De la section vers le diamètre !!!");
    EXPECT_EQ(f->Width(), 4350);
    EXPECT_EQ(f->Height(), 1725);
    // The window is centred across the main window: (width − 4350) / 2.
    EXPECT_EQ(f->Left(), (principale()->Width() - 4350) / 2.0f);
    EXPECT_EQ(texte(Fen, "Label1"), "Section du fil");
    EXPECT_EQ(texte(Fen, "Label2"), "Diametre du fil");
    EXPECT_EQ(texte(Fen, "TxtS"), "1");
    EXPECT_EQ(texte(Fen, "TxtD"), "1.12");
    EXPECT_TRUE(champ(Fen, "TxtD")->isReadOnly());
    EXPECT_FALSE(champ(Fen, "TxtS")->isReadOnly());
}

TEST_F(Section, LeDiametreSuitLaSaisie)
{
    const struct {
        const char* s;
        const char* d;
    } cas[] = {{"2.5", "1.78"}, {"0.5", "0.79"}, {"0", "0"}, {"", "0"}, {"abc", "0"}, {"1,5", "1.12"},
               // A negative section has no diameter.
               {"-1", ""}, {"-0", "0"}, {"16", "4.51"}};
    // "", "abc" and "-0" show 0, "1,5" shows the diameter of 1 (the comma is not taken as a
    // decimal point), and "-1" leaves TxtD empty.
    for (const auto& c : cas) {
        saisir(Fen, "TxtS", c.s);
        EXPECT_EQ(texte(Fen, "TxtD"), c.d) << c.s;
    }
}
