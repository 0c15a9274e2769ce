/*
 * Plays commands given as lines of text and answers each with JSON. RunScript skips blank lines
 * and those that begin with #, and passes the others to RunCommand. There the line is split into
 * words, and Dispatch runs the first entry of kCommands whose form fits, with the player, the
 * arguments and the answer held in a Call. A command that fails gives an error in its answer, and
 * the script goes on.
 */
#include "tools/playtest/commands.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "tools/playtest/walkthrough/walkthrough.h"

namespace doors {
namespace {

using Words = std::vector<std::string>;

// Splits at white space and knows no quotes, so an argument cannot contain a space.
Words Split(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// One command being played.
struct Call {
    Player& player;
    // The words that stand for the capitals of the command's form.
    Words arguments;
    nlohmann::json& answer;

    template <class T = int>
    T Number(size_t index) const {
        const std::string& word = arguments[index];
        T number{};
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The word must be used up to its end, so 12x is refused, and so is 1.5 where a whole
        // number is wanted. The last test is for floats, which can also be read from words such as
        // inf and nan.
        if (error != std::errc() || *end != '\0' || !std::isfinite(number))
            throw PlayError(word + " is not the kind of number that is wanted");
        return number;
    }
    int Count(size_t index) const {
        if (Number(index) < 0) throw PlayError("a count cannot be negative");
        return Number(index);
    }
    // Takes two arguments, so the second pixel of a drag begins at index 2.
    Vec2 Pixel(size_t index) const { return {Number<float>(index), Number<float>(index + 1)}; }
};

struct Command {
    // A word in capitals stands for an argument.
    const char* form;
    void (*run)(Call&);
};

// Forms that begin alike must differ in length or in a fixed word: "tap 10 20" is a pixel, while
// "tap 10" is an area named 10.
constexpr Command kCommands[] = {
    {"frames N", [](Call& call) { call.player.Frames(call.Count(0)); }},
    {"settle", [](Call& call) { call.player.Settle(); }},
    {"tap X Y", [](Call& call) { call.player.Tap(call.Pixel(0)); }},
    {"tap NAME", [](Call& call) { call.player.Tap(call.arguments[0]); }},
    {"drag X1 Y1 X2 Y2", [](Call& call) { call.player.Drag(call.Pixel(0), call.Pixel(2)); }},
    {"shot FILE", [](Call& call) { call.player.Shot(call.arguments[0]); }},
    {"state", [](Call&) {}},
    {"get KEY", [](Call& call) { call.answer["value"] = call.player.Get(call.arguments[0]); }},
    {"enter ROOM new", [](Call& call) { call.player.Enter(call.Number(0), Player::Entry::New); }},
    {"enter ROOM continue", [](Call& call) { call.player.Enter(call.Number(0), Player::Entry::Continue); }},
    {"step", [](Call& call) { Walkthrough(call.player).Step(); }},
    {"solve", [](Call& call) { Walkthrough(call.player).Solve(); }},
    {"skip N",
     [](Call& call) {
         if (!call.player.Skip(call.Number(0))) throw PlayError("this room has no such skip button");
     }},
};

// The arguments, if the words have the command's form.
std::optional<Words> Match(const Command& command, const Words& words) {
    Words form = Split(command.form), arguments;
    if (form.size() != words.size()) return {};
    for (size_t i = 0; i < form.size(); ++i) {
        // Only the first letter is looked at, so X1 is an argument too. Fixed words must match
        // exactly, with their case.
        if (std::isupper(form[i].front()))
            arguments.push_back(words[i]);
        else if (form[i] != words[i])
            return {};
    }
    return arguments;
}

void Dispatch(Player& player, const Words& words, nlohmann::json& answer) {
    for (const Command& command : kCommands) {
        if (auto arguments = Match(command, words)) {
            Call call{player, std::move(*arguments), answer};
            return command.run(call);
        }
    }
    throw PlayError("no command has that form; playtest --help lists them");
}

}  // namespace

nlohmann::json RunCommand(Player& player, const std::string& line) {
    nlohmann::json answer{{"ok", true}};
    try {
        Dispatch(player, Split(line), answer);
    } catch (const std::runtime_error& error) {
        // Replaces the whole answer, so nothing that the command had already put there remains.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The state is added after a failure as well, and shows how far the command got.
    answer.update(player.State());
    return answer;
}

bool RunScript(Player& player, std::istream& script, std::ostream& answers) {
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        if (Words words = Split(line); words.empty() || words.front().starts_with('#')) continue;
        nlohmann::json answer = RunCommand(player, line);
        // One failure makes the result false for good, though later commands are still played.
        succeeded = succeeded && answer["ok"];
        // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. The flush
        // lets a reader have each answer before the next command is read.
        answers << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    // Content faults fail the script even if each command went well.
    return succeeded && player.Faults().empty();
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : kCommands) text += fmt::format("  {}\n", command.form);
    return text;
}

}  // namespace doors
