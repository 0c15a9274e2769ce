// The taps on the two mice: each asks, in its bubble, for what it wants next, and takes what the player holds.
#include "core/core.h"
#include "rooms/r105/mice.h"
#include "rooms/r105/names.h"
#include "rooms/r105/wishes.h"

namespace doors::r105 {

namespace {

// What a giving does with the mouse that takes the gift.
class Giving : public Component {
public:
    void OnNezumiButton();

protected:
    Giving(std::span<const Wish> wishes, int doneEvent, std::vector<std::string> bubbleNames)
        : wishes(wishes), doneEvent(doneEvent), bubbleNames(std::move(bubbleNames)) {}

    // Hands the mouse the gift; it calls back when its animation is over.
    virtual void Hand(int which, Callback done) = 0;
    // Once all have been given.
    virtual void Finish() = 0;
    // After a gift that was not the last.
    virtual void Resume() {}
    void SetDispFukidashi();
    // The cut-scene that follows the last gift is led by the room, which a board over the screen does not hide.
    static Component& Room() { return *FindTagged(tag::kRoomController)->Get<Component>(); }

private:
    void Start() override;
    void GivenCallback();

    std::span<const Wish> wishes;
    int doneEvent;
    std::vector<std::string> bubbleNames;
    std::vector<NodeRef> bubbles;
    bool m_OnButton = false;
};

void Giving::Start() {
    m_OnButton = false;
    for (const std::string& name : bubbleNames) bubbles.push_back(Find(name));
    CatchUpDone(wishes, doneEvent);
    SetDispFukidashi();
}

void Giving::SetDispFukidashi() {
    for (NodeRef bubble : bubbles) bubble->Hide();
    if (std::optional<Wish> shown = WishShown(wishes, doneEvent))
        bubbles[std::ranges::find(wishes, shown->event, &Wish::event) - wishes.begin()]->Show();
}

void Giving::OnNezumiButton() {
    if (m_OnButton || Once(doneEvent)) return;
    std::optional<Wish> held = WishHeld(wishes);
    if (!held) {
        // The bubble nods, so that a tap with empty hands is seen to be heard.
        for (NodeRef bubble : bubbles)
            if (bubble->IsActiveSelf()) Animate(bubble).PunchScale(Vec3(0.15f), 0.4f);
        return;
    }
    m_OnButton = true;
    for (NodeRef bubble : bubbles) bubble->Hide();
    SaveEvent(held->event);
    DeleteItem(held->item);
    Hand(int(std::ranges::find(wishes, held->event, &Wish::event) - wishes.begin()),
         {this, [this] { GivenCallback(); }});
}

void Giving::GivenCallback() {
    if (CatchUpDone(wishes, doneEvent)) {
        Finish();
    } else {
        SetDispFukidashi();
        Resume();
    }
    m_OnButton = false;
}

}  // namespace

// The cook takes milk, the opened egg and the mix, and then goes to the machine.
class R105ShikakeNezumiCook : public Giving {
public:
    R105ShikakeNezumiCook()
        : Giving(kIngredients, kIngredientsGiven,
                 {"FukidashiImageMilk", "FukidashiImageEgg", "FukidashiImageDonutMoto"}) {}

private:
    void Hand(int which, Callback done) override {
        RoomObject(kCookPath)->Get<R105CharaNezumiCook>()->PlayAnimeShimau(which, std::move(done));
    }
    void Finish() override {
        StartCinema();
        GoToScreenAfter(Room(), kThrowScreen, 1);
    }
};
DOORS_COMPONENT(R105ShikakeNezumiCook, OPERATIONS(OnNezumiButton));

// The mouse puts on its hat, gloves and boots, and then goes out.
class R105ShikakeNezumi : public Giving {
public:
    R105ShikakeNezumi()
        : Giving(kGarments, kMouseDressed,
                 {"FukidashiImageBoshi", "FukidashiImageTebukuro", "FukidashiImageNagagutsu"}) {}

private:
    void Hand(int which, Callback done) override {
        StartCinema();
        RoomObject(kMousePath)->Get<R105CharaNezumi>()->PlayAnimeTsukeru(which, std::move(done));
    }
    // A little sooner than the cook, since nothing moves meanwhile.
    void Finish() override { GoToScreenAfter(Room(), kDressedScreen, 0.8f); }
    void Resume() override { EndCinema(); }
};
DOORS_COMPONENT(R105ShikakeNezumi, OPERATIONS(OnNezumiButton));

// Taps that make the cook or the mouse wave.
class R105Screen346 : public Component {
public:
    void OnNezumiButton() { RoomObject(kCookPath)->Send("PlayAnimeTeFuru"); }
};
DOORS_COMPONENT(R105Screen346, OPERATIONS(OnNezumiButton));

class R105Screen728 : public Component {
public:
    void OnNezumiButton() { RoomObject(kMousePath)->Send("PlayAnimeTeFuru"); }
};
DOORS_COMPONENT(R105Screen728, OPERATIONS(OnNezumiButton));

}  // namespace doors::r105
