// What the player gives the mice, on the screens that face them.
#include "core/core.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

namespace {

// A bubble that asks for something nods when it is tapped without it.
void Nod(const NodeRef& bubble) {
    if (bubble && bubble->IsActive()) Animate(bubble).PunchScale(Vec3(0.15f), 0.4f);
}

}  // namespace

// The blue mouse, the first time: it hands out hot cakes.
class R110ShikakeNezumiScreen : public Component {
public:
    void OnNezumiButton() {
        if (Once(kMouseTapped)) return;
        SaveEvent(kMouseTapped);
        GoToScreen(kHotCakesScreen);
    }
};
DOORS_COMPONENT(R110ShikakeNezumiScreen, OPERATIONS(OnNezumiButton));

// A character that asks for one item in a bubble, takes it, and leads on after a second of cut-scene.
class R110GivingScreen : public Component {
public:
    NodeRef m_FukidashiObj;

protected:
    R110GivingScreen(int item, int eventNo, int screenNo) : item(item), eventNo(eventNo), screenNo(screenNo) {}

    void OnCreate() override { m_FukidashiObj->SetActive(Wants()); }
    // The only way here is a tap on the character, so a tap made with the wanted item in hand hands it over at once.
    void Start() override {
        if (Wants() && IsItemSelected(item)) Give();
    }
    // Whether the character asks for its item yet.
    virtual bool Wants() const { return true; }
    // True if the item was given.
    bool Give() {
        if (!Wants() || !IsItemSelected(item)) {
            Nod(m_FukidashiObj);
            return false;
        }
        SaveEvent(eventNo);
        DeleteItem(item);
        OnGiven();
        m_FukidashiObj->Hide();
        StartCinema();
        GoToScreenAfter(*this, screenNo, 1);
        return true;
    }
    virtual void OnGiven() {}

private:
    int item, eventNo, screenNo;
};
DOORS_COMPONENT(R110GivingScreen, FIELDS(m_FukidashiObj));

// The mittens: the morning ends. Until the oven is lit there is nothing in it to take out, and the mouse thinks of
// its dials instead, set to her stacks.
class R110ShikakeNezumiMitonScreen : public R110GivingScreen {
public:
    NodeRef m_OvenWishObj;

    R110ShikakeNezumiMitonScreen() : R110GivingScreen(kMitten, kMittenGiven, kMittenGivenScreen) {}
    void OnNezumiButton() {
        if (!Wants()) Nod(m_OvenWishObj);
        Give();
    }

private:
    void OnCreate() override {
        R110GivingScreen::OnCreate();
        m_OvenWishObj->SetActive(!Wants());
    }
    bool Wants() const override { return Once(kOvenLampsLit); }
    void OnGiven() override { SendToRoom("MorningToNoon"); }
};
DOORS_COMPONENT(R110ShikakeNezumiMitonScreen, BASE(R110GivingScreen), FIELDS(m_OvenWishObj),
                OPERATIONS(OnNezumiButton));

// The party popper.
class R110ShikakeNezumiCracker : public R110GivingScreen {
public:
    R110ShikakeNezumiCracker() : R110GivingScreen(kPopper, kPopperGiven, kPopperGivenScreen) {}
    void OnNezumiButton() { Give(); }
};
DOORS_COMPONENT(R110ShikakeNezumiCracker, BASE(R110GivingScreen), OPERATIONS(OnNezumiButton));

// The cake's place before the pink mouse: the cake put down, the mouse draws a circle of cream on it. Once it lies
// there, a tap looks at it closely.
class R110ShikakeNezumiCake : public Component {
public:
    NodeRef m_FukidashiObj;

    void OnCakeButton() {
        if (IsItemSelected(kCake)) {
            SaveEvent(kCakePlaced);
            DeleteItem(kCake);
            m_FukidashiObj->Hide();
            SendToRoom("DispSetItemCake");
            StartCinema();
            After(1, [] { RoomObject(kPinkMousePath)->Send("KakuCake"); });
        } else if (Once(kCakePlaced)) {
            GoToScreen(kCakeDrawnScreen);
        } else {
            Nod(m_FukidashiObj);
        }
    }

private:
    void OnCreate() override { m_FukidashiObj->SetActive(Until(kCakePlaced)); }
    // A tap on her from the room with the cake in hand puts it down at once.
    void Start() override {
        if (Until(kCakePlaced) && IsItemSelected(kCake)) OnCakeButton();
    }
};
DOORS_COMPONENT(R110ShikakeNezumiCake, FIELDS(m_FukidashiObj), OPERATIONS(OnCakeButton));

// The pink mouse on the sofa: before the cake it looks up from its seat; at the cake table, a tap comes to it there;
// with the present box open it stands with the popper's place; once the popper is given, it has nothing to show.
class R110SofaNezumiButton : public Component {
public:
    void OnSofaNezumiButton() {
        if (Once(kPopperGiven)) return;
        if (Between(kCakeTaken, kPresentBoxOpen)) return GoToScreen(kCakeTableScreen);
        GoToScreen(Until(kPresentBoxOpen) ? kSofaMouseScreen : kPopperMouseScreen);
    }
};
DOORS_COMPONENT(R110SofaNezumiButton, OPERATIONS(OnSofaNezumiButton));

}  // namespace doors::r110
