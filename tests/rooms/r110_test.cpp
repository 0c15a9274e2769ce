#include <gtest/gtest.h>

#include "core/state/tags.h"
#include "engine/canvas/canvas.h"
#include "engine/world_test.h"
#include "rooms/r110/chairs.h"
#include "rooms/r110/controller.h"
#include "rooms/r110/hint_order.h"
#include "rooms/r110/mice.h"
#include "rooms/r110/names.h"
#include "support/room_test.h"
#include "tools/playtest/walkthrough/walkthrough.h"
#include "ui/hints/hint_number.h"

namespace doors::r110 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the sound mixer, the navigation host, the interface, the bar and the music, and notes what the room
// asks of them.
struct R110Host : Component {
    void Note(std::string what) { seen.push_back(std::move(what)); }
    void OnScreenButton(int screenNo) { Note(fmt::format("screen {}", screenNo)); }
    void DeleteItem(int itemNo) { Note(fmt::format("delete {}", itemNo)); }
    void GetItem(int itemNo) { Note(fmt::format("get {}", itemNo)); }
    void DispLockImage(bool) {}
    void UnDispMoveButton() {}
    void DispMoveButton() {}
    void UnlockLockImage() { Note("unlock"); }
    void StartCinema() { Note("cinema"); }
    void EndCinema() { Note("end cinema"); }
    void DispGameClear() { Note("clear"); }
    void FadeOut() { Note("fade"); }
    void PlayLockKeySound() { Note("refused"); }
    void PlayButtonTapSound() {}
    void PlaySetItemSound() {}
    void PlayUnlockKeySound() {}
    void PlayOpenDoorSound() {}
    void PlayOpenBoxSound() {}
};
DOORS_COMPONENT(R110Host, OPERATIONS(OnScreenButton, DeleteItem, GetItem, DispLockImage, UnDispMoveButton,
                                     DispMoveButton, UnlockLockImage, StartCinema, EndCinema, DispGameClear, FadeOut,
                                     PlayLockKeySound, PlayButtonTapSound, PlaySetItemSound, PlayUnlockKeySound,
                                     PlayOpenDoorSound, PlayOpenBoxSound));

// A state with no clip but its name, for characters whose clips do not matter here.
std::string States(std::initializer_list<std::string_view> names) {
    std::vector<std::string> states;
    for (std::string_view name : names) states.push_back(fmt::format(R"({{"name": "{}", "length": 1}})", name));
    return fmt::format("[{}]", fmt::join(states, ", "));
}

// The room as its scene has it, with every part that the controller and the mice touch, and nothing else.
const std::string kRoom = R"({"name": "Room", "tag": "RoomController", "components": [
    {"class": "Room110Controller", "fields": {
        "m_WoodDeckDoorObj": "WoodDeckDoor", "m_DoorObj": "Door", "m_DoorShikakeCoverObj": "Cover",
        "m_FlashRoomObj": "Flash", "m_NawaBashigoLockerObj": "Locker",
        "m_CharaNezumiBlueObj": "CharaObj/r110_chara_nezumi_blue", "m_CharaNezumiPinkObj": "CharaObj/r110_chara_nezumi",
        "m_HotCakeTowerObj": "Tower", "m_SetItemBookObj": "Book", "m_SetItemCakeObj": "Cake", "m_FumiDaiObj": "Stool",
        "m_KikyuObj": "Balloon", "m_KikyuMaeObj": "BalloonWaiting", "m_CrackerTsukattaObj": "UsedPopper", "m_GetItemLastKeyObj": "LastKey",
        "m_SetItemNawaBashigoObj": "Ladder", "m_HanabiObj": "Fireworks",
        "m_SkyBoxMaterialAsa": "Skies/Morning", "m_SkyBoxMaterialHiru": "Skies/Noon",
        "m_SkyBoxMaterialYugata": "Skies/Evening", "m_SkyBoxMaterialYoru": "Skies/Night", "m_SeaMeshRenderer": "Sea"}},
    {"class": "SkyBox"}, {"class": "AudioSource"}], "children": [
    {"name": "ShikakeObj", "children": [
        {"name": "ShikakeTokei", "children": [{"name": "Short"}, {"name": "Long"}], "components": [
            {"class": "R110ShikakeTokei", "fields": {"m_HariSObj": "Short", "m_HariLObj": "Long",
                "m_HourRotate": [-240, 0, -150, -270], "m_MinuteRotate": [0, -180, 0, -90]}}]},
        {"name": "ShikakeKaeru", "components": [{"class": "R110ShikakeKaeru"}, {"class": "AudioSource"}]},
        {"name": "ShikakeOven", "components": [{"class": "R110OvenProbe"}]},
        {"name": "ShikakeCounterChair", "children": [{"name": "C1"}, {"name": "C2"}, {"name": "C3"}, {"name": "C4"}],
         "components": [{"class": "R110ShikakeCounterChair", "fields": {"m_ChairObj": ["C1", "C2", "C3", "C4"]}}]},
        {"name": "r110_okimono_kitsune"}]},
    {"name": "CharaObj", "children": [
        {"name": "r110_chara_nezumi_blue", "children": [{"name": "MitonL"}, {"name": "MitonR"}, {"name": "Shadow"},
                                                        {"name": "HandL"}],
         "components": [{"class": "R110CharaNezumiBlue", "fields": {"m_MitonLObj": "MitonL", "m_MitonRObj": "MitonR",
             "m_ShadowObj": "Shadow", "m_ArmatureHandLObj": "HandL"}},
             {"class": "Animator", "fields": {"states": KUBARU, "triggers": [{"name": "kubaru", "to": "kubaru"},
                 {"name": "endKubaru", "to": "idle"}]}}]},
        {"name": "r110_chara_nezumi", "children": [{"name": "Cream"}, {"name": "Popper"},
                                                   {"name": "Shadow", "components": [{"class": "MeshRenderer"}]}],
         "components": [{"class": "R110CharaNezumiPink", "fields": {"m_CreamObj": "Cream", "m_CrackerObj": "Popper",
             "m_ShadowObj": "Shadow"}}, {"class": "Animator", "fields": {"states": PINK}}]}]},
    {"name": "WoodDeckDoor"}, {"name": "Door"}, {"name": "Cover"}, {"name": "Flash"}, {"name": "Locker"},
    {"name": "Tower"}, {"name": "Book"}, {"name": "Cake", "components": [{"class": "MeshRenderer"}]},
    {"name": "Stool"}, {"name": "Balloon"}, {"name": "BalloonWaiting", "active": false}, {"name": "UsedPopper"}, {"name": "LastKey"}, {"name": "Ladder"},
    {"name": "Fireworks"}, {"name": "Sea", "components": [{"class": "WaterRenderer"}]},
    {"name": "Skies", "children": [{"name": "Morning", "components": [{"class": "SkyMaterial"}]},
        {"name": "Noon", "components": [{"class": "SkyMaterial"}]},
        {"name": "Evening", "components": [{"class": "SkyMaterial"}]},
        {"name": "Night", "components": [{"class": "SkyMaterial"}]}]}]})";

