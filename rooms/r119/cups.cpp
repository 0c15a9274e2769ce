// The cup stand in the kitchen, whose steam shows while it is empty, and the three-digit key lock on the picture
// frame, whose code is that of the riddle drawn for this player.
#include "core/core.h"
#include "rooms/r119/controller.h"
#include "units/kind.h"
#include "units/text_wheels.h"

namespace doors {

using namespace r119;

namespace {

using Room = Room119Controller;

constexpr Vec3 kSteamAt{3.547f, 1.114f, 1.953f}, kSteamTurn{-90, 0, 0};
// A turned cup stands 180 degrees from a plain one, the same half turn that its model makes in the
// zoom view.
constexpr float kPlainYaw = -30, kTurnedYaw = -210;
// Indexed by cup and equally by level, since the solved stack has cup n at level n: cup 2 alone
// stays unturned.
constexpr std::array<int, kCupCount> kSolvedTurns{1, 1, 0, 1};

}  // namespace

// Four cups stacked from the bottom up in the order of placing, and taken back from the top down.
class R119ShikakeCoffeeCup : public Component {
public:
    using onTapCoffeeCupComplete = std::function<void(bool)>;

    std::vector<NodeRef> m_CoffeeCupObj = std::vector<NodeRef>(kCupCount);
    // By level, bottom first and about 0.123 apart in height. The room's static array of the same
    // name holds cup numbers, not places.
    std::vector<Vec3> m_CoffeeCupPos{{3.54702f, 1.130765f, 1.953f},
                                     {3.547435f, 1.254016f, 1.953f},
                                     {3.547327f, 1.37707f, 1.953f},
                                     {3.547072f, 1.499748f, 1.953f}};
    Template m_EffSteamTemplate;

    // Reads the controller's static arrays, so it must run after LoadRoomData. It hides and
    // deletes before it shows, so a repeated call leaves no stale cup and no second steam.
    void InitProc() {
        for (NodeRef cup : m_CoffeeCupObj) cup->Hide();
        for (int level = 0; level < kCupCount; ++level)
            if (Room::m_CoffeeCupPos[level] != Room::CONST_CUP_NASHI) DispCoffeeCup(Room::m_CoffeeCupPos[level], level);
        DeleteEffSteam();
        if (std::ranges::all_of(Room::m_CoffeeCupPos, [](int cup) { return cup == Room::CONST_CUP_NASHI; }))
            DispEffSteam();
    }

    // A selected cup is set down; with none selected, the top cup goes back to the player. Each
    // path calls done once, before this method returns, and passes true only for the solved stack.
    void TapCoffeeCup(const onTapCoffeeCupComplete& done) {
        if (std::optional<int> cup = GetSetCoffeeCupNo()) {
            // The item must count as put down, because MatchStandToItems takes off the stand any
            // cup whose item does not.
            PutItem(kCup1 + *cup);
            SetCoffeeCup(*cup);
            // Tested before IsStackFull, since the solved stack is full too and would otherwise be
            // refused.
            if (CheckKaijo()) return done(true);
            if (IsStackFull()) RefuseStack();
            return done(false);
        }
        if (CheckGetCoffeeCup()) {
            UpdateGetAgainItem();
            return done(false);
        }
        // An empty stand with no cup held: the saucer rattles, so that it plainly wants something set on it.
        PlaySound("PlayLockKeySound");
        if (m_SaucerObj) Animate(m_SaucerObj).ShakeRotation({0, 0, 6}, 0.4f);
        done(false);
    }

    bool IsStackFull() const {
        return std::ranges::none_of(Room::m_CoffeeCupPos, [](int cup) { return cup == Room::CONST_CUP_NASHI; });
    }

    // Needs {0, 1, 2, 3} from the bottom, with cups 0, 1 and 3 turned. The turns are stored by
    // cup, yet level can index them, because the first test has already shown that this level
    // holds the cup of its own number.
    bool CheckKaijo() const {
        for (int level = 0; level < kCupCount; ++level)
            if (Room::m_CoffeeCupPos[level] != level || Room::m_OnTurnCoffeeCup[level] != (kSolvedTurns[level] == 1))
                return false;
        return true;
    }

