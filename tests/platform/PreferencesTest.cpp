/*
 * Runs the preference store on real files in a temporary folder and checks what survives damage,
 * failed writes and a second game. The fixture opens Preferences before each test and closes it
 * afterwards. As that store is shared, a test that plants saved files for it to read closes it
 * first and then opens it again. The tests compare the values read back, the text of the files and
 * the messages in the log. Failures are provoked by putting a folder, a link or a limit on open
 * files in the store's way.
 */
#include "platform/preferences/Preferences.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/preferences/PreferenceStore.h"
#include "playtest/TemporaryFolder.h"
#include "support/FewOpenFiles.h"
#include "support/TestEngine.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

class PreferencesTest : public testing::Test {
protected:
    // The members are built before this runs and outlive the Close below, so the folder and the
    // log are there for as long as the store is open.
    PreferencesTest() { Preferences::Open(folder.path()); }
    ~PreferencesTest() override { Preferences::Close(); }

    [[nodiscard]] std::string PathOf(const std::string& name) const { return folder.path() + "/" + name; }

    // A file that is missing or cannot be opened gives an empty string, which FileAppearsWithin
    // takes to mean not yet there.
    [[nodiscard]] std::string Contents(const std::string& name = "preferences.json") const {
        std::ostringstream text;
        text << std::ifstream(PathOf(name)).rdbuf();
        return text.str();
    }

    // Closing comes first because it writes pending changes, which would otherwise land on top of
    // the planted text. The stream is a temporary, so the text is in the file before Open reads
    // it.
    void ReopenWith(const std::string& contents) const {
        Preferences::Close();
        std::ofstream(PathOf("preferences.json")) << contents;
        Preferences::Open(folder.path());
    }

    /// The writer is a real thread, so these are real seconds.
    [[nodiscard]] bool FileAppearsWithin(std::chrono::milliseconds patience) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (Contents().empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        return !Contents().empty();
    }

    TemporaryFolder folder;
    LogCapture log;
};

}  // namespace

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    Preferences::SetInt("whole", -2147483647);
    Preferences::SetFloat("fraction", 0.1f);
    Preferences::SetString("text", "7 \"é\"\n");
    // Opening the folder again, with no Flush or Close before it, has to save the values as well
    // as read them back.
    Preferences::Open(folder.path());

    EXPECT_EQ(Preferences::GetInt("whole"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "7 \"é\"\n");
    // The text begins with a 7, but a string is not parsed as a number, so the fallback is
    // returned.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_EQ(Preferences::GetString("absent", "none"), "none");
}

// A whole number too large for an int is held at the limit, while 1e300, too large for a float, is
// dropped and leaves the fallback 2.0.
TEST_F(PreferencesTest, OddEntriesCostOnlyThemselves) {
    ReopenWith(R"({"huge": 99999999999, "list": [1], "nothing": null, "beyond": 1e300, "one": 1})");
    EXPECT_EQ(Preferences::GetInt("huge"), 2147483647);
    EXPECT_EQ(Preferences::GetFloat("beyond", 2.0f), 2.0f);
    EXPECT_EQ(Preferences::GetFloat("one"), 1.0f);
    EXPECT_THAT(log.warnings, testing::IsEmpty());

    // Each one says what it held and what became of it; the one that was fine says nothing.
    for (const char* said : {R"("huge" held "99999999999", which could not be used as it stood; "2147483647" is used.)",
                             R"("list" held "[1]", which could not be used as it stood; it is dropped.)",
                             R"("nothing" held "null", which could not be used as it stood; it is dropped.)",
                             R"("beyond" held "1e+300", which could not be used as it stood; it is dropped.)"})
        EXPECT_TRUE(log.Contains(said)) << said;
    EXPECT_FALSE(log.Contains(R"("one")"));
}