// Each throw of the clip: the copy is made, thrown, and the clip ends.
const std::string kKubaru =
    R"({"name": "kubaru", "length": 0.3, "events": [{"time": 0.05, "message": "AnimationEventHotCake"},
    {"time": 0.1, "message": "AnimationEventKubaru"}, {"time": 0.25, "message": "AnimationEventEndKubaru"}]})";

std::string RoomJson() {
    std::string room = kRoom;
    auto replace = [&](std::string_view mark, const std::string& with) {
        room.replace(room.find(mark), mark.size(), with);
    };
    std::string blue = States({"idle", "plateMiseruStatus", "hashigo"});
    replace("KUBARU", blue.substr(0, blue.size() - 1) + ", " + kKubaru + "]");
    replace("PINK", States({"idle", "idleSuwaru"}));
    return room;
}

// The oven's part, for the messages that the room sends it.
struct R110OvenProbe : Component {
    void CloseOvenTobiraShita() { seen.push_back("lower door shut"); }
};
DOORS_COMPONENT(R110OvenProbe, OPERATIONS(CloseOvenTobiraShita));

class Room : public WorldTest {
protected:
    Room() {
        App::eventInfo = {};
        App::itemInfo = {};
        App::shikakePass.clear();
        for (std::string_view tag : {tag::kAudioMixerController, tag::kPanelWall, tag::kUIController,
                                     tag::kItemController, tag::kAudioRoomController}) {
            NodeRef host = Node::Make(std::string(tag));
            host->SetTag(std::string(tag));
            host->Add<R110Host>();
        }
    }
    static void Set(std::initializer_list<int> events) {
        for (int event : events) App::eventInfo[event] = true;
    }
    // The room as the core enters it.
    void Enter() {
        NodeRef scene = Instantiate(Tree(RoomJson().c_str()));
        controller = scene->Get<Room110Controller>();
        controller->m_EffRainPrefab = Tree(R"({"name": "Rain"})");
        controller->m_EffShinyStarPrefab = Tree(R"({"name": "Glitter"})");
        Ref<R110CharaNezumiBlue> blue = Part("CharaObj/r110_chara_nezumi_blue")->Get<R110CharaNezumiBlue>();
        blue->m_NezumiCookieStarPlatePrefab = Tree(R"({"name": "StarPlate"})");
        blue->m_NezumiCookieSaikoroPlatePrefab = Tree(R"({"name": "DicePlate"})");
        RunFrames(1);
        controller->InitRoom();
        RunFrames(1);
    }
    NodeRef Part(std::string_view path) const { return controller->GetNode().Find(path); }
    int CopiesOf(std::string_view name) const {
        int copies = 0;
        for (NodeRef child : controller->GetNode().Children()) copies += child->Name() == name;
        return copies;
    }
    std::string SkyNow() const {
        Ref<SkyMaterial> sky = controller->GetNode().Get<SkyBox>()->material;
        return sky ? sky->GetNode().Name() : "none";
    }

    Ref<Room110Controller> controller;
};

// The time of day from the flags, on entering and once more: the mitten decides first, and no weather is left twice.
TEST_F(Room, TheDayFollowsTheMittenTheJigsawAndTheCake) {
    const struct {
        std::initializer_list<int> events;
        std::string sky;
        Color sea;
        bool balloon;
        int rain, glitter;
        float hour;
    } rows[] = {
        {{}, "Morning", Color::Bytes(74, 95, 112), false, 1, 0, -240},
        {{kJigsawDone, kCakeTaken}, "Morning", Color::Bytes(74, 95, 112), false, 1, 0, -240},
        {{kMittenGiven}, "Noon", Color::Bytes(25, 73, 147), true, 0, 1, 0},
        {{kMittenGiven, kJigsawDone}, "Evening", Color::Bytes(154, 98, 40), false, 0, 0, -150},
        {{kMittenGiven, kJigsawDone, kCakeTaken}, "Night", Color::Bytes(0, 0, 0), false, 0, 0, -270},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sky + " " + std::to_string(row.events.size()));
        App::eventInfo = {};
        Set(row.events);
        Enter();
        controller->SetHaikei();
        RunFrames(1);
        EXPECT_EQ(SkyNow(), row.sky);
        EXPECT_EQ(Part("Sea")->Get<WaterRenderer>()->horizonColor, row.sea);
        EXPECT_EQ(Part("Balloon")->IsActiveSelf(), row.balloon);
        // Until noon the balloon waits on its raft, so that the binoculars find it there.
        EXPECT_EQ(Part("BalloonWaiting")->IsActiveSelf(), row.sky == "Morning");
        EXPECT_EQ(CopiesOf("Rain"), row.rain);
        EXPECT_EQ(CopiesOf("Glitter"), row.glitter);
        EXPECT_NEAR(ToEuler(FromEuler({0, 0, row.hour})).z, Part("ShikakeObj/ShikakeTokei/Short")->Euler().z, 1e-3);
        controller->GetNode().Destroy();
        RunFrames(1);
    }
}

