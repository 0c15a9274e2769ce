/*
 * Fills a Settings from the file, the environment and the command line, in that order, so that a
 * later source overwrites an earlier one. A table of entries ties each setting's name to its field
 * and to the form its text must have. All three sources end in Entry::Set, which checks the text
 * before it converts and stores it. The entries refer to the fields of the Settings they were made
 * from and must not outlive it.
 */
#include "app/settings_reader.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/game.h"
#include "core/state/const.h"

namespace doors {
namespace {

using Text = std::string_view;

// What a setting takes.
struct Form {
    // Ends the sentence "the setting ... takes ..." in an error message.
    const char* description;
    // A plain function pointer, so the checks below can capture nothing.
    bool (*accepts)(Text);
};

// Empty text passes. The characters are taken as unsigned because the C character tests are
// undefined for negative values.
bool IsMadeOf(Text text, Text marks) {
    return std::ranges::all_of(text, [&](unsigned char c) { return std::isalnum(c) || marks.find(c) != Text::npos; });
}
// Refuses spaces and control characters; empty text passes.
bool IsOneWord(Text text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c); });
}
// Unlike the two checks above, this one refuses empty text.
bool IsDigits(Text text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}
// The address gets file names appended, so it must end in exactly one slash, and a query or
// fragment would swallow them.
bool IsBaseAddress(Text text) {
    return IsWebAddress(text) && IsOneWord(text) && text.ends_with('/') && !text.ends_with("//") &&
           text.find_first_of("?#") == Text::npos;
}
bool IsRoomId(Text text) { return std::ranges::count(Const::RoomIdentifier::Room, text) > 0; }

constexpr Form kAny{"any text", [](Text) { return true; }};
constexpr Form kFlag{"true or false", [](Text t) { return t == "true" || t == "false" || t == "1" || t == "0"; }};
// Nine digits at most, so the largest value, 999999999, fits a 32-bit int and the conversion
// cannot overflow.
constexpr Form kNumber{"a whole number", [](Text t) { return IsDigits(t) && t.size() <= 9; }};
constexpr Form kVersion{"three digits", [](Text t) { return IsDigits(t) && t.size() == 3; }};
// Empty text is allowed and leaves no room chosen.
constexpr Form kRoom{"a room id such as R101", [](Text t) { return t.empty() || IsRoomId(t); }};
constexpr Form kFolder{"a path that ends in \"/\"", [](Text t) { return t.ends_with('/'); }};
constexpr Form kSuffix{"an extension that begins with \".\"", [](Text t) { return t.starts_with('.'); }};
constexpr Form kId{"letters, digits and . _ -", [](Text t) { return IsMadeOf(t, "._-"); }};
constexpr Form kBase{"a web address that ends in \"/\" and has no query",
                     [](Text t) { return t.empty() || IsBaseAddress(t); }};
// Text without "://" passes unchecked as a folder, even when empty. For an address the final slash
// is optional: one ending in "/rooms" fails the first test and passes the second, while "/rooms//"
// fails both.
constexpr Form kStore{"a folder, or a web address that has no query", [](Text t) {
                          if (t.find("://") == Text::npos) return true;
                          return IsBaseAddress(t) || IsBaseAddress(std::string(t) + "/");
                      }};
constexpr Form kQuery{"a query that begins with \"?\"",
                      [](Text t) { return t.empty() || (t.starts_with('?') && IsOneWord(t)); }};

// The type of the field picks the overload. None of them reports bad text, so they rely on the
// entry's form having accepted it.
void Convert(Text text, std::string& value) { value = text; }
void Convert(Text text, bool& value) { value = text == "true" || text == "1"; }
// Leaves the old value in place if the text holds no number.
void Convert(Text text, int& value) { std::from_chars(text.begin(), text.end(), value); }
// Splits at white space, however much there is: "a  b" gives two words, and empty text clears the
// list.
void Convert(Text text, std::vector<std::string>& value) {
    std::istringstream words{std::string(text)};
    value.assign(std::istream_iterator<std::string>(words), {});
}

struct Entry {
    // Keeps a reference to the field inside the stored function, which hides the field's type and
    // lets all entries share one table.
    template <class T>
    Entry(std::string entryName, T& value, Form entryForm = kAny)
        : name(std::move(entryName)), form(entryForm), store([&value](Text text) { Convert(text, value); }) {}

    // Throws before anything is stored, so a refused text leaves the field as it was. The message
    // tells the form, not the text.
    void Set(Text text, Text source) const {
        if (!form.accepts(text))
            throw SettingsError(fmt::format("{}: the setting {} takes {}", source, name, form.description));
        store(text);
    }
    // Capitals for letters and an underscore for whatever is neither letter nor digit:
    // "content.store" is read from DOORS_CONTENT_STORE.
    std::string Variable() const {
        std::string variable = "DOORS_";
        for (char c : name) variable += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
        return variable;
    }

    std::string name;
    Form form;
    std::function<void(Text)> store;
};