TEST_F(PreferencesTest, ChangesReachTheDiskUnaskedButNeverHalfMade) {
    Preferences::ChangeTogether([this] {
        Preferences::SetInt("coins", 0);
        // Waits half a second with only coins set, to give the writer thread time to write too
        // early. This needs a folder with nothing saved yet, as an older file would count as
        // appearing.
        EXPECT_FALSE(FileAppearsWithin(500ms));
        Preferences::SetInt("kart", 1);
    });
    ASSERT_TRUE(FileAppearsWithin(10s));
    EXPECT_THAT(Contents(), HasSubstr("kart"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Preferences::SetInt("coins", 900);
    // The texts are JSON cut short, an empty file, and valid JSON that is not an object. Each
    // round sets its text aside under the next number. The first ReopenWith is also what saves the
    // 900, since closing writes it.
    for (int number = 1; const std::string damaged : {R"({"coins": 9)", "", "[]"}) {
        ReopenWith(damaged);
        const std::string aside = "preferences.damaged-" + std::to_string(number++) + ".json";
        EXPECT_EQ(Preferences::GetInt("coins"), 900);
        EXPECT_EQ(Contents(aside), damaged);
        EXPECT_THAT(Contents(), HasSubstr("900"));
        EXPECT_TRUE(log.Contains(aside + "; using the last good copy"));
    }
}

TEST_F(PreferencesTest, ARecoveryThatIsCutShortFindsTheLastGoodCopyAgainNextTime) {
    Preferences::SetInt("coins", 900);
    // The good copy has to be on disk before the folder below blocks further writes.
    ASSERT_TRUE(Preferences::Flush());

    // The good copy cannot take the damaged file's place, as if the game had stopped before it could.
    std::filesystem::create_directory(PathOf("preferences.json.tmp"));
    ReopenWith(R"({"coins": 9)");
    EXPECT_EQ(Preferences::GetInt("coins"), 900);
    // Closed with the block still in place, so this run cannot mend the file and the next one has
    // to recover again.
    Preferences::Close();
    std::filesystem::remove(PathOf("preferences.json.tmp"));

    Preferences::Open(folder.path());
    EXPECT_EQ(Preferences::GetInt("coins"), 900);
    Preferences::SetInt("kart", 1);
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_THAT(Contents("preferences.last-good.json"), HasSubstr("900"));
}

TEST_F(PreferencesTest, AGoodCopyLeftAloneByAnEarlierRecoveryIsUsedAndKept) {
    // A recovery that moves the damaged file aside, and stops before the good copy has replaced it, leaves the folder
    // like this.
    Preferences::Close();
    std::ofstream(PathOf("preferences.damaged-1.json")) << R"({"coins": 9)";
    std::ofstream(PathOf("preferences.last-good.json")) << R"({"coins": 900, "first run": 1})";

    Preferences::Open(folder.path());
    EXPECT_EQ(Preferences::GetInt("coins"), 900);
    EXPECT_THAT(Contents(), HasSubstr("\"coins\": 900"));
    Preferences::SetInt("kart", 1);
    ASSERT_TRUE(Preferences::Flush());
    for (const char* file : {"preferences.json", "preferences.last-good.json"}) {
        EXPECT_THAT(Contents(file), HasSubstr("\"coins\": 900")) << file;
        EXPECT_THAT(Contents(file), HasSubstr("\"kart\": 1")) << file;
    }
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileAndIsMadeGoodLater) {
    Preferences::SetInt("coins", 111);
    ASSERT_TRUE(Preferences::Flush());

    // Permissions do not stop root, but a folder in the temporary file's place stops anyone.
    std::filesystem::create_directory(PathOf("preferences.json.tmp"));
    Preferences::SetInt("coins", 222);
    // Writes go to the temporary file first, so when that fails the 111 is untouched. The 222
    // stays pending, and Close tries it again once the folder is out of the way.
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_THAT(Contents(), HasSubstr("111"));

    std::filesystem::remove(PathOf("preferences.json.tmp"));
    Preferences::Close();
    EXPECT_THAT(Contents(), HasSubstr("222"));
    EXPECT_TRUE(log.Contains("Could not write"));
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNotTakenForDamaged) {
    if (!FewOpenFiles::CAN_BE_USED) GTEST_SKIP() << "the sanitizers need open files of their own";
    Preferences::SetInt("coins", 900);
    Preferences::Close();

    // The folder's lock takes the last file that may be opened, so neither copy of the profile can be read.
    {
        // The limit ends with this block, so only Open meets it and the checks below can read
        // files again.
        const FewOpenFiles room(1);
        Preferences::Open(folder.path());
    }
    EXPECT_TRUE(log.Contains("Too many open files. Progress will not be saved."));
    // Having read nothing, the store does not know of the 900. Were this 5 saved it would replace
    // it, so saving stays off even after the limit is lifted.
    Preferences::SetInt("coins", 5);
    EXPECT_FALSE(Preferences::Flush());
    Preferences::Close();
    EXPECT_THAT(Contents(), HasSubstr("900"));
    EXPECT_THAT(Contents("preferences.last-good.json"), HasSubstr("900"));

    // A folder in the file's place cannot be read either, but the last good copy can.
    std::filesystem::rename(PathOf("preferences.json"), PathOf("moved.json"));
    std::filesystem::create_directory(PathOf("preferences.json"));
    Preferences::Open(folder.path());
    EXPECT_EQ(Preferences::GetInt("coins"), 900);
    EXPECT_TRUE(log.Contains("Is a directory; using the last good copy."));
    // The log covers the whole test, so this also holds for the run that was out of open files.
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("preferences.damaged-1.json")));
}