// Going from morning to noon, the rain stops and the glitter starts; the night brings the stool and the pink mouse.
TEST_F(Room, EachTurnOfTheDayLeavesOnlyItsOwnWeather) {
    Enter();
    ASSERT_EQ(CopiesOf("Rain"), 1);
    Set({kMittenGiven});
    controller->MorningToNoon();
    controller->MorningToNoon();
    RunFrames(1);
    EXPECT_EQ(CopiesOf("Rain"), 0);
    EXPECT_EQ(CopiesOf("Glitter"), 1);
    Set({kJigsawDone, kCakeTaken});
    controller->EveningToNight();
    RunFrames(1);
    EXPECT_EQ(CopiesOf("Glitter"), 0);
    EXPECT_EQ(SkyNow(), "Night");
    EXPECT_TRUE(Part("Stool")->IsActiveSelf());
    EXPECT_THAT(Part("CharaObj/r110_chara_nezumi")->Position(), IsNear(Vec3(-7.91919f, 1.393f, 0.489f)));
}

// What the room shows of its own parts, after a reload at each point.
TEST_F(Room, ItsOwnPartsFollowTheFlags) {
    const struct {
        std::initializer_list<int> events;
        std::vector<std::string> shown;
        float doorYaw;
    } rows[] = {
        {{}, {}, -60},
        {{kMouseTapped, kMittenGiven, kJigsawDone, kCakeTaken}, {"Tower", "Stool"}, -60},
        {{kCakeTaken, kCakePlaced, kPresentBoxOpen, kPopperGiven}, {"Cake", "UsedPopper", "LastKey", "Fireworks"}, -60},
        {{kPopperGiven, kLastKeyTaken, kBookSet, kLadderWordSolved}, {"Book", "UsedPopper", "Fireworks", "Locker"}, 50},
        {{kPopperGiven, kLastKeyTaken, kLadderWordSolved, kLadderFixed},
         {"UsedPopper", "Fireworks", "Locker", "Ladder"},
         50},
    };
    const std::vector<std::string> parts{"Tower",   "Book",      "Cake",   "Stool",  "UsedPopper",
                                         "LastKey", "Fireworks", "Locker", "Ladder", "Flash"};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.shown));
        App::eventInfo = {};
        Set(row.events);
        Enter();
        std::vector<std::string> shown;
        for (const std::string& part : parts)
            if (Part(part)->IsActiveSelf()) shown.push_back(part);
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(row.shown));
        EXPECT_NEAR(Part("Door")->Euler().y, ToEuler(FromEuler({0, row.doorYaw, 0})).y, 1e-3);
        controller->GetNode().Destroy();
        RunFrames(1);
    }
}

// The blue mouse's clip alone paces the hand-out: ten hot cakes, then four butters, then the tower and screen 312.
TEST_F(Room, TheHandOutThrowsTenHotCakesAndFourButtersThenShowsTheTower) {
    Enter();
    NodeRef blue = Part("CharaObj/r110_chara_nezumi_blue");
    Ref<R110CharaNezumiBlue> mouse = blue->Get<R110CharaNezumiBlue>();
    mouse->m_HotCakePrefab =
        Tree(R"({"name": "HotCake", "components": [{"class": "R110HotCake"}, {"class": "AudioSource"}]})");
    mouse->m_ButterPrefab = Tree(R"({"name": "Butter", "components": [{"class": "R110Butter"}]})");
    auto inFlight = [&](std::string_view name) {
        int count = 0;
        for (NodeRef child : blue->Parent()->Children()) count += child->Name() == name;
        return count;
    };
    TakeSeen();
    controller->KubaruHotCake();
    RunFor(2.55f);
    EXPECT_EQ(mouse->HotCakesThrown(), 10);
    EXPECT_EQ(mouse->ButtersThrown(), 0);
    EXPECT_EQ(inFlight("HotCake"), 10);
    RunFor(1);
    EXPECT_EQ(mouse->ButtersThrown(), 4);
    EXPECT_EQ(inFlight("Butter"), 4);
    EXPECT_THAT(TakeSeen(), IsEmpty()) << "left before the end";
    EXPECT_FALSE(Part("Tower")->IsActiveSelf());
    RunFor(1.2f);
    EXPECT_THAT(TakeSeen(), ElementsAre("screen 312"));
    EXPECT_TRUE(Part("Tower")->IsActiveSelf());
    EXPECT_EQ(inFlight("HotCake") + inFlight("Butter"), 0);
    RunFor(3);
    EXPECT_THAT(TakeSeen(), IsEmpty()) << "the clip ran on";
}

