// Whether all that the room's content names exists. It reads the cooked trees, so raw fields are checked too, and
// knows a field's meaning from the way that it is named.
#include <regex>

#include "core/core.h"
#include "core/flow/addresses.h"
#include "core/room/pos_data.h"
#include "engine/content/loader.h"
#include "tools/playtest/check/room_check.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "ui/hints/hint_number.h"

namespace doors {
namespace {

// A field that names a message, and the fields that may name its receiver: a tag, or a path below `base`. With
// no such fields, `base` itself receives it. A component's class may name the receiver instead.
struct MessageRule {
    std::regex field;
    std::vector<const char*> receivers;
    // Null means that the receiver fields hold tags. Otherwise they hold paths, and an empty base
    // adds nothing in front of them.
    const char* base = nullptr;
};

// The first rule whose pattern fits the whole field name decides, so the order counts: the last
// pattern also fits the names that the first two are for. By the last rule, the receiver of
// m_OpenMessage1 is sought in m_OpenTag1, then in m_OpenMessageTag1, then in m_TagName.
const std::vector<MessageRule>& MessageRules() {
    static const std::vector<MessageRule> rules{
        {std::regex("m_ShikakeObjSendMessage"), {"m_ShikakeObjName"}, "ShikakeObj"},
        {std::regex("(.*Path)Message"), {"$1"}, ""},
        {std::regex("m_SendMessagePass(\\d)"), {"m_SendPass$1"}, ""},
        {std::regex("(.*)Message(\\d?)"), {"$1Tag$2", "$1MessageTag$2", "m_TagName"}},
    };
    return rules;
}

// One component with such an operation is enough; a component without a class is passed over.
bool Answers(const Node& node, const std::string& message) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        return component->Class() && component->Class()->FindOperation(message);
    });
}

// Checks one cooked tree. CheckTree sets m_Field and m_Class before it hands a field to
// CheckField; Report and CheckMessage read them from there, so neither may be called with those of
// another field still in place.
class NameCheck {
public:
    NameCheck(RoomCheck& check, std::string address) : m_Check(check), m_Address(std::move(address)) {}

    // Goes through the node's own components first and then down into its children. Absent keys
    // count as empty, so a node without components or a component without fields is no finding.
    void CheckTree(const Data& tree) {
        for (const Data& component : tree.value("components", Data::array())) {
            const Data fields = component.value("fields", Data::object());
            m_Class = FindClass(component.value("class", ""));
            for (const auto& [name, value] : fields.items()) {
                m_Field = fmt::format("{} of {} on {}", name, component.value("class", ""), tree.value("name", ""));
                CheckField(fields, name, value);
            }
        }
        if (tree.contains("children"))
            for (const Data& child : tree["children"]) CheckTree(child);
    }

    // A missing template ends the check, so that one bad number does not give a second finding
    // about its camera row.
    void CheckScreen(int screen, bool needsTemplate) {
        if (needsTemplate && !Content().Has(TemplateAddress(TemplateKind::Screen, screen)))
            return Report(fmt::format("there is no screen {}", screen));
        auto rows = PosData::OfRoom()->m_CameraPosData.Rows();
        if (std::ranges::count(rows, screen, &CameraPosRow::screen) == 0)
            Report(fmt::format("there is no camera row {}", screen));
    }

private:
    void Report(const std::string& finding) {
        m_Check.Report("", fmt::format("{}: {}: {}", m_Address, m_Field, finding));
    }

    // The kind of check follows from the field's name and the type of its value. Empty strings,
    // flags that are not true and numbers under other names are passed over.
    void CheckField(const Data& fields, const std::string& name, const Data& value) {
        static const std::regex screen(".*S[ce]reenNo\\d?|m_IgnoreMoveCameraScreen");
        static const std::regex posed("m_On(Hikidashi|Hiraki)(\\d)(Open|Close)");
        std::smatch match;
        // Zero stands for no screen here and is skipped. A single number must have both a template
        // and a camera row, a number in a list only the row.
        if (std::regex_match(name, screen)) {
            // A list of them belongs to the pages of a hint, which need only the camera.
            for (const Data& number : value.is_array() ? value : Data::array({value}))
                if (number.is_number() && number != 0) CheckScreen(number, !value.is_array());
        } else if (value == true && std::regex_match(name, match, posed)) {
            // The tag is put together from the field's name: m_OnHikidashi2Open, when true, asks
            // for something tagged Hikidashi2.
            Tagged(match.format("$1$2"));
        } else if (value.is_string() && value != "") {
            name.ends_with("SoundName") ? CheckReceiver(Tagged(std::string(tag::kAudioMixerController)), value)
                                        : CheckMessage(fields, name, value);
        }
    }

