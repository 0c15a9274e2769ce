// Taking the three cups from the robot, and serving them.
#include "rooms/r102/controller.h"

namespace doors {

using namespace r102;

class R102Screen266 : public Component {
public:
    // He pours one cup at a time: while the player holds one, the next is refused, so cups never crowd the bar.
    void OnGetCoffeeButton() {
        if (Once(kBrewing)) return;
        if (std::ranges::any_of(std::array{kCup1, kCup2, kCup3}, IsItemHeld)) {
            m_HeadObj->Send("OnRattle");
            return;
        }
        for (auto [taken, cup] : {std::pair{kCup1Taken, kCup1}, {kCup2Taken, kCup2}, {kCup3Taken, kCup3}}) {
            if (Once(taken)) continue;
            SaveEvent(taken);
            GetCoffeeProc(cup);
            return cup == kCup3 ? m_RoboObj->Send("GetLastCoffee") : RoboMakeNextCoffee();
        }
    }

private:
    // His head rattles, shaking no, when a cup is asked for while the player still holds one.
    void OnCreate() override {
        m_RoboObj = RoomObject("r102_robo");
        m_HeadObj = m_RoboObj->Find("r102_A_robo/robo1Root/robo1Body/robo1Head");
    }

    void GetCoffeeProc(int cup) {
        GetItem(cup);
        m_RoboObj->Send("UnDispCoffee");
    }

    void RoboMakeNextCoffee() {
        SaveEvent(kBrewing);
        m_RoboObj->Send("MakeNextCoffee");
    }

    NodeRef m_RoboObj, m_HeadObj;
};
DOORS_COMPONENT(R102Screen266, OPERATIONS(OnGetCoffeeButton));

// The screen of one cup place, counted from 0. Only a cup set on the last place is judged.
class R102CupPlace : public Component {
public:
    void OnCoffeeButton() {
        if (Once(kCoffeeServed)) return;
        ItemPlaces cups = Room102Controller::Cups();
        if (cups.TakeBack(m_Place)) {
            SendToRoom("SaveCoffeePos");
            SendToRoom(fmt::format("UnDispSetItemCoffee{}", m_Place + 1));
        } else if (cups.PutSelected(m_Place)) {
            SetCoffee(cups.places);
        }
    }

protected:
    explicit R102CupPlace(int place) : m_Place(place) {}

private:
    void OnCreate() override { DispLockImage(true); }

    void SetCoffee(std::span<const int> places) {
        SendToRoom("SaveCoffeePos");
        SendToRoom(fmt::format("DispSetItemCoffee{}", m_Place + 1));
        PlaySound("PlaySetItemSound");

        bool inOrder = true;
        for (int place = 0; place < std::ssize(places); ++place) inOrder &= (places[place] != 0) == (place <= m_Place);
        Room102Controller::checkCoffee = inOrder;
        SendToRoom("SaveCheckCoffee");

        if (std::ranges::count(places, 0) > 0 || m_Place != std::ssize(places) - 1) return;
        UnlockLockImage();
        SaveEvent(kCoffeeServed);
        UnDispMoveButton();
        GoToScreenAfter(*this, 551, 1);
    }

    int m_Place;
};
DOORS_COMPONENT(R102CupPlace, OPERATIONS(OnCoffeeButton));

struct R102Screen112 : R102CupPlace {
    R102Screen112() : R102CupPlace(0) {}
};
DOORS_COMPONENT(R102Screen112, BASE(R102CupPlace));

struct R102Screen111 : R102CupPlace {
    R102Screen111() : R102CupPlace(1) {}
};
DOORS_COMPONENT(R102Screen111, BASE(R102CupPlace));

struct R102Screen550 : R102CupPlace {
    R102Screen550() : R102CupPlace(2) {}
};
DOORS_COMPONENT(R102Screen550, BASE(R102CupPlace));

}  // namespace doors