// A butter lands on top of its stack, and only the first and third turn in flight.
TEST_F(Room, AButterArcsOntoItsStack) {
    Enter();
    const struct {
        int n;
        Vec3 at;
        float yaw;
    } rows[] = {{0, {13.82f, 2.0785f, 1.4912f}, -45}, {1, {12.996f, 2.3579f, 0.73605f}, 0}};
    for (const auto& row : rows) {
        NodeRef butter =
            Instantiate(Tree(R"({"name": "Butter", "components": [{"class": "R110Butter"}]})"), Part("CharaObj"));
        butter->SetPosition({14.149f, 1.63f, -0.984f});
        butter->Send("ThrowButter", row.n);
        RunFor(0.5f);
        EXPECT_GT(butter->Position().y, std::max(1.63f, row.at.y)) << "no arc";
        RunFor(0.6f);
        EXPECT_THAT(butter->Position(), IsNear(row.at));
        EXPECT_NEAR(butter->Euler().y, ToEuler(FromEuler({0, row.yaw, 0})).y, 1e-3);
    }
}

// Once the word has opened the door, the exit is taken as often as it is asked: the door swings to open and stops
// there, and the ending plays each time.
TEST_F(Room, TheFrontDoorReplaysTheEndingAndNeverTurnsPastOpen) {
    Set({kSkyWordAllowed, kSkyWordSolved});
    Enter();
    TakeSeen();
    controller->OpenDoor();
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("screen 391", "clear"));
    EXPECT_NEAR(Part("Door")->Euler().y, 50, 1e-3);
    EXPECT_FALSE(Part("Fireworks")->IsActiveSelf());
    controller->OpenDoor();
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("screen 391", "clear"));
    EXPECT_NEAR(Part("Door")->Euler().y, 50, 1e-3) << "the door turned past open";
}

TEST_F(Room, TheRopeLadderClearsTheRoomWithoutAMove) {
    Set({kLadderWordSolved, kLadderTaken, kLadderFixed});
    Enter();
    TakeSeen();
    controller->OriruNawaBashigo();
    RunFrames(1);
    EXPECT_TRUE(Once(kRoomClearedEvent));
    EXPECT_TRUE(Once(kClimbedDown));
    EXPECT_THAT(TakeSeen(), ElementsAre("fade", "clear"));
}

// The chairs' screen hands the room part a callback; the screen may be gone before the turn ends.
TEST_F(Room, AChairTurnOutlivesItsScreenAndOnlyTheRightTurnsWithTheClueSolve) {
    Enter();
    auto screen = [&] {
        NodeRef made =
            Instantiate(Tree(R"({"name": "Screen", "components": [{"class": "R110ShikakeCounterChairScreen"}]})"));
        RunFrames(1);
        return made;
    };
    Ref<R110ShikakeCounterChair> chairs = Part("ShikakeObj/ShikakeCounterChair")->Get<R110ShikakeCounterChair>();
    NodeRef first = screen();
    first->Send("OnChairButton1");
    first->Destroy();
    RunFor(0.5f);
    EXPECT_THAT(chairs->Turns(), ElementsAre(1, 0, 0, 0));
    // What the turn's end calls is dropped with its owner.
    NodeRef gone = Node::Make("Gone");
    chairs->TurnChair(0, Callback(gone->Add<R110Host>(), Note("called")));
    gone->Destroy();
    RunFor(0.5f);
    EXPECT_THAT(TakeSeen(), IsEmpty());
    chairs->TurnChair(0, Callback(Node::Make("Here")->Add<R110Host>(), Note("called")));
    RunFor(0.5f);
    EXPECT_THAT(TakeSeen(), ElementsAre("called"));
    chairs->TurnChair(0, {});
    chairs->TurnChair(0, {});
    RunFor(0.5f);

    NodeRef second = screen();
    auto turn = [&](int chair, int times) {
        for (int i = 0; i < times; ++i) {
            second->Send(fmt::format("OnChairButton{}", chair));
            RunFor(0.2f);
        }
    };
    turn(2, 3);
    turn(3, 2);
    turn(4, 3);
    EXPECT_THAT(chairs->Turns(), ElementsAre(1, 3, 2, 3));
    EXPECT_FALSE(Once(kChairsSolved)) << "solved before the clue was seen";

    Set({kChairClueSeen});
    turn(4, 4);
    EXPECT_TRUE(Once(kChairsSolved));
    TakeSeen();
    RunFor(1.2f);
    EXPECT_THAT(TakeSeen(), ElementsAre("screen 301"));
    EXPECT_THAT(Part("ShikakeObj/ShikakeCounterChair/C4")->Euler(), IsNear(ToEuler(FromEuler({0, 120 + 270, 0}))));
    turn(1, 1);
    EXPECT_THAT(chairs->Turns(), ElementsAre(1, 3, 2, 3)) << "solved chairs turned";
}

