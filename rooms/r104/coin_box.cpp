// The 1000-ryo box, whose lock is the number of coins in each of three piles.
#include <numeric>

#include "rooms/r104/controller.h"
#include "rooms/r104/names.h"
#include "units/kind.h"

namespace doors {

using namespace r104;

class R104ShikakeKoban : public Component {
public:
    using Piles = std::vector<int>;

    Hinge m_SenryoBakoFutaObj;
    // The bottom coin first.
    std::vector<NodeRef> m_Koban1Obj, m_Koban2Obj, m_Koban3Obj;

    void OpenSenryoBakoFuta() {
        SaveEvent(kCoinBoxOpen);
        PlaySound("PlayOpenHirakidoSound2");
        m_SenryoBakoFutaObj.TurnOpen(kOpenTime);
    }

    void TapButtonProc(int pile) {
        if (Room104Controller::kobanCount > 0 && IsItemSelected(kCoinStack))
            Put(pile);
        else
            TakeBack(pile);
    }
    bool TapOKButton() const { return Once(kTeaPoured) && m_SenryobakoKobanCount == kAnswer; }
    const Piles& Counts() const { return m_SenryobakoKobanCount; }

    void DispKobanFromLoadData() { Show(Between(kCoinBoxOpen, kPilesSolved) ? m_SenryobakoKobanCount : kEmpty); }
    void DispKobanSeikaiForAnswer() { Show(kAnswer); }

    // Sent as the room starts, after a new game may have deleted the piles: shows them, and gives the stack back the
    // coins that were found but that a damaged key has lost, or the box could never open.
    void RecoverLostCoins() {
        Load();
        DispKobanFromLoadData();
        if (Once(kPilesSolved)) return;
        int loose = -std::reduce(m_SenryobakoKobanCount.begin(), m_SenryobakoKobanCount.end());
        for (const CoinFind& find : kCoinFinds) loose += Once(find.eventNo) ? find.worth : 0;
        if (loose > Room104Controller::kobanCount) {
            Room104Controller::kobanCount = loose;
            Room104Controller::SaveKobanCount();
        }
        if (loose > 0 && !IsItemHeld(kCoinStack)) GetAgainItem(kCoinStack);
    }

private:
    static inline const Piles kEmpty{0, 0, 0}, kAnswer{4, 3, 1};

    void OnCreate() override { m_SenryoBakoFutaObj.SetOpen(Once(kCoinBoxOpen)); }

    void Load() {
        Piles piles = kSenryobakoKobanKey.LoadAllDigits(kEmpty);
        m_SenryobakoKobanCount = std::reduce(piles.begin(), piles.end()) <= kCoinTotal ? piles : kEmpty;
        LogIfDamaged(kSenryobakoKobanKey, m_SenryobakoKobanCount);
    }

    void SaveSenryobakoKobanCount() const { kSenryobakoKobanKey.SaveDigits(m_SenryobakoKobanCount); }

    // An empty pile tapped without the stack, or a full one, says so.
    static void Refuse() { PlaySound("PlayLockKeySound"); }

    void Put(int pile) {
        if (m_SenryobakoKobanCount[pile] == kCoinTotal) return Refuse();
        MoveCoins(pile, 1);
        PlaySound("PlaySetItemSound");
        if (Room104Controller::kobanCount == 0)
            DeleteItem(kCoinStack);
        else
            SendToAll(tag::kItemCell, "UpdateKobanCount");
    }

    void TakeBack(int pile) {
        if (m_SenryobakoKobanCount[pile] == 0) return Refuse();
        MoveCoins(pile, -m_SenryobakoKobanCount[pile]);
        GetAgainItem(kCoinStack);
    }

    // From the stack to the pile.
    void MoveCoins(int pile, int count) {
        m_SenryobakoKobanCount[pile] += count;
        SaveSenryobakoKobanCount();
        Room104Controller::kobanCount -= count;
        Room104Controller::SaveKobanCount();
        Show(m_SenryobakoKobanCount);
    }

    void Show(const Piles& piles) {
        ShowFirst(m_Koban1Obj, piles[0]);
        ShowFirst(m_Koban2Obj, piles[1]);
        ShowFirst(m_Koban3Obj, piles[2]);
    }

    Piles m_SenryobakoKobanCount = kEmpty;
};
DOORS_COMPONENT(R104ShikakeKoban, FIELDS(m_SenryoBakoFutaObj, m_Koban1Obj, m_Koban2Obj, m_Koban3Obj),
                OPERATIONS(RecoverLostCoins, OpenSenryoBakoFuta, DispKobanFromLoadData, DispKobanSeikaiForAnswer));

// The buttons over the piles, and OK.
class R104ShikakeKobanScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override { return m_R104ShikakeKoban->Counts(); }

private:
    void SetUp() override { m_R104ShikakeKoban = RoomObject(kKobanPath)->Get<R104ShikakeKoban>(); }
    void PlayTapSound() override {}
    void OnPress(int pile) override { m_R104ShikakeKoban->TapButtonProc(pile); }
    bool CheckAngo() const override { return m_R104ShikakeKoban->TapOKButton(); }

    Ref<R104ShikakeKoban> m_R104ShikakeKoban;
};
DOORS_UNIT(R104ShikakeKobanScreen, UnitShikake, kind.Buttons(3));

}  // namespace doors
