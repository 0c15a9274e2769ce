// The cafe's small moving things: the cup shelf's doors and the coaster with a clue beneath it, the pot shelf's lift
// and its dirt, the coffee cup and the playing card that are lifted to read what they hide, the counter chairs, and
// the gate in front of the cups.
#include "core/core.h"
#include "rooms/r120/lifted.h"
#include "rooms/r120/names.h"
#include "units/dials.h"
#include "units/kind.h"

namespace doors {

using namespace r120;

namespace {

constexpr float kDoorTime = 0.8f, kLiftTime = 0.2f;
// The doors are hinged at the shelf's two outer edges, so each turns its own way to open toward the player.
constexpr Vec3 kDoor1Open{0, -180, 0}, kDoor2Open{0, 180, 0};

// Lifts a clue object and puts it back, with the navigation lock held while it moves. The pick-up flag guards
// against lifting twice or putting back what lies at rest.
class LiftedClue {
public:
    NodeRef node;
    Vec3 rest{0};
    bool lifted = false;

    void Lift(Component& owner, int eventNo, std::function<void()> move) {
        if (std::exchange(lifted, true)) return;
        App::onMoveLock = true;
        SaveEvent(eventNo);
        move();
        owner.After(kLiftTime, [] { App::onMoveLock = false; });
    }
    void PutBack(Component& owner, std::function<void()> move) {
        if (!std::exchange(lifted, false)) return;
        App::onMoveLock = true;
        move();
        owner.After(kLiftTime, [] { App::onMoveLock = false; });
    }
};

}  // namespace

class R120ShikakeShopCup : public Component {
public:
    NodeRef m_Hiraki1Obj, m_Hiraki2Obj, m_CoasterObj;

    void InitProc() {
        m_Hiraki1Obj->SetEuler(Once(kCushionSolved) ? kDoor1Open : Vec3(0));
        m_Hiraki2Obj->SetEuler(Once(kPosterSolved) ? kDoor2Open : Vec3(0));
    }
    void OpenHiraki1() { OpenDoor(m_Hiraki1Obj, kDoor1Open, kShelfDoor1OpenScreen); }
    void OpenHiraki2() { OpenDoor(m_Hiraki2Obj, kDoor2Open, kShelfDoor2OpenScreen); }

    void MochiageruCoaster() {
        m_Coaster.Lift(*this, kCoasterLifted, [this] {
            Animate(m_CoasterObj).MoveTo({-0.357f, 4.968f, -4.753f}, kLiftTime);
            Animate(m_CoasterObj).TurnBy({130.595f, 0, 1.832993f}, kLiftTime);
        });
    }
    void ModosuCoaster() {
        m_Coaster.PutBack(*this, [this] {
            Animate(m_CoasterObj).MoveTo(m_Coaster.rest, kLiftTime);
            Animate(m_CoasterObj).TurnBy({-130.595f, 0, -1.832993f}, kLiftTime).Then(this, [this] {
                m_CoasterObj->SetEuler(kCoasterRest);
            });
        });
    }
    void ModosuCoasterAnimeNahsi() {
        m_Coaster.lifted = false;
        Animate(m_CoasterObj).KillAll();
        m_CoasterObj->SetPosition(m_Coaster.rest);
        m_CoasterObj->SetEuler(kCoasterRest);
    }
    bool IsCoasterLifted() const { return m_Coaster.lifted; }

private:
    static constexpr Vec3 kCoasterRest{0, 164.947f, 0};

    void OnCreate() override { m_Coaster = {m_CoasterObj, m_CoasterObj->Position()}; }
    bool IsBusy() const override { return m_Opening; }

    void OpenDoor(NodeRef door, Vec3 turn, int screenNo) {
        m_Opening = true;
        PlaySound("PlayKaitenPictureSound");
        Animate(door).TurnBy(turn, kDoorTime).Then(this, [this, screenNo] {
            m_Opening = false;
            GoToScreen(screenNo);
        });
    }

    LiftedClue m_Coaster;
    bool m_Opening = false;
};
DOORS_COMPONENT(R120ShikakeShopCup, FIELDS(m_Hiraki1Obj, m_Hiraki2Obj, m_CoasterObj),
                OPERATIONS(InitProc, OpenHiraki1, OpenHiraki2, MochiageruCoaster, ModosuCoaster,
                           ModosuCoasterAnimeNahsi));

class R120ShikakeShopPot : public Component {
public:
    NodeRef m_TanaRiftObj, m_YogoreObj;