// The fox, as a safe's dial: left three, right one, left three, right three, left three, right one. One turn more
// clears what was recorded; a press while the plate turns is not lost.
TEST_F(Room, TheFoxOpensOnItsTurnsAndNotOnOneMore) {
    Enter();
    auto fox = [&] {
        std::string dots;
        for (int i = 1; i <= 6; ++i)
            dots += fmt::format(R"({}{{"name": "checkImage{}", "components": [{{"class": "Image"}}]}})",
                                i > 1 ? "," : "", i);
        NodeRef unit =
            Instantiate(Tree(fmt::format(R"({{"name": "Fox", "components": [{{"class": "R110ShikakeKitsuneSan"}}],
            "children": [{{"name": "GrpButtonObj"}}, {{"name": "GuideObj", "children": [{}]}}]}})",
                                         dots)
                                 .c_str()));
        RunFrames(1);
        return unit;
    };
    auto turns = [&](NodeRef unit, std::string_view way) {
        for (char side : way) {
            unit->Send(side == 'L' ? "OnLeftButton" : "OnRightButton");
            RunFor(0.2f);
        }
    };
    NodeRef unit = fox();
    turns(unit, "LLLRLLLRRRLLLR");
    TakeSeen();
    unit->Send("OnOKButton");
    EXPECT_TRUE(Once(kFoxSolved));
    EXPECT_THAT(TakeSeen(), ElementsAre("unlock", "delete 19"));
    EXPECT_NEAR(Part("ShikakeObj/r110_okimono_kitsune")->Euler().y, 0, 1e-3) << "mark 1 faces the room";

    App::eventInfo[kFoxSolved] = false;
    unit->Destroy();
    unit = fox();
    turns(unit, "LLLRLLLRRRLLLRR");
    TakeSeen();
    const NodeRef lastDot = unit->Find("GuideObj/checkImage6");
    const Vec3 rest = lastDot->Scale();
    unit->Send("OnOKButton");
    EXPECT_FALSE(Once(kFoxSolved));
    EXPECT_THAT(TakeSeen(), ElementsAre("refused"));
    // The refusal sets the dots pulsing, so that what the OK waits for is seen.
    float pulse = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        pulse = std::max(pulse, glm::distance(lastDot->Scale(), rest));
    }
    EXPECT_GT(pulse, 0.1f);

    // Quick presses, each while the plate still turns from the one before, count as slow ones do.
    unit->Destroy();
    unit = fox();
    for (char side : std::string_view("LLLRLLLRRRLLLR")) {
        unit->Send(side == 'L' ? "OnLeftButton" : "OnRightButton");
        RunFrames(1);
    }
    RunFor(0.5f);
    unit->Send("OnOKButton");
    EXPECT_TRUE(Once(kFoxSolved)) << "presses made while the plate turned";
}

// The door's letters: each word only once its own event is set, and the letters stay as the player left them.
TEST_F(Room, EachDoorWordOpensOnlyOnceItIsAllowed) {
    Enter();
    auto letters = [&](const std::string& stored) {
        App::shikakePass["Moji6"] = stored;
        std::string texts;
        for (int i = 1; i <= 6; ++i)
            texts += fmt::format(R"({}{{"name": "Text{}", "components": [{{"class": "Text"}}]}})", i > 1 ? "," : "", i);
        NodeRef unit =
            Instantiate(Tree(fmt::format(R"({{"name": "Letters", "components": [{{"class": "R110ShikakeDoorMoji6"}}],
            "children": [{{"name": "GrpButtonObj"}}, {{"name": "GrpTextObj", "children": [{}]}}]}})",
                                         texts)
                                 .c_str()));
        RunFrames(1);
        return unit;
    };
    auto shown = [](NodeRef unit) {
        std::string word;
        for (int i = 1; i <= 6; ++i) word += unit->Find(fmt::format("GrpTextObj/Text{}", i))->Get<Text>()->text;
        return word;
    };
    const struct {
        std::string stored, word;
        int allowing, solved, screen;
    } words[] = {{"110801041714", "LIBERO", kBookSet, kLadderWordSolved, 386},
                 {"020004112012", "CAELUM", kSkyWordAllowed, kSkyWordSolved, 390}};
    for (const auto& word : words) {
        SCOPED_TRACE(word.word);
        NodeRef unit = letters(word.stored);
        EXPECT_EQ(shown(unit), word.word);
        TakeSeen();
        unit->Send("OnOKButton");
        EXPECT_THAT(TakeSeen(), ElementsAre("refused"));
        unit->Destroy();

        App::eventInfo[word.allowing] = true;
        unit = letters(word.stored);
        unit->Send("OnOKButton");
        EXPECT_TRUE(Once(word.solved));
        RunFor(1.2f);
        EXPECT_THAT(TakeSeen(), ElementsAre("unlock", fmt::format("screen {}", word.screen)));
        EXPECT_FALSE(App::shikakePass.contains("Moji6"));
        unit->Destroy();
    }

    NodeRef unit = letters("000000000000");
    unit->Send("OnUpButton1");
    unit->Send("OnDownButton2");
    EXPECT_EQ(shown(unit), "ZBAAAA");
    EXPECT_EQ(App::shikakePass["Moji6"], "250100000000");
}