    NodeRef m_SaucerObj;

private:
    // Four cups that stand wrong: the stack wobbles and the stand buzzes, and the cups stay for the player to lift.
    void RefuseStack() {
        PlaySound("PlayLockKeySound");
        for (int level = 0; level < kCupCount; ++level) {
            NodeRef model = m_CoffeeCupObj.at(Room::m_CoffeeCupPos[level]);
            // An earlier shake is stopped and the cup put back in its place first, or the new
            // shake would start from a displaced cup.
            Animate(model).KillAll();
            model->SetPosition(m_CoffeeCupPos.at(level));
            Animate(model).ShakePosition({0.012f * static_cast<float>(level + 1), 0, 0}, 0.5f);
        }
    }
    void DispCoffeeCup(int cup, int level) {
        NodeRef model = m_CoffeeCupObj.at(cup);
        model->SetPosition(m_CoffeeCupPos.at(level));
        model->SetEuler({0, Room::m_OnTurnCoffeeCup.at(cup) ? kTurnedYaw : kPlainYaw, 0});
        model->Show();
    }
    void DeleteEffSteam() {
        if (m_EffSteamObj) m_EffSteamObj->Destroy();
        m_EffSteamObj = {};
    }
    void DispEffSteam() {
        if (!m_EffSteamTemplate) return;
        m_EffSteamObj = Instantiate(m_EffSteamTemplate, GetNode());
        m_EffSteamObj->SetWorldPosition(kSteamAt);
        m_EffSteamObj->SetWorldEuler(kSteamTurn);
    }
    static std::optional<int> GetSetCoffeeCupNo() {
        for (int cup = 0; cup < kCupCount; ++cup)
            if (IsItemSelected(kCup1 + cup)) return cup;
        return std::nullopt;
    }
    void SetCoffeeCup(int cup) {
        auto level = std::ranges::find(Room::m_CoffeeCupPos, Room::CONST_CUP_NASHI);
        if (level == Room::m_CoffeeCupPos.end()) return;
        // Cups are stacked without gaps, so a free bottom level means that the stand was empty and
        // steaming.
        if (level == Room::m_CoffeeCupPos.begin()) DeleteEffSteam();
        *level = cup;
        // The controller saves the static array as it stands, so the level must be written before
        // this message.
        SendToRoom("SaveCoffeeCupPos");
        DispCoffeeCup(cup, static_cast<int>(level - Room::m_CoffeeCupPos.begin()));
        PlaySound("PlaySetItemSound");
    }
    static bool CheckGetCoffeeCup() {
        return std::ranges::any_of(Room::m_CoffeeCupPos, [](int cup) { return cup != Room::CONST_CUP_NASHI; });
    }
    void UpdateGetAgainItem() {
        // The loop stops above level 0, so top stays 0 when only the bottom cup is left;
        // CheckGetCoffeeCup has made sure that there is one. With {2, 0, 9, 9}, top is 1 and cup 0
        // goes back, leaving {2, 9, 9, 9}.
        int top = 0;
        for (int level = kCupCount - 1; level > 0; --level)
            if (Room::m_CoffeeCupPos[level] != Room::CONST_CUP_NASHI) {
                top = level;
                break;
            }
        if (top == 0) DispEffSteam();
        const int cup = Room::m_CoffeeCupPos[top];
        GetAgainItem(kCup1 + cup);
        m_CoffeeCupObj.at(cup)->Hide();
        Room::m_CoffeeCupPos[top] = Room::CONST_CUP_NASHI;
        SendToRoom("SaveCoffeeCupPos");
    }

    NodeRef m_EffSteamObj;
};
DOORS_COMPONENT(R119ShikakeCoffeeCup, FIELDS(m_CoffeeCupObj, m_CoffeeCupPos, m_EffSteamTemplate, m_SaucerObj),
                OPERATIONS(InitProc));

// Keeps its button hidden until MoveEnd, and hands each tap to the stand that lives in the room.
class R119ShikakeCoffeeCupScreen : public Component {
public:
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    void OnCupButton() {
        // The flag stays true once the stack is solved, so no further tap reaches the stand while
        // the change of screen is pending; any other result frees the button at once.
        if (std::exchange(m_OnButton, true)) return;
        m_ShikakeCoffeeCup->TapCoffeeCup([this](bool solved) {
            if (!solved) {
                m_OnButton = false;
                return;
            }
            KaijoProc();
        });
    }

private:
    void OnCreate() override {
        m_ShikakeCoffeeCup = RoomObject(kCupStandPath)->Get<R119ShikakeCoffeeCup>();
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
    }
    void KaijoProc() {
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        SaveEvent(kCupStandSolved);
        UnDispMoveButton();
        GoToScreenAfter(*this, kCupStandSolvedScreen, 1);
    }

    Ref<R119ShikakeCoffeeCup> m_ShikakeCoffeeCup;
    NodeRef m_GrpButtonObj;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R119ShikakeCoffeeCupScreen, OPERATIONS(MoveEnd, OnCupButton));

// The picture frame's three digits. The code, and the clue that must have been seen, are those of the variant.
class R119ShikakeKeySuji3Screen : public TextWheelUnit {
public:
    static constexpr const char* kCodes[kVariants] = {"635", "525", "853"};

protected:
    bool CheckHint() const override { return Once(Room::ClueEvent()); }
    // The input holds indices into m_CharTBL, which are turned into characters and joined; with
    // m_KeyNazo 1 the result must be "525".
    bool CheckAngo() const override {
        std::string shown;
        for (int digit : m_Input) shown += m_CharTBL.at(digit);
        return shown == kCodes[Room::m_KeyNazo];
    }
};
DOORS_UNIT(R119ShikakeKeySuji3Screen, TextWheelUnit,
           kind.Display("GrpTextObj", "Text{0}").Buttons(3).AnswerText("m_Ango").Key("Suji3"),
           kind.Set(&Self::m_EventNo, kKeyLockSolved)
               .Set(&Self::m_OnMoveScreenAfterUnlock, true)
               .Set(&Self::m_MoveScreenNo, kKeyLockSolvedScreen));

}  // namespace doors