std::vector<Entry> EntriesOf(Settings& settings) {
    // Names every field of Settings, so a field added there stops this from compiling until it is
    // dealt with here.
    auto& [version, build, debug, room, content, ads, consent, links, share] = settings;
    std::vector<Entry> entries{
        {"version", version, kVersion},
        {"build", build, kNumber},
        {"debug", debug, kFlag},
        {"development_room", room, kRoom},
        {"content.store", content.store, kStore},
        {"content.template_folder", content.templateFolder, kFolder},
        {"content.template_suffix", content.templateSuffix, kSuffix},
        {"content.container_address", content.containerAddress, kBase},
        {"content.signed_query", content.signedQuery, kQuery},
        {"content.ca_file", content.caFile},
        {"ads.test", ads.test, kFlag},
        {"ads.interstitial_unit", ads.interstitialUnit},
        {"ads.rewarded_unit", ads.rewardedUnit},
        {"ads.app_open_unit", ads.appOpenUnit},
        {"ads.banner_unit", ads.bannerUnit},
        {"ads.interstitial_test_unit", ads.interstitialTestUnit},
        {"ads.rewarded_test_unit", ads.rewardedTestUnit},
        {"ads.banner_test_unit", ads.bannerTestUnit},
        {"consent.debug_eea", consent.debugEea, kFlag},
        {"consent.test_devices", consent.testDevices},
        {"consent.reset", consent.reset, kFlag},
        {"links.web_host", links.webHost, kBase},
        {"links.banner_file", links.bannerFile, kId},
        {"links.messenger_host", links.messengerHost, kBase},
        {"links.messenger_account", links.messengerAccount, kId},
        {"links.store_host", links.storeHost, kBase},
        {"links.developer_id", links.developerId, kId},
        {"links.app_id", links.appId, kId},
        {"links.other_app_id", links.otherAppId, kId},
        {"share.links", share.links},
        {"share.hashtag", share.hashtag},
        {"share.japanese_hashtag", share.japaneseHashtag},
    };
    // One title for each language code. Indexing creates the missing titles, so that each entry
    // has a text to refer to.
    for (Text code : Const::Language::Code)
        entries.emplace_back(fmt::format("share.title.{}", code), share.titles[std::string(code)]);
    return entries;
}

Text Trim(Text text) {
    // Dropping "\r" lets a file with Windows line ends work. Text that is all blanks has to be
    // caught first, as there is no position to cut from.
    size_t first = text.find_first_not_of(" \t\r");
    return first == Text::npos ? Text() : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

void Assign(const std::vector<Entry>& entries, Text assignment, Text source) {
    // Splits at the first equals sign, so a value may hold more of them: "content.signed_query =
    // ?a=1&b=2" gives the value "?a=1&b=2".
    size_t equals = assignment.find('=');
    Text name = Trim(assignment.substr(0, equals));
    // What does not look like a name may be a piece of the signed query, so it is not repeated.
    if (equals == Text::npos || !IsMadeOf(name, "._-"))
        throw SettingsError(fmt::format("{}: expected name = value", source));
    auto entry = std::ranges::find(entries, name, &Entry::name);
    // An empty name gets past the check above and is refused here.
    if (entry == entries.end()) throw SettingsError(fmt::format("{}: there is no setting {}", source, name));
    entry->Set(Trim(assignment.substr(equals + 1)), source);
}

// Reads no more than the limit, for the file may be a device that never ends.
std::string ReadSettingsFile(const std::filesystem::path& path, bool required) {
    constexpr std::streamsize kMostBytes = 1 << 20;
    std::ifstream file(path, std::ios::binary);
    std::string text(kMostBytes + 1, '\0');
    // Asks for one byte over the limit, which tells a file of exactly 1048576 bytes, still
    // accepted, from a longer one.
    file.read(text.data(), kMostBytes + 1);
    text.resize(file.gcount());
    if (std::ssize(text) > kMostBytes)
        throw SettingsError(fmt::format("the settings file {} is larger than {} bytes", path.string(), kMostBytes));
    // Reaching the end early does not make the stream bad; only a real read error does. A file
    // that did not open has given empty text by now, which is fine unless it was required.
    if (file.bad() || (!file.is_open() && required))
        throw SettingsError("cannot read the settings file " + path.string());
    return text;
}

}  // namespace

Settings ReadSettings(const SettingsSources& sources) {
    Settings settings;
    std::vector<Entry> entries = EntriesOf(settings);

    // The program's own file may be absent, but one that the user named must open.
    std::filesystem::path path = sources.file.empty() ? ProgramData("doors.conf") : sources.file;
    std::istringstream file(ReadSettingsFile(path, !sources.file.empty()));
    std::string line;
    // The count goes up for blank lines and comments too, so that an error such as "doors.conf:12"
    // points to the right place.
    for (int number = 1; std::getline(file, line); ++number)
        if (Text text = Trim(line); !text.empty() && !text.starts_with('#'))
            Assign(entries, text, fmt::format("{}:{}", path.string(), number));

    // The value is used untrimmed. A variable that is set but empty still counts and replaces the
    // earlier value with empty text.
    for (const Entry& entry : entries)
        if (const char* value = std::getenv(entry.Variable().c_str())) entry.Set(value, entry.Variable());
    // Applied in order, so the last of several overrides for one setting wins.
    for (const std::string& assignment : sources.overrides) Assign(entries, assignment, "the command line");
    return settings;
}

}  // namespace doors