// On six screens their own steps come first; elsewhere the order of the steps holds.
TEST(RoomHints, SixScreensPutTheirOwnStepsFirst) {
    World world;
    const std::vector<int> kOrder{10, 11, 12, 13, 14, 15, 28, 29, 17, 18, 19, 20, 61, 21, 22, 23,
                                  24, 25, 26, 30, 31, 32, 33, 34, 35, 60, 36, 37, 38, 39, 40, 41,
                                  42, 62, 63, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
    const struct {
        int screenNo;
        std::initializer_list<int> events;
        int hintNo;
    } rows[] = {
        {100, {}, kMouseTapped},
        {kFrogScreen, {}, kFrogsJumped},
        {kFrogScreen, {kFrogsJumped, kFrogHeightsSolved}, kMouseTapped},
        {kWoodenBoxScreen, {}, kMouseTapped},
        {kWoodenBoxScreen, {kBookTaken}, kBookmarkOut},
        {kWoodenBoxScreen, {kBookTaken, kBookmarkOut, kBookmarkTurned, kWoodenBoxOpen}, kMouseTapped},
        {kFoxScreen, {kFanTaken}, kFanTurned},
        {kChairScreen, {kChairClueSeen}, kChairsSolved},
    };
    for (const auto& row : rows) {
        App::eventInfo = {};
        for (int event : row.events) App::eventInfo[event] = true;
        App::nowScreenNo = row.screenNo;
        EXPECT_EQ(HintRules().GetHintNo(kOrder), row.hintNo) << row.screenNo;
    }
    App::eventInfo = {};
    for (int event : kOrder) App::eventInfo[event] = true;
    App::nowScreenNo = 100;
    EXPECT_EQ(HintRules().GetHintNo(kOrder), 0);
}

class SeasideHouse : public RoomTest {
protected:
    SeasideHouse() : RoomTest(110) {}

    // A tap on `area` from the view `from` leads to `to`, and Back from there returns to `from`.
    struct Way {
        int from;
        const char* area;
        int to;
    };
    void ExpectBackLeadsHome(std::initializer_list<Way> ways) {
        for (const Way& way : ways) {
            SCOPED_TRACE(fmt::format("{} from {}", way.to, way.from));
            Go(way.from);
            player->TapAndSettle(way.area);
            ASSERT_EQ(App::nowScreenNo, way.to);
            player->TapAndSettle("BackButton");
            EXPECT_EQ(App::nowScreenNo, way.from);
        }
    }
};

// The fox is met long before the fan that tells its turns: presses that are right light its dots and open it even so.
TEST_F(SeasideHouse, TheFoxTakesItsTurnsBeforeTheFanIsTurnedOver) {
    PlayUpTo(kFanTurned);
    ASSERT_FALSE(IsEventSet(kFanTurned));
    EXPECT_NO_THROW(Walkthrough(*player).Play(kFoxSolved));
    EXPECT_TRUE(IsEventSet(kFoxSolved));
}

// The balloon's marks are read through the binoculars, but the right stripes open its box whether or not they were
// used.
TEST_F(SeasideHouse, TheBalloonsBoxTakesItsStripesWithoutTheBinoculars) {
    PlayUpTo(kBinocularsTaken);
    ASSERT_FALSE(IsEventSet(kBinocularsUsed));
    EXPECT_NO_THROW(Walkthrough(*player).Play(kBalloonSolved));
    EXPECT_TRUE(IsEventSet(kBalloonSolved));
}

// The balloon's basket is seen through the window whether or not its box is open, and from the deck: the binoculars
// take it from each of these, and Back returns to where they were raised.
TEST_F(SeasideHouse, TheBinocularsTakeTheBasketWhereverItIsSeen) {
    const std::vector<int> kNoon{
        kMouseTapped,      kOvenLampsLit,  kFrogsJumped,     kFrogHeightsSolved, kMittenTaken,     kMittenGiven,
        kStarCookieSolved, kPiece1Taken,   kBookBoxClueSeen, kBookBoxSolved,     kBookTaken,       kBookmarkOut,
        kBookmarkTurned,   kWoodenBoxOpen, kBinocularsTaken, kBalloonSolved,     kVerandaKeyTaken, kWoodDeckDoorOpen};
    for (int screen : {153, 510}) {
        SCOPED_TRACE(screen);
        ContinueWith({.events = kNoon, .bar = {kBinoculars, kPiece1}});
        Go(screen);
        ASSERT_EQ(App::nowScreenNo, screen);
        Select(kBinoculars);
        player->TapAndSettle("UseItemButton17");
        EXPECT_TRUE(IsEventSet(kBinocularsUsed));
        EXPECT_EQ(App::nowScreenNo, 151);
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, screen);
    }
}

// Once the hot cakes are out, the first tap on the mouse, from the room or from its stacks, comes to where it asks
// for the mitten, before the mitten is found.
TEST_F(SeasideHouse, TheFirstTapOnTheMouseAfterTheHotCakesShowsItsAsk) {
    PlayUpTo(kMittenTaken);
    for (int from : {400, 312}) {
        Go(from);
        player->Tap(from == 400 ? "ScreenButton110" : "ScreenButton113");
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, 113) << "from " << from;
    }
}

// A tap on a mouse from the room, made with the item it wants in hand, hands the item over: no second tap.
TEST_F(SeasideHouse, OneTapFromTheRoomWithTheWantedItemHandsItOver) {
    const struct {
        int before, item, from;
        const char* spot;
    } rows[] = {
        {kMittenGiven, kMitten, 400, "ScreenButton110"},
        {kCakePlaced, kCake, 100, "PinkAtTheCake"},
        {kPopperGiven, kPopper, 100, "ScreenButton600"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spot);
        PlayUpTo(row.before);
        Go(row.from);
        Select(row.item);
        player->Tap(row.spot);
        player->Settle();
        EXPECT_TRUE(IsEventSet(row.before));
    }
}

// The popper tried on her cake, from the room or from the cake's close view, reaches her on the sofa and is given.
class PopperAtTheCake : public SeasideHouse, public testing::WithParamInterface<std::pair<int, const char*>> {};
TEST_P(PopperAtTheCake, ReachesTheMouseOnTheSofa) {
    const auto [from, spot] = GetParam();
    PlayUpTo(kPopperGiven);
    Go(from);
    ASSERT_EQ(App::nowScreenNo, from);
    Select(kPopper);
    player->TapAndSettle(spot);
    EXPECT_TRUE(IsEventSet(kPopperGiven));
}
INSTANTIATE_TEST_SUITE_P(SeasideHouse, PopperAtTheCake,
                         testing::Values(std::pair{100, "ScreenButton615"}, std::pair{615, "PinkOnTheSofa"}));

// While the pink mouse waits at the cake table, a tap on it from the sofa's view comes to it there.
TEST_F(SeasideHouse, ATapOnThePinkMouseAtTheCakeComesToTheCakeTable) {
    PlayUpTo(kCakePlaced);
    Go(600);
    player->Tap("R110SofaNezumiButton");
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 610);
}

