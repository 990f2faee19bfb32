#include "app/App.h"
#include "platform/net/HttpClient.h"
#include "support/TestHome.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const testsupport::IsolatedHome home;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    App app(argc, argv);
    // Tests reach no network but the servers they start on 127.0.0.1.
    platform::net::RestrictToLoopback(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
