// Five coins to lay on a ring of twelve spots: the half in the room, and the half on the screen.
#include "rooms/r102/coins.h"

#include "rooms/r102/controller.h"

namespace doors {

using namespace r102;

// The room half keeps no placement of its own: it draws what Room102Controller::coinPos holds, so
// that array must be loaded or changed before InitShikakeCoinOki or DispCoin runs.
class R102ShikakeCoinOki : public Component {
public:
    std::array<Vec3, kCoinSpots.size()> m_SetCoinPos = kCoinSpots;

    void InitShikakeCoinOki() {
        // Every coin is hidden first, because the loop below only shows coins that lie on a spot
        // and would leave the rest as they stood.
        for (NodeRef coin : m_CoinObj) coin->Hide();
        if (Until(kCardKeyUsed)) return;
        for (int spot = 0; spot < std::ssize(m_SetCoinPos); ++spot) DispCoin(spot);
    }

    void DispCoin(int spot) {
        // An empty spot holds 0, for which CoinOf gives an empty reference, so DispCoin does
        // nothing there.
        NodeRef coin = CoinOf(Checked(Room102Controller::coinPos, spot, "coin spot"));
        if (!coin) return;
        coin->SetPosition(m_SetCoinPos[spot]);
        coin->Show();
    }

    // Takes the item number, not the spot, since the screen half sends it after the coin has been
    // taken back.
    void UnDispCoin(int item) {
        if (NodeRef coin = CoinOf(item)) coin->Hide();
    }

private:
    void OnCreate() override {
        for (int i = 0; i < kCoinCount; ++i) m_CoinObj[i] = Find(fmt::format("r102_set_item_coin{}", i + 1));
    }

    // The index is the distance from kCoin1, so the five coin numbers must stay consecutive.
    NodeRef CoinOf(int item) const { return item >= kCoin1 && item <= kCoin5 ? m_CoinObj[item - kCoin1] : NodeRef(); }

    std::array<NodeRef, kCoinCount> m_CoinObj;
};
DOORS_COMPONENT(R102ShikakeCoinOki, FIELDS(m_SetCoinPos), OPERATIONS(InitShikakeCoinOki, DispCoin, UnDispCoin));

class R102ShikakeCoinOkiScreen : public Component {
public:
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }

    void ButtonProc(int spot) {
        if (Once(kTableLiftUp)) return;
        ItemPlaces coins = Room102Controller::Coins();
        // A tap first tries to take a coin up; only when the spot yields none is the selected one
        // laid. Only laying can solve the ring, so only that branch checks it.
        if (std::optional<int> coin = coins.TakeBack(spot)) {
            SendToRoom("SaveCoinPos");
            m_ShikakeCoinOkiObj->Send("UnDispCoin", *coin);
        } else if (coins.PutSelected(spot)) {
            SendToRoom("SaveCoinPos");
            m_ShikakeCoinOkiObj->Send("DispCoin", spot);
            PlaySound("PlaySetItemSound");
            CheckKaijo();
        }
    }

    static void AddButtons(ClassBuilder<R102ShikakeCoinOkiScreen>& builder) {
        // Operation names count from 1 and spots from 0: OnButton1 calls ButtonProc(0), OnButton12
        // calls ButtonProc(11).
        for (int spot = 0; spot < std::ssize(kCoinSpots); ++spot)
            builder.OperationAs(fmt::format("OnButton{}", spot + 1),
                                [spot](R102ShikakeCoinOkiScreen& screen) { screen.ButtonProc(spot); });
    }

private:
    void OnCreate() override {
        m_ShikakeCoinOkiObj = RoomObject("ShikakeCoinOki");
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
    }

    void CheckKaijo() {
        // Wanted spots count from 1, so 2, 5, 7, 11 and 12 test coinPos[1], [4], [6], [10] and
        // [11]. Any coin will do on any of them.
        if (std::ranges::any_of(kWantedSpots, [](int spot) { return Room102Controller::coinPos[spot - 1] == 0; }))
            return;
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        // Saved before the delayed move to screen 566, so a player who leaves early still finds
        // the lift up. kTableLiftUp also makes ButtonProc ignore further taps.
        SaveEvent(kCoinsLaid, kTableLiftUp);
        UnDispMoveButton();
        GoToScreenAfter(*this, 566, 1);
    }

    NodeRef m_ShikakeCoinOkiObj, m_GrpButtonObj;
};
DOORS_COMPONENT(R102ShikakeCoinOkiScreen, OPERATIONS(MoveEnd), Self::AddButtons(builder));

}  // namespace doors
