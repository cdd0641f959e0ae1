#include "platform/device/System.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
    setenv("XDG_CONFIG_HOME", "config", 1);
    EXPECT_EQ(System::DefaultSettingsFile(), "/home/ada/.config/brumblo/settings.ini");
}
