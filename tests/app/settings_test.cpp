/*
 * Checks how settings are read from a file, the environment and command-line overrides, and how
 * bad input is refused. The fixture writes each sample text to a file of its own and passes it
 * through ReadSettings, so the tests cover the whole path from text to typed fields.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/settings_reader.h"
#include "platform/files.h"

namespace doors {
namespace {

using testing::HasSubstr;

class SettingsTest : public testing::Test {
protected:
    Settings Read(const std::string& file, std::vector<std::string> overrides = {}) const {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before ReadSettings opens it. Opening also empties the file, which lets one test call
        // Read many times.
        std::ofstream(m_Folder.Path() / "test.conf") << file;
        return ReadSettings({m_Folder.Path() / "test.conf", std::move(overrides)});
    }

private:
    TemporaryFolder m_Folder;
};

TEST_F(SettingsTest, TheShippedFileLeavesDebuggingOffAndLeadsNowhere) {
    Settings shipped = ReadSettings({}), defaults;

    EXPECT_FALSE(shipped.debug);
    EXPECT_EQ(shipped.version, defaults.version);
    EXPECT_EQ(shipped.content.templateFolder, defaults.content.templateFolder);
    // Joined strings are empty only if each part is, so one comparison covers three settings.
    EXPECT_EQ(shipped.content.store + shipped.content.containerAddress + shipped.content.signedQuery, "");
    EXPECT_EQ(shipped.links.webHost + shipped.links.storeHost + shipped.links.messengerHost, "");
}

TEST_F(SettingsTest, TheEnvironmentOverridesTheFileAndTheCommandLineBoth) {
    // A variable's name is DOORS_ and the setting's name in capitals, with the dot turned into an
    // underscore.
    setenv("DOORS_BUILD", "2", true);
    setenv("DOORS_LINKS_APP_ID", "environment", true);
    // The text mixes what a reader could trip over: a carriage return, a # and further = signs
    // inside values, and a double space in a list.
    Settings settings = Read(
        "# A comment\n\n version = 123 \r\nbuild = 1\nlinks.app_id = file\nshare.hashtag = #doors\n"
        "content.signed_query = ?sp=r&sig=a%2B\nconsent.test_devices = a  b\nshare.title.zh-TW = 門",
        {"links.app_id=command", "debug=true"});
    // The environment is shared by the whole process, so both variables go before a later test can
    // read them.
    unsetenv("DOORS_BUILD");
    unsetenv("DOORS_LINKS_APP_ID");

    EXPECT_EQ(settings.version, 123);
    EXPECT_EQ(settings.buildNumber, 2);
    // This name is set in all three places, so it shows the full order: command line over
    // environment over file.
    EXPECT_EQ(settings.links.appId, "command");
    EXPECT_TRUE(settings.debug);
    EXPECT_EQ(settings.share.hashtag, "#doors");
    EXPECT_EQ(settings.content.signedQuery, "?sp=r&sig=a%2B");
    EXPECT_THAT(settings.consent.testDevices, testing::ElementsAre("a", "b"));
    EXPECT_EQ(settings.share.titles["zh-TW"], "門");
}

TEST_F(SettingsTest, AMalformedSettingIsRefusedByNameWithoutItsValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"version = 12", "version"},
        {"build = 99999999999", "build"},
        {"debug = secret", "debug"},
        {"development_room = R122", "development_room"},
        {"content.signed_query = sig=secret", "content.signed_query"},
        {"content.store = https://host/?sig=secret", "content.store"},
        {"content.container_address = https://host/secret", "content.container_address"},
        {"links.web_host = file:///secret/", "links.web_host"},
        {"links.banner_file = ../secret", "links.banner_file"},
        {"colour = secret", "no setting colour"},
        {"\ncontent.signed_query ?secret&sig=secret", "test.conf:2"},
    };
    for (auto [line, name] : cases)
        EXPECT_THAT([&] { Read(line); },
                    testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr(name), Not(HasSubstr("secret")))))
            << line;
    EXPECT_THROW(ReadSettings({"no such file"}), SettingsError);
}

TEST_F(SettingsTest, AFileWithoutEndIsRefusedAfterItsFirstMegabyte) {
    const auto start = std::chrono::steady_clock::now();
    // This device never ends and never yields a line break, so a reader that looked for either
    // before checking the size would hang.
    EXPECT_THAT([] { ReadSettings({"/dev/zero"}); },
                testing::ThrowsMessage<SettingsError>(HasSubstr("/dev/zero is larger than")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // About half a megabyte still passes, and the = signs in a comment do not make it a setting.
    EXPECT_EQ(Read("# " + std::string(500'000, '=') + "\nbuild = 5").buildNumber, 5);
}

}  // namespace
}  // namespace doors
