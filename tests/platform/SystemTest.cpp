/*
 * Sets the environment variables for user folders and checks which paths System derives from them.
 * The variables belong to the process and are not put back, so each test sets or unsets the ones
 * it depends on.
 */
#include "platform/device/System.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

TEST(System, UserFoldersFollowTheirVariableOnlyWhenItNamesAFolderFromTheRoot) {
    struct Case {
        const char* dataHome;
        const char* folder;
    };
    setenv("HOME", "/home/ada", 1);
    for (auto [dataHome, folder] : {Case{"/srv/games", "/srv/games/brumblo"},
                                    {"saves", "/home/ada/.local/share/brumblo"},
                                    {"./saves", "/home/ada/.local/share/brumblo"},
                                    {"", "/home/ada/.local/share/brumblo"}}) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        EXPECT_EQ(System::DefaultDataFolder(), folder) << "XDG_DATA_HOME=" << dataHome;
    }
    // A relative value is passed over here too, so the path falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "config", 1);
    EXPECT_EQ(System::DefaultSettingsFile(), "/home/ada/.config/brumblo/settings.ini");
}

TEST(System, UserFoldersStayPutWithoutAUsableHome) {
    // With HOME unusable, the password database is the remaining source for a home folder.
    if (!getpwuid(getuid())) GTEST_SKIP() << "this account has no entry in the password database";
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    for (const char* home : {static_cast<const char*>(nullptr), "", "ada"}) {
        // A null entry stands for an unset HOME, since setenv needs a real string.
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        const std::filesystem::path data = System::DefaultDataFolder(), settings = System::DefaultSettingsFile();
        EXPECT_TRUE(data.is_absolute()) << data << " with HOME=" << (home ? home : "(unset)");
        EXPECT_TRUE(settings.is_absolute()) << settings << " with HOME=" << (home ? home : "(unset)");
    }
}