// Noon comes while the player is in the kitchen, far from the clock: once the mouse has its mittens, a glance at the
// clock shows its short hand run on from eight to twelve, and the oven follows.
TEST_F(SeasideHouse, TheMittenShowsTheClockRunOnToNoon) {
    PlayUpTo(kMittenGiven);
    Go(113);
    Select(kMitten);
    std::vector<int> screens;
    std::vector<float> hourOnClock;
    player->onFrame = [&] {
        if (screens.empty() || screens.back() != App::nowScreenNo) screens.push_back(App::nowScreenNo);
        if (App::nowScreenNo == 317) hourOnClock.push_back(RoomObject(kClockPath)->Find("HariS")->Euler().z);
    };
    player->Tap("R110ShikakeNezumiMitonScreen");
    player->Settle();
    player->onFrame = nullptr;
    EXPECT_THAT(screens, testing::IsSupersetOf({316, 317, 460}));
    ASSERT_FALSE(hourOnClock.empty());
    // The hand is seen near eight, a third of a turn from twelve, before it runs on.
    auto fromNoon = [](float z) { return std::abs(std::remainder(z, 360.0f)); };
    EXPECT_GT(std::ranges::max(hourOnClock | std::views::transform(fromNoon)), 110);
    EXPECT_NEAR(std::remainder(hourOnClock.back(), 360.0f), 0, 0.5f);
}

// The drawing of the chairs shows each back square to the counter: the first chair's to the left, the second's and
// the fourth's to the right, the third's against the counter. The chairs' backs stand so at the answer, and away from
// the counter before any turn, so that each stop of a chair reads as one way of the drawing.
TEST_F(SeasideHouse, EachChairsBackStandsAsTheDrawingShowsIt) {
    PlayUpTo(kChairsSolved);
    NodeRef chairs = RoomObject(kChairsPath);
    auto back = [&](int chair) {
        Vec3 way = chairs->Find(fmt::format("Chair{}/Back", chair))->Forward();
        return glm::normalize(Vec3(way.x, 0, way.z));
    };
    auto at = [&](int chair) { return chairs->Find(fmt::format("Chair{}", chair))->WorldPosition(); };
    // The counter lies behind the chairs, as the room sees them; the first chair stands on the left.
    const Vec3 middle = (at(2) + at(3)) * 0.5f, counter = RoomObject("Counter")->WorldPosition();
    const Vec3 toCounter = glm::normalize(Vec3(counter.x - middle.x, 0, counter.z - middle.z));
    const Vec3 left = glm::normalize(at(1) - at(2));
    ASSERT_NEAR(glm::dot(left, toCounter), 0, 1e-3f);
    for (int chair = 1; chair <= 4; ++chair) EXPECT_GT(glm::dot(back(chair), -toCounter), 0.999f) << chair;
    Walkthrough(*player).Play(kChairsSolved);
    ASSERT_TRUE(IsEventSet(kChairsSolved));
    EXPECT_GT(glm::dot(back(1), left), 0.999f);
    EXPECT_GT(glm::dot(back(2), -left), 0.999f);
    EXPECT_GT(glm::dot(back(3), toCounter), 0.999f);
    EXPECT_GT(glm::dot(back(4), -left), 0.999f);
}

// The front door does not open to a tap until its word is found: a tap on it goes to the panel beside it that opens
// it, from the first visit on.
TEST_F(SeasideHouse, ATapOnTheShutFrontDoorGoesToItsPanel) {
    Begin();
    Go(200);
    player->TapAndSettle("ShutDoor");
    EXPECT_EQ(App::nowScreenNo, 380);
}

// The dice cookie that the mouse holds up is the clue of the cabinet's lock: the lock is a tap away from that view,
// and Back returns to the cookie.
TEST_F(SeasideHouse, TheCabinetsLockIsATapAwayFromTheDiceCookie) {
    PlayUpTo(kDiceCookieSolved);
    Go(471);
    ASSERT_EQ(App::nowScreenNo, 471);
    ExpectWay({{"CabinetLock", 140}, {"BackButton", 471}});
}

// Quick taps on the wooden box's drums, one a frame, all count, and an OK tapped at once after them judges all of them.
TEST_F(SeasideHouse, QuickTapsOnTheWoodenBoxAllCount) {
    PlayUpTo(kWoodenBoxOpen);
    Go(kWoodenBoxScreen);
    const int kCode[] = {6, 2, 3, 9, 5};
    for (int drum = 0; drum < 5; ++drum)
        for (int tap = 0; tap < kCode[drum]; ++tap) player->Tap(fmt::format("Button{}", drum + 1));
    player->Tap("OKButton");
    player->Settle();
    EXPECT_TRUE(IsEventSet(kWoodenBoxOpen)) << App::shikakePass["Dial5"];
}

// Quick taps on the chairs, one a frame, each turn a chair a quarter: the right number of them solves the chairs.
TEST_F(SeasideHouse, QuickTapsOnTheChairsAllCount) {
    PlayUpTo(kChairsSolved);
    Go(kChairScreen);
    const int kTurns[] = {1, 3, 2, 3};
    for (int chair = 0; chair < 4; ++chair) {
        for (int tap = 0; tap < kTurns[chair]; ++tap) {
            player->Tap(fmt::format("Chair{}", chair + 1));
            player->Frames(1);
        }
    }
    player->Settle();
    EXPECT_TRUE(IsEventSet(kChairsSolved));
}

// The wooden box and the book box are seen from two views, the cabinet's lock from several, and the wooden box from
// the book box's close view too: Back from each returns to the view it was entered from.
TEST_F(SeasideHouse, BackFromABoxReturnsToTheViewItWasEnteredFrom) {
    PlayUpTo(kBookBoxSolved);
    ExpectBackLeadsHome({{100, "ScreenButton715", kWoodenBoxScreen},
                         {200, "ScreenButton715", kWoodenBoxScreen},
                         {100, "ScreenButton761", kBookBoxScreen},
                         {200, "ScreenButton761", kBookBoxScreen},
                         {kBookBoxScreen, "ScreenButton715", kWoodenBoxScreen},
                         {400, "CabinetLock", 140}});
}