    void InitProc() {
        m_TanaRiftObj->SetPosition(Once(kChocolatesSolved) ? Raised() : m_TanaRiftPosBK);
        m_YogoreObj->SetActive(Until(kDirtWiped));
    }
    void AgaruTanaRift() {
        m_Moving = true;
        PlaySound("PlayKaitenPictureSound");
        // The climb is slow, and the risen shelf is held in sight a moment before the view moves on.
        Animate(m_TanaRiftObj).MoveTo(Axis::y, kRaisedY, kRiseTime).Then(this, [this] {
            After(kRisenHold, [this] {
                m_Moving = false;
                GoToScreen(kPotLiftUpScreen);
            });
        });
    }
    void FukuYogore() {
        SendToRoom("PlayWipeSound");
        m_YogoreObj->Hide();
    }

private:
    static constexpr float kRaisedY = 5.212f, kRiseTime = 1.6f, kRisenHold = 0.6f;

    void OnCreate() override { m_TanaRiftPosBK = m_TanaRiftObj->Position(); }
    bool IsBusy() const override { return m_Moving; }
    Vec3 Raised() const { return {m_TanaRiftPosBK.x, kRaisedY, m_TanaRiftPosBK.z}; }

    Vec3 m_TanaRiftPosBK{0};
    bool m_Moving = false;
};
DOORS_COMPONENT(R120ShikakeShopPot, FIELDS(m_TanaRiftObj, m_YogoreObj),
                OPERATIONS(InitProc, AgaruTanaRift, FukuYogore));

class R120ShikakeHintCoffee : public Component {
public:
    NodeRef m_CoffeeCupObj;

    void MochiageruCoffeeCup() {
        m_Cup.Lift(*this, kCupLifted, [this] {
            PlaySound("PlaySetItemSound");
            Animate(m_CoffeeCupObj).MoveTo(kCupLiftedAt, kLiftTime);
        });
    }
    void ModosuCoffeeCup() {
        m_Cup.PutBack(*this, [this] {
            PlaySound("PlaySetItemSound");
            Animate(m_CoffeeCupObj).MoveTo(m_Cup.rest, kLiftTime);
        });
    }
    void ModosuCoffeeCupAnimeNahsi() {
        m_Cup.lifted = false;
        Animate(m_CoffeeCupObj).KillAll();
        m_CoffeeCupObj->SetPosition(m_Cup.rest);
    }

private:
    void OnCreate() override { m_Cup = {m_CoffeeCupObj, m_CoffeeCupObj->Position()}; }

    LiftedClue m_Cup;
};
DOORS_COMPONENT(R120ShikakeHintCoffee, FIELDS(m_CoffeeCupObj),
                OPERATIONS(MochiageruCoffeeCup, ModosuCoffeeCup, ModosuCoffeeCupAnimeNahsi));

class R120ShikakeBenchTrump : public Component {
public:
    NodeRef m_TrumpObj;

    void MochiageruTrump() {
        m_Card.Lift(*this, kCardLifted, [this] {
            SendToRoom("PlayTrumpSound");
            Animate(m_TrumpObj).MoveTo(kCardLiftedAt, kLiftTime);
            Animate(m_TrumpObj).TurnTo(kCardLiftedTurn, kLiftTime);
        });
    }
    // At once, and whatever the flag says.
    void ModosuTrump() {
        m_Card.lifted = false;
        Animate(m_TrumpObj).KillAll();
        m_TrumpObj->SetPosition(m_Card.rest);
        m_TrumpObj->SetEuler({0, 14.1f, 0});
    }

private:
    void OnCreate() override { m_Card = {m_TrumpObj, m_TrumpObj->Position()}; }

    LiftedClue m_Card;
};
DOORS_COMPONENT(R120ShikakeBenchTrump, FIELDS(m_TrumpObj), OPERATIONS(MochiageruTrump, ModosuTrump));

class R120ShikakeCounterIsu : public Component {
public:
    NodeRef m_CounterIsuObj;

    void InitProc() {
        if (Once(kChairsSolved)) TurnEach(Chairs(), kSolved);
    }
    void SetIsuForClearScreen() {
        std::vector<NodeRef> chairs = Chairs();
        At({1.984f, 0, -2.863f}, {0, 231.5f, 0}).ApplyTo(chairs[0]);
        At({1.011f, 0, -2.651f}, {0, 96.8f, 0}).ApplyTo(chairs[1]);
        chairs[2]->Hide();
        chairs[3]->Hide();
    }

private:
    static constexpr std::array<Vec3, 4> kSolved{{{0, -60, 0}, {0, -150, 0}, {0, 30, 0}, {0, -60, 0}}};

