// The quit signals: the first asks for a clean quit and the program goes on to finish it; a second ends it.
#include <gtest/gtest.h>

#include <csignal>

#include "app/QuitSignals.h"

namespace {

using app::QuitSignals;

TEST(QuitSignalsTest, FirstSignalIsRecordedAndTheProcessGoesOn) {
    for (int sig : {SIGINT, SIGTERM}) {
        const QuitSignals signals;
        EXPECT_EQ(QuitSignals::received(), 0);
        ::raise(sig);
        EXPECT_EQ(QuitSignals::received(), sig);
    }
}

TEST(QuitSignalsDeathTest, SecondSignalEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const QuitSignals signals;
            ::raise(SIGTERM);
            ::raise(SIGINT);
            std::_Exit(0);  // not reached when the second signal ends it
        },
        ::testing::ExitedWithCode(128 + SIGINT), "");
}

TEST(QuitSignalsTest, HandlersAreRestoredWhenItGoes) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    { const QuitSignals signals; }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
