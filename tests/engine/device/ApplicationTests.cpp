/*
 * Checks the process-wide state behind Application: where game data is stored, the quit request
 * and which links may open. As that state is static, the fixture resets it before and after each
 * test and captures the log in between. ScopedEnv swaps environment variables for a scope, and
 * TempFolder supplies a real directory, so folder creation is checked on disk.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

// Sets an environment variable for one scope and restores the old value.
class ScopedEnv {
public:
    // A null value removes the variable for the scope instead of setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change, since the pointer from getenv
        // may not stay valid after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps after a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Just the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    // Empty when the variable was not set, which the destructor must tell apart from one set to
    // "".
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Debug::BeginCapture();
    }
    void TearDown() override {
        Application::ResetForTests();
        Debug::EndCapture();
    }

    testing::TempFolder dir;
};

TEST_F(ApplicationTest, DataFolderFollowsTheXdgDataHomeThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
        EXPECT_EQ(Application::persistentDataPath(), dir / "rooftop");
        // Asking for the path is enough to create the folder.
        EXPECT_TRUE(std::filesystem::is_directory(dir / "rooftop"));
    }
    // Removed so that HOME decides even on a machine that sets XDG_DATA_HOME. The answer changes
    // without a reset in between, so the first path is not cached.
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", dir.path().c_str());
    EXPECT_EQ(Application::persistentDataPath(), dir / ".local/share/rooftop");
    EXPECT_TRUE(std::filesystem::is_directory(dir / ".local/share/rooftop"));
}

TEST_F(ApplicationTest, AnExplicitDataFolderWinsAndIsCreated) {
    // Set so that the explicit folder has a rival to win against.
    ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
    ASSERT_TRUE(Application::SetPersistentDataPath(dir / "profiles/one"));
    EXPECT_EQ(Application::persistentDataPath(), dir / "profiles/one");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "profiles/one"));

    // "file" is a regular file, so no folder can be made below it. The call must return false and
    // leave something in the log.
    dir.Write("file", "x");
    EXPECT_FALSE(Application::SetPersistentDataPath(dir / "file/sub"));
    EXPECT_FALSE(Debug::Captured().empty());
}

TEST_F(ApplicationTest, QuitOnlyRaisesAFlagForTheLoop) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit(3);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::quitExitCode(), 3);
    EXPECT_FALSE(Application::isQuitting()) << "the loop decides when quitting starts";
    // Plays the part of the loop: Quit by itself stored just the request and exit code 3.
    Application::SetQuitting(true);
    EXPECT_TRUE(Application::isQuitting());
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, OpenUrlIsLoggedRecordedAndHandedToTheOpener) {
    std::vector<std::string> opened;
    // With no opener set yet, the link is still logged and remembered. That is why opened holds
    // just the second link at the end.
    Application::OpenURL("https://example.org/a");
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/a");
    EXPECT_TRUE(Debug::CapturedContains("https://example.org/a"));

    Application::SetURLOpener([&](const std::string& url) { opened.push_back(url); });
    Application::OpenURL("https://example.org/b");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/b"});
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/b");
}


TEST_F(ApplicationTest, OnlyHttpsAndStoreLinksOpen) {
    std::vector<std::string> opened;
    Application::SetURLOpener([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case, so "HTTPS:" passes. A bare "https:", a space
    // or a line break in the link is enough to refuse it, even with an accepted scheme.
    for (const Case c : {Case{"https://rooftop-game.example/rate", true}, Case{"HTTPS://example.org", true},
                         Case{"market://details?id=com.rooftop.game", true}, Case{"http://example.org", false},
                         Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                         Case{"intent://scan/#Intent;end", false}, Case{"https:", false}, Case{"", false},
                         Case{"no scheme at all", false}, Case{"https://example.org/a b", false},
                         Case{"https://example.org/\n--flag", false}})
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    // The opener gets the accepted links in order and unchanged, capitals included, and none of
    // the refused ones.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://rooftop-game.example/rate", "HTTPS://example.org",
                                                "market://details?id=com.rooftop.game"}));
    EXPECT_TRUE(Debug::CapturedContains("refused to open URL javascript:alert(1)"));
}

TEST_F(ApplicationTest, AnEmptyDataFolderNameIsRefused) {
    ASSERT_TRUE(Application::SetPersistentDataPath(dir / "game"));
    EXPECT_FALSE(Application::SetPersistentDataPath(""));
    // The refused call leaves the earlier folder in force instead of going back to a default.
    EXPECT_EQ(Application::persistentDataPath(), dir / "game");
}

}  // namespace
}  // namespace engine