TEST_F(PreferencesTest, ADamagedFileWhoseGoodCopyCannotBeReadIsNotWrittenOver) {
    Preferences::SetInt("coins", 900);
    Preferences::Close();

    // A folder in the good copy's place cannot be read, as a good copy out of open files or owned by another cannot.
    std::filesystem::rename(PathOf("preferences.last-good.json"), PathOf("moved.json"));
    std::filesystem::create_directory(PathOf("preferences.last-good.json"));
    ReopenWith(R"({"coins": 9)");
    EXPECT_TRUE(log.Contains("last-good.json: Is a directory. Progress will not be saved."));
    Preferences::SetInt("coins", 5);
    EXPECT_FALSE(Preferences::Flush());
    Preferences::Close();
    // With no good copy to replace it, the damaged text stays where it was as well as being set
    // aside, and the 5 reaches neither file.
    EXPECT_EQ(Contents(), R"({"coins": 9)");
    EXPECT_EQ(Contents("preferences.damaged-1.json"), R"({"coins": 9)");
}

TEST_F(PreferencesTest, AWriteGoesThroughNothingPlantedInItsDraftsPlace) {
    std::ofstream(PathOf("elsewhere.txt")) << "keep";
    // Writing through this link would overwrite elsewhere.txt, and renaming the link itself would
    // leave preferences.json pointing there. The checks below rule out both.
    std::filesystem::create_symlink(PathOf("elsewhere.txt"), PathOf("preferences.json.tmp"));
    Preferences::SetInt("coins", 333);
    ASSERT_TRUE(Preferences::Flush());

    EXPECT_EQ(Contents("elsewhere.txt"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(PathOf("preferences.json")));
    EXPECT_THAT(Contents(), HasSubstr("333"));
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    // Only the owner may have access: mode 0644 would leave 044 here and fail, while 0600 leaves
    // nothing.
    EXPECT_EQ(std::filesystem::status(PathOf("preferences.json")).permissions() & others, std::filesystem::perms::none);
}

TEST_F(PreferencesTest, OneGameAtATimeUsesAFolder) {
    const auto openAgain = [this] { const PreferenceStore second(folder.path()); };
    EXPECT_THAT(openAgain, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
    Preferences::Close();
    EXPECT_NO_THROW(openAgain());
}

TEST_F(PreferencesTest, AGameWhoseFolderWasRemovedLeavesTheNextGameInItAlone) {
    Preferences::SetInt("coins", 900);
    ASSERT_TRUE(Preferences::Flush());

    // Removing the folder is how a player starts again, and a game started after that makes it anew.
    std::filesystem::remove_all(folder.path());
    // The path is the same but the folder is new, so the first game's hold on the removed one does
    // not stop this store from opening.
    PreferenceStore next(folder.path());
    next.Set("coins", 5);
    ASSERT_TRUE(next.Flush());

    Preferences::SetInt("coins", 901);
    // Writes stay with the folder that was opened, not with its path. That folder is gone, so this
    // fails rather than replacing the 5 with 901.
    EXPECT_FALSE(Preferences::Flush());
    for (const char* file : {"preferences.json", "preferences.last-good.json"})
        EXPECT_THAT(Contents(file), HasSubstr("\"coins\": 5")) << file;
    EXPECT_TRUE(log.Contains("preferences.json: No such file or directory"));
}

TEST_F(PreferencesTest, AFolderMovedDuringAGameKeepsItsSaves) {
    Preferences::Open(PathOf("saves"));
    Preferences::SetInt("coins", 900);
    ASSERT_TRUE(Preferences::Flush());

    std::filesystem::rename(PathOf("saves"), PathOf("moved"));
    Preferences::SetInt("coins", 901);
    // By the same rule the store follows its folder to the new name, and it must not make the old
    // path anew.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_THAT(Contents("moved/preferences.json"), HasSubstr("\"coins\": 901"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("saves")));
}
