#include <gtest/gtest.h>

#include <QApplication>

#include "frame/application.h"

int main(int argc, char** argv)
{
    // Headless on a 1920 x 1080 screen unless the caller asked for a display
    // or a screen of its own.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ONDARIC_ECRANS "/1920x1080.json");
    QApplication app(argc, argv);
    PreparerApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