    // The receiver that the class names goes before the rules. Within the rule that fits, the
    // first receiver field that is not empty is taken; if all are empty or absent, the message
    // belongs to the room controller. A string whose field fits no rule is not taken for a
    // message.
    void CheckMessage(const Data& fields, const std::string& name, const std::string& message) {
        if (const std::string* path = m_Class ? m_Class->FindReceiver(name) : nullptr)
            return CheckReceiver(AtPath("", *path), message);
        for (const MessageRule& rule : MessageRules()) {
            std::smatch match;
            if (!std::regex_match(name, match, rule.field)) continue;
            if (rule.receivers.empty()) return CheckReceiver(AtPath("", rule.base), message);
            for (const char* pattern : rule.receivers)
                if (const std::string receiver = fields.value(match.format(pattern), ""); !receiver.empty())
                    return CheckReceiver(rule.base ? AtPath(rule.base, receiver) : Tagged(receiver), message);
            return CheckReceiver(FindTagged(tag::kRoomController), message);
        }
    }

    // Reports a missing tag itself and gives back a null node, which CheckReceiver passes over, so
    // one fault makes one finding. AtPath does the same.
    NodeRef Tagged(const std::string& name) {
        NodeRef node = TryFindTagged(name);
        if (!node) Report("nothing is tagged " + name);
        return node;
    }

    NodeRef AtPath(const std::string& base, const std::string& path) {
        // With the base ShikakeObj, the path Box is looked up as ShikakeObj/Box; the finding gives
        // only Box.
        NodeRef node = Subject{base.empty() ? path : base + "/" + path}.Find();
        if (!node) Report("the room has no " + path);
        return node;
    }

    void CheckReceiver(NodeRef node, const std::string& message) {
        if (node && !Answers(*node, message)) Report(fmt::format("{} does not answer {}", node->Name(), message));
    }

    RoomCheck& m_Check;
    // The first value serves CheckScreen when it is called before CheckTree has come to any field.
    std::string m_Address, m_Field = "the screen";
    const ClassInfo* m_Class = nullptr;
};

void CheckPhrases(RoomCheck& check, const Bundle& bundle) {
    for (const auto& [id, phrase] : bundle.phrases) {
        // All the languages that a phrase lacks go into one finding.
        std::vector<std::string_view> missing;
        std::ranges::copy_if(Const::Language::Code, std::back_inserter(missing),
                             [&](std::string_view code) { return !phrase->texts.contains(code); });
        if (!missing.empty())
            check.Report("", fmt::format("the phrase \"{}\" lacks {}", phrase->In("en"), fmt::join(missing, ", ")));
    }
}

// The selector is asked about a game in which its events come true one by one. That game is played no further.
void CheckHintOrder(RoomCheck& check) {
    // Zero at the very start means that nothing chooses hints for this room. Later on, zero means
    // that no step is left.
    if (GetHintNo::GetRoomHintNo(App::gameStage) == 0) check.Report("", "the room has no hint selector");
    // The bound ends the loop even if the selector keeps giving the same hint after its event is
    // set.
    for (int asked = 0; asked < kEventCount; ++asked) {
        const int hint = GetHintNo::GetRoomHintNo(App::gameStage);
        // This comes before the test for zero, so hint 0 must have its template as well.
        if (!Content().Has(TemplateAddress(TemplateKind::Hint, hint)))
            check.Report("", fmt::format("there is no hint {}", hint));
        if (hint == 0) return;
        // A hint has the number of the event that it helps towards, so setting that event moves
        // the selector on to the next hint.
        App::eventInfo.at(hint) = true;
    }
}

}  // namespace

void CheckNames(RoomCheck& check) {
    check.Visit("", [&](Player& player, Walkthrough& walkthrough) {
        // Any screen of the room would do to reach the bundle, which holds all the trees looked at
        // below; the one on show is at hand. The template is asked for only after the game has
        // settled.
        LoadHandle load = Content().LoadTemplate(TemplateAddress(TemplateKind::Screen, App::nowScreenNo));
        player.Settle();
        const std::shared_ptr<const Bundle> bundle = load.GetTemplate().bundle;

        // Tells which trees of the bundle are screens, and their numbers. Only these are made;
        // other trees are just read.
        std::map<std::string, int> screens;
        for (int screen : walkthrough.Screens()) screens[TemplateAddress(TemplateKind::Screen, screen)] = screen;
        for (const auto& [address, tree] : bundle->trees) {
            NameCheck names(check, address);
            // Making a screen proves the paths that its components look up, and brings its own tags into being.
            NodeRef made = screens.contains(address) ? Instantiate({bundle, tree}, ScreenLayer()) : NodeRef();
            if (made) names.CheckScreen(screens[address], true);
            // The screen must still stand while its fields are checked, since they may name its
            // own tags and paths. It is destroyed before the next tree, so that its tags cannot
            // answer for another screen.
            names.CheckTree(*tree->Read());
            if (made) made->Destroy();
        }
        CheckPhrases(check, *bundle);
        // This changes the game's events, so it comes after the checks that make screens.
        CheckHintOrder(check);
        if (!FindTagged(tag::kAudioRoomController)->Get<AudioSource>()->clip) check.Report("", "the room has no music");
    });
}

}  // namespace doors