// Opened, the boxes are still seen from both views: Back from what lies in them returns to the view they were tapped
// from.
TEST_F(SeasideHouse, BackFromAnOpenedBoxReturnsToTheViewItWasEnteredFrom) {
    PlayUpTo(kBinocularsUsed);
    ASSERT_TRUE(IsEventSet(kWoodenBoxOpen) && IsEventSet(kBookBoxSolved));
    ExpectBackLeadsHome({{100, "ScreenButton715", 716},
                         {200, "ScreenButton715", 716},
                         {100, "ScreenButton761", 762},
                         {200, "ScreenButton761", 762},
                         {762, "ScreenButton715", 716}});
}

// The stacks stay on the table after the mouse has gone to the oven: a tap on the table still comes to them.
TEST_F(SeasideHouse, TheTableComesToTheStacksLongAfterTheHandOut) {
    PlayUpTo(kBinocularsUsed);
    ASSERT_TRUE(IsEventSet(kMittenGiven));
    ExpectBackLeadsHome({{400, "ScreenButton312", 312}});
}

// Raised at the window before noon, the binoculars show the empty sky beyond it, and are kept for later.
TEST_F(SeasideHouse, TheBinocularsAnswerAtTheWindowBeforeNoon) {
    ContinueWith({.events = {kMouseTapped, kBookBoxClueSeen, kBookBoxSolved, kBookTaken, kBookmarkOut, kBookmarkTurned,
                             kWoodenBoxOpen, kBinocularsTaken},
                  .bar = {kBinoculars}});
    Go(150);
    ASSERT_EQ(App::nowScreenNo, 150);
    Select(kBinoculars);
    player->TapAndSettle("BinocularsBeforeNoon");
    EXPECT_EQ(App::nowScreenNo, 151);
    EXPECT_FALSE(IsEventSet(kBinocularsUsed));
    player->TapAndSettle("BackButton");
    EXPECT_EQ(App::nowScreenNo, 150);
    EXPECT_THAT(Bar(), testing::Contains(kBinoculars));
}

// Before the hand-out the table has no stacks to look at: a tap there, or on the mouse from any view of her, is hers to
// begin with, and no view shows her later wish, of the dials, before her stacks are out.
TEST_F(SeasideHouse, BeforeTheHandOutEveryWayToTheMouseBeginsIt) {
    Begin();
    Go(400);
    EXPECT_FALSE(player->CanTap("HotCakes"));
    Go(110);
    player->TapAndSettle("R110ShikakeNezumiScreen");
    EXPECT_TRUE(IsEventSet(kMouseTapped));
    EXPECT_EQ(App::nowScreenNo, 312);
}

// The mouse thinks of hot cakes over the empty plates: a tap on the plates sets her to it as a tap on her does.
TEST_F(SeasideHouse, ATapOnTheEmptyPlatesStartsTheHandOut) {
    Begin();
    Go(110);
    ASSERT_EQ(App::nowScreenNo, 110);
    player->TapAndSettle("EmptyPlates");
    EXPECT_TRUE(IsEventSet(kMouseTapped));
    EXPECT_EQ(App::nowScreenNo, 312);
}

// Once the oven is lit, the mitten tried on its upper door goes to the mouse, who takes it and opens the oven.
TEST_F(SeasideHouse, TheMittenOnTheOvenDoorGoesToTheMouse) {
    PlayUpTo(kMittenGiven);
    ASSERT_TRUE(IsEventSet(kOvenLampsLit));
    Go(122);
    ASSERT_EQ(App::nowScreenNo, 122);
    player->TapAndSettle("OvenDoor");
    EXPECT_EQ(App::nowScreenNo, 113);
    EXPECT_FALSE(IsEventSet(kMittenGiven));
    Go(122);
    Select(kMitten);
    player->TapAndSettle("OvenDoor");
    EXPECT_TRUE(IsEventSet(kMittenGiven));
}

// Until the oven is lit there is nothing in it to take out: the mouse keeps the mitten from her, thinking of the dials,
// and the hint stays on the oven; once it is lit she takes the mitten.
TEST_F(SeasideHouse, TheMouseTakesTheMittenOnlyOnceTheOvenIsLit) {
    ContinueWith({.events = {kMouseTapped, kFrogsJumped, kFrogHeightsSolved, kMittenTaken}, .bar = {kMitten}});
    Go(113);
    ASSERT_EQ(App::nowScreenNo, 113);
    Select(kMitten);
    player->TapAndSettle("R110ShikakeNezumiMitonScreen");
    EXPECT_FALSE(IsEventSet(kMittenGiven));
    EXPECT_EQ(App::nowScreenNo, 113);
    EXPECT_THAT(Bar(), testing::Contains(kMitten));
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM110), kOvenLampsLit);

    ContinueWith(
        {.events = {kMouseTapped, kOvenLampsLit, kFrogsJumped, kFrogHeightsSolved, kMittenTaken}, .bar = {kMitten}});
    Go(113);
    Select(kMitten);
    player->TapAndSettle("R110ShikakeNezumiMitonScreen");
    EXPECT_TRUE(IsEventSet(kMittenGiven));
}

// With the popper in hand, the hint is on the pink mouse that wants it, and no finished step comes back.
TEST_F(SeasideHouse, ThePopperInHandHintsAtThePinkMouse) {
    PlayUpTo(kPopperGiven);
    ASSERT_THAT(Bar(), testing::Contains(kPopper));
    for (int screen : {100, 400, 600}) {
        Go(screen);
        EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM110), kPopperGiven) << screen;
    }
}

}  // namespace
}  // namespace doors::r110