    std::vector<NodeRef> Chairs() const {
        std::vector<NodeRef> chairs;
        for (int i = 1; i <= 4; ++i) chairs.push_back(m_CounterIsuObj->Find(fmt::format("r120_counter_isu{}", i)));
        return chairs;
    }
};
DOORS_COMPONENT(R120ShikakeCounterIsu, FIELDS(m_CounterIsuObj), OPERATIONS(InitProc, SetIsuForClearScreen));

class R120ShikakeJunbanLight : public Component {
public:
    NodeRef m_CupGateObj;

    void InitProc() { m_CupGateObj->SetActive(Until(kLightsSolved)); }
    void OpenCupGate() {
        m_Opening = true;
        PlaySound("PlayKaitenPictureSound");
        Animate(m_CupGateObj).MoveTo(Axis::y, -1.925f, 1.2f).Then(this, [this] {
            m_Opening = false;
            m_CupGateObj->Hide();
            GoToScreen(kCupsOpenScreen);
        });
    }

private:
    bool IsBusy() const override { return m_Opening; }
    bool m_Opening = false;
};
DOORS_COMPONENT(R120ShikakeJunbanLight, FIELDS(m_CupGateObj), OPERATIONS(InitProc, OpenCupGate));

// The buttons of a clue's close view: lift it, put it back, and put it back at once as the view is left, so that a
// lifted clue never stays lifted on another screen.
class R120ClueScreen : public Component {
public:
    void OnPickUpButton() {
        if (RefusesPickUp()) return;
        m_Clue->Send(m_Lift);
        Toggle(true);
    }
    void OnModosuButton() {
        if (RefusesPutBack()) return;
        m_Clue->Send(m_PutBack);
        Toggle(false);
    }

protected:
    R120ClueScreen(std::string_view path, std::string_view lift, std::string_view putBack, std::string_view atOnce)
        : m_Path(path), m_Lift(lift), m_PutBack(putBack), m_AtOnce(atOnce) {}

    virtual bool RefusesPickUp() const { return false; }
    virtual bool RefusesPutBack() const { return false; }

private:
    void OnCreate() override {
        m_Clue = RoomObject(m_Path);
        Toggle(false);
    }
    void OnDestroy() override {
        if (m_Clue && !m_Clue->IsDestroyed()) m_Clue->SendOptional(m_AtOnce);
    }
    void Toggle(bool lifted) {
        Find("PickUpButton")->SetActive(!lifted);
        Find("ModosuButton")->SetActive(lifted);
    }

    std::string_view m_Path, m_Lift, m_PutBack, m_AtOnce;
    NodeRef m_Clue;
};
DOORS_COMPONENT(R120ClueScreen, OPERATIONS(OnPickUpButton, OnModosuButton));

class R120ShikakeHintCoasterScreen : public R120ClueScreen {
public:
    R120ShikakeHintCoasterScreen()
        : R120ClueScreen(kShopCupPath, "MochiageruCoaster", "ModosuCoaster", "ModosuCoasterAnimeNahsi") {}

private:
    bool RefusesPickUp() const override { return Once(kBirdBoardSolved) || App::onMoveLock; }
    bool RefusesPutBack() const override { return App::onMoveLock; }
};
DOORS_COMPONENT(R120ShikakeHintCoasterScreen, BASE(R120ClueScreen));

class R120ShikakeHintCoffeeScreen : public R120ClueScreen {
public:
    R120ShikakeHintCoffeeScreen()
        : R120ClueScreen(kCoffeePath, "MochiageruCoffeeCup", "ModosuCoffeeCup", "ModosuCoffeeCupAnimeNahsi") {}
};
DOORS_COMPONENT(R120ShikakeHintCoffeeScreen, BASE(R120ClueScreen));

class R120ShikakeBenchTrumpScreen : public R120ClueScreen {
public:
    R120ShikakeBenchTrumpScreen() : R120ClueScreen(kTrumpPath, "MochiageruTrump", "ModosuTrump", "ModosuTrump") {}

private:
    bool RefusesPickUp() const override { return App::onMoveLock; }
    bool RefusesPutBack() const override { return App::onMoveLock; }
};
DOORS_COMPONENT(R120ShikakeBenchTrumpScreen, BASE(R120ClueScreen));

}  // namespace doors

namespace doors {

// The chair dial: each tap turns a counter chair by a twelfth of a turn, counter-clockwise seen from above.
class R120ShikakeIsuDial final : public DialUnit {
public:
    R120ShikakeIsuDial() {
        Type = Axis::y;
        m_KaitenKakudo = EvenAngles(12, -30);
    }
};
// The chairs stay as the player turned them when the view is left, and are judged so on the next visit.
DOORS_UNIT(R120ShikakeIsuDial, DialUnit, kind.Buttons(4).PathList().Answer("m_Kaito").KeyField("m_PassKey", "R120Isu"));

}  // namespace doors
