/*
 * Checks the math helpers against exact doubles: the constant, the base-ten logarithm, the arc
 * tangent of two arguments in every quadrant, the arc cosine's domain, and the positive-value
 * guard, which returns zero and raises one message through the test responder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/maths.h"
#include "common/messages.h"
#include "appli.h"

TEST(Maths, PiEtLog10)
{
    EXPECT_EQ(Pi(), 3.141592653589793);
    EXPECT_EQ(Log10(1000), 2.9999999999999996) << "the quotient of two natural logarithms";
    EXPECT_EQ(Log10(10), 1);
}

TEST(Maths, ArcTan2ParQuadrant)
{
    const double p = Pi();
    EXPECT_DOUBLE_EQ(ArcTan2(1, 1), p / 4);
    EXPECT_DOUBLE_EQ(ArcTan2(1, -1), 3 * p / 4);
    EXPECT_DOUBLE_EQ(ArcTan2(-1, -1), -3 * p / 4);
    EXPECT_DOUBLE_EQ(ArcTan2(5, 0.00000005), p / 2);
    EXPECT_DOUBLE_EQ(ArcTan2(-5, -0.00000005), -p / 2);
    // With both arguments zero, π/2 is expected, where std::atan2 would give 0. A second argument
    // of about 5e-8 already counts as the vertical case.
    EXPECT_DOUBLE_EQ(ArcTan2(0, 0), p / 2);
    EXPECT_DOUBLE_EQ(ArcTan2(0, -1), p);
    EXPECT_DOUBLE_EQ(ArcTan2(-1, 0), -p / 2);
}

TEST(Maths, ArcCos)
{
    EXPECT_DOUBLE_EQ(ArcCos(1), 0);
    EXPECT_DOUBLE_EQ(ArcCos(0), Pi() / 2);
    EXPECT_DOUBLE_EQ(ArcCos(-1), Pi());
    EXPECT_TRUE(std::isnan(ArcCos(1.5))) << "callers check for it";
}

TEST(ValeurPositive, NegatifDonneZeroEtUnMessage)
{
    RepondeurDeTest r;
    EXPECT_EQ(ValeurPositive(-3), 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].texte, QStringLiteral("La valeur doit être positive"));
    EXPECT_EQ(r.messages[0].titre, QStringLiteral("Ondaric"));
    EXPECT_EQ(r.messages[0].boutons, Boutons::Ok);
    // Zero passes without a message, since only a strictly negative value is reported, so the
    // count stays at one.
    EXPECT_EQ(ValeurPositive(0), 0);
    EXPECT_EQ(ValeurPositive(7.1), 7.1);
    EXPECT_EQ(r.messages.size(), 1u);
}
