/*
 * Feeds JSON profiles to Device and reads the result back through SystemInfo, Screen and
 * Application, which all draw on it. A bad value costs just its own key, while an unreadable file
 * puts all the checked values back to their defaults. Low-memory warnings and resolution changes
 * are tested with callbacks that record what they receive. The state is process-wide, so the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::ResetForTests();
        Debug::BeginCapture();
    }
    void TearDown() override {
        Device::ResetForTests();
        // The handler set by the resolution test refers to a local variable, so it must not remain
        // after that test.
        Screen::SetResolutionHandler(nullptr);
        Debug::EndCapture();
    }

    // Rewrites the same file on each call, so a test can try several profiles in a loop.
    bool Load(std::string_view json) {
        dir.Write("device.json", json);
        return Device::LoadProfile(dir / "device.json");
    }

    testing::TempFolder dir;
};

TEST_F(DeviceTest, APhoneProfileDrivesSystemInfoAndScreen) {
    // Mixes good values with an ill-typed one and an unknown key; neither makes the load fail.
    ASSERT_TRUE(Load(R"({
        "systemMemoryMB": 3072, "freeMemoryMB": 512, "graphicsMemoryMB": "lots", "processorCount": 8,
        "batteryLevel": 0.15, "batteryStatus": "Discharging", "batteryTemperature": 31.5,
        "networkReachable": true, "carrierNetwork": true, "orientation": "Portrait",
        "width": 1080, "height": 2340, "dpi": 420, "deviceModel": "Phone X", "operatingSystem": "Android 13",
        "platform": "Android", "futureKey": {"ignored": true}
    })"));
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3072);
    EXPECT_EQ(SystemInfo::freeMemoryMB(), 512);
    // "lots" is not a number, so this one key stays at 1024 and the log names it, while its
    // neighbours are still applied.
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 1024) << "ill-typed keeps the default";
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    // 0.15 has no exact binary form, so it is compared with a tolerance; 31.5 below has one and
    // can be compared exactly.
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.15f);
    EXPECT_EQ(SystemInfo::batteryStatus(), BatteryStatus::Discharging);
    EXPECT_EQ(SystemInfo::batteryTemperature(), 31.5f);
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone X");
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android 13");
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 2340);
    EXPECT_EQ(Screen::dpi(), 420.0f);
    EXPECT_EQ(Screen::orientation, ScreenOrientation::Portrait);
    EXPECT_TRUE(Application::isMobilePlatform());
    // The network is reachable and also marked as a carrier network, which gives the carrier
    // answer instead of the local one.
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Debug::CapturedContains("graphicsMemoryMB"));
}

TEST_F(DeviceTest, ADesktopReportsAnUnknownBatteryNotALowOne) {
    EXPECT_EQ(SystemInfo::batteryLevel(), -1.0f);
    EXPECT_EQ(SystemInfo::batteryStatus(), BatteryStatus::Unknown);
    EXPECT_EQ(SystemInfo::batteryTemperature(), std::nullopt);
    EXPECT_FALSE(Application::isMobilePlatform());

    struct Case {
        const char* json;
        float level;
    };
    // Negative or ill-typed levels become -1, meaning unknown, so -0.3 is not taken for a low
    // battery. A level of 0 is a real reading and stays 0, while 1.5 is cut to 1.
    for (const Case& c : {Case{R"({"deviceModel": "Laptop"})", -1.0f}, Case{R"({"batteryLevel": -1})", -1.0f},
                          Case{R"({"batteryLevel": -0.3})", -1.0f}, Case{R"({"batteryLevel": "low"})", -1.0f},
                          Case{R"({"batteryLevel": 0})", 0.0f}, Case{R"({"batteryLevel": 1.5})", 1.0f}}) {
        ASSERT_TRUE(Load(c.json)) << c.json;
        EXPECT_EQ(SystemInfo::batteryLevel(), c.level) << c.json;
    }
}

TEST_F(DeviceTest, AnUnreadableProfileIsALoggedErrorWithDefaults) {
    // These values differ from the defaults, so the first failed load shows that the old profile
    // is replaced and not kept.
    DeviceProfile previous;
    previous.systemMemoryMB = 1;
    previous.width = 10;
    Device::SetProfile(previous);
    // Three ways to fail: broken syntax, valid JSON that is not an object, and an empty file.
    for (const char* text : {"{ not json", "[1, 2, 3]", ""}) {
        // Cleared on each pass, so the message found below must come from this load.
        Debug::ClearCapture();
        EXPECT_FALSE(Load(text)) << text;
        EXPECT_EQ(SystemInfo::systemMemorySize(), 4096) << text;
        EXPECT_EQ(Screen::width(), 1280) << text;
        EXPECT_TRUE(Debug::CapturedContains("device profile")) << text;
    }
    Debug::ClearCapture();
    EXPECT_FALSE(Device::LoadProfile(dir / "missing.json"));
    EXPECT_TRUE(Debug::CapturedContains("missing.json"));
}

TEST_F(DeviceTest, EnumKeysAcceptNamesOrIndicesAndKeepDefaultsOtherwise) {
    // 3 is taken as an index and gives LandscapeRight. "Sideways" is no known name and 99 no known
    // index, so both keep their defaults and are logged by key, while the load still succeeds.
    ASSERT_TRUE(Load(R"({"orientation": 3, "batteryStatus": "Sideways", "platform": 99})"));
    EXPECT_EQ(Screen::orientation, ScreenOrientation::LandscapeRight);
    EXPECT_EQ(SystemInfo::batteryStatus(), BatteryStatus::Unknown);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(Debug::CapturedContains("batteryStatus"));
    EXPECT_TRUE(Debug::CapturedContains("platform"));
}

TEST_F(DeviceTest, OfflineMakesTheNetworkUnreachable) {
    // The default without a profile is a local network, so the change below is due to SetOffline
    // alone.
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Device::SetOffline();
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(DeviceTest, LowMemoryListenersHearEachWarningFromASnapshot) {
    std::vector<std::string> heard;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // the warning is raised; by then it holds the real id.
    Device::ListenerId second = 0;
    Device::AddLowMemoryListener([&] {
        heard.push_back("first");
        // Removing one listener and adding another during a warning doesn't alter that warning:
        // "second" is still called and "late" is not.
        Device::RemoveLowMemoryListener(second);
        Application::AddLowMemoryListener([&] { heard.push_back("late"); });
    });
    second = Application::AddLowMemoryListener([&] { heard.push_back("second"); });

    Device::RaiseLowMemory();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    // False because the first listener has already removed it. The id came from Application and is
    // looked up through Device, so both share one list.
    EXPECT_FALSE(Device::RemoveLowMemoryListener(second));
}

TEST_F(DeviceTest, ProfileWarningsFireOnceWhenTheirTimeComes) {
    // Listed out of order on purpose: the warning at 1.5 must still come before the one at 5.
    ASSERT_TRUE(Load(R"({"lowMemoryWarningsAt": [5, 1.5]})"));
    int warnings = 0;
    Device::AddLowMemoryListener([&] { ++warnings; });
    // Pairs of poll time and total so far. A warning is due at exactly its time (1.5), the one for
    // 5 still fires when the next poll comes as late as 10, and neither repeats at 20.
    const std::pair<double, int> trace[] = {{0.0, 0}, {1.4, 0}, {1.5, 1}, {3.0, 1}, {10.0, 2}, {20.0, 2}};
    for (const auto& [time, expected] : trace) {
        Device::PollLowMemoryWarnings(time);
        EXPECT_EQ(warnings, expected) << "at " << time;
    }
}

TEST_F(DeviceTest, SetResolutionGoesThroughTheWindowWhenOneIsHooked) {
    // With no handler hooked, the new size counts at once.
    Screen::SetResolution(800, 600, true);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_TRUE(Screen::fullScreen);

    std::tuple<int, int, bool> requested{};
    Screen::SetResolutionHandler([&](int w, int h, bool full) { requested = {w, h, full}; });
    // With a handler hooked, the call is passed on as a request, and width stays 800.
    Screen::SetResolution(1920, 1080, false);
    EXPECT_EQ(requested, std::make_tuple(1920, 1080, false));
    EXPECT_EQ(Screen::width(), 800) << "the size changes when the window reports it";
    // Stands for the window reporting its new size, which is what finally changes the width.
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(Screen::width(), 1920);
}

}  // namespace
}  // namespace engine
