// The cash register: a ten-key pad with a display for the price, and the slot for the customers' coins.
#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "rooms/r112/done.h"
#include "rooms/r112/names.h"
#include "units/pieces/guide_dots.h"
#include "units/pieces/screen_puzzle.h"

namespace doors::r112 {

namespace {

// Where each key stands pressed, by digit, and the OK key last.
constexpr std::array<Vec3, 11> kOshitaPos{{{-9.690558f, 3.2289f, -3.6613f},
                                           {-9.4205f, 3.5166f, -4.0209f},
                                           {-9.690481f, 3.5166f, -4.0209f},
                                           {-9.960461f, 3.5166f, -4.0209f},
                                           {-9.4205f, 3.4575f, -3.8846f},
                                           {-9.690481f, 3.4575f, -3.8846f},
                                           {-9.960461f, 3.4575f, -3.8846f},
                                           {-9.4205f, 3.3597f, -3.7595f},
                                           {-9.690481f, 3.3597f, -3.7595f},
                                           {-9.960461f, 3.3597f, -3.7595f},
                                           {-9.960539f, 3.2289f, -3.6613f}}};
// Digits 0 to 9 take the indices before it.
constexpr int kOK = 10;
constexpr float kPressTime = 0.05f;
constexpr size_t kDisplayWidth = 4;
// Compared with the display as text, so every character has to match.
constexpr std::string_view kPrice = "3995";

// Pairs each coin with the event that records its insertion. The coins may go in in any order,
// since the guide shows how many are in and not which.
constexpr std::array<std::pair<int, int>, 4> kCoins{
    {{kCoin1, kCoin1Inserted}, {kCoin2, kCoin2Inserted}, {kCoin3, kCoin3Inserted}, {kCoin4, kCoin4Inserted}}};
constexpr Vec3 kCoinDropFrom{-9.050809f, 3.3889f, -3.75567f};
constexpr float kCoinDropY = 3.15f, kCoinDropTime = 0.8f;
constexpr float kDotOnScale = 1, kDotOffScale = 0.6f;

// Counts from saved events, so the number is right after the screen is left and opened again.
int CoinsInserted() {
    return static_cast<int>(std::ranges::count_if(kCoins, [](auto coin) { return Once(coin.second); }));
}

}  // namespace

// The register's keys: the pad as the room shows it, or as its own screen shows it, key by key.
class R112ShikakeRegi : public Component {
public:
    NodeRef m_RegiButtonGrpObj, m_RegiButtonObj, m_OKButtonObj;
    std::vector<NodeRef> m_ButtonObj;

    void InitProc() { DispRegiButtonGrp(); }
    // This and DispRegiButton each show one form of the pad and hide the other, so the two do not
    // overlap. The screen switches to the single keys on arrival and back to the group when it is
    // destroyed.
    void DispRegiButtonGrp() {
        m_RegiButtonGrpObj->Show();
        m_RegiButtonObj->Hide();
    }
    void DispRegiButton() {
        m_RegiButtonGrpObj->Hide();
        m_RegiButtonObj->Show();
    }
    // Wraps the screen's completion in one owned by the register, so the digit is reported only if
    // both still exist once the key is back up. A digit without a key throws at the lookup.
    void TapButton(Done<int> done, int digit) {
        PlaySound("PlayButtonTapSound");
        Run(CoButtonDown(m_ButtonObj.at(digit), kOshitaPos.at(digit), Done<>(this, [done, digit] { done(digit); })));
    }
    void TapOKButton(Done<> done) { Run(CoButtonDown(m_OKButtonObj, kOshitaPos[kOK], std::move(done))); }

private:
    // The rest position is read on entry, so one key must not run this twice at once: the second
    // run would take the pressed position for the rest and leave the key down. The screen's
    // m_OnButton prevents that by refusing taps until done is called. Being static, the routine
    // works on its own copies of the key and the completion.
    static Routine CoButtonDown(NodeRef key, Vec3 pressed, Done<> done) {
        Vec3 rest = key->Position();
        key->SetPosition(pressed);
        co_await Seconds(kPressTime);
        key->SetPosition(rest);
        done();
    }
};
DOORS_COMPONENT(R112ShikakeRegi, FIELDS(m_RegiButtonGrpObj, m_RegiButtonObj, m_OKButtonObj, m_ButtonObj),
                OPERATIONS(InitProc, DispRegiButtonGrp, DispRegiButton));

// The register's screen: the price is typed on its keys and shown on its display.
class R112ShikakeRegiScreen : public ScreenPuzzle {
public:
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
        m_ShikakeRegi->DispRegiButton();
        SetDisplay("0");
    }
    // The flag is set before the key moves and cleared in the callback, so taps during the press
    // are dropped and not queued.
    void ButtonProc(int digit) {
        if (m_OnButton) return;
        m_OnButton = true;
        m_ShikakeRegi->TapButton(Done<int>(this, [this](int pressed) { TapButtonCallBack(pressed); }), digit);
    }
    void OnOKButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        m_ShikakeRegi->TapOKButton(Done<>(this, [this] { TapOKButtonCallback(); }));
    }

    // The display, one digit an element.
    std::vector<int> Entry() const override {
        // A display of "3995" gives 3, 9, 9, 5, and a fresh one gives a single 0. The subtraction
        // holds because nothing but digits is put on the display.
        std::vector<int> digits;
        for (char c : m_SujiText->text) digits.push_back(c - '0');
        return digits;
    }

private:
    void OnCreate() override {
        m_SujiText = Find("GrpButtonObj/Display/Text")->Get<Text>();
        m_ShikakeRegi = RoomObject(kRegiPath)->Get<R112ShikakeRegi>();
        m_GrpButtonObj = Find("GrpButtonObj");
        // The buttons stay hidden until MoveEnd shows them.
        m_GrpButtonObj->Hide();
    }
    void OnDestroy() override {
        // The screen may go because the whole room is being unloaded, so both lookups allow for a
        // missing node.
        if (NodeRef room = TryFindTagged(tag::kRoomController))
            if (NodeRef regi = room->TryFind(kRegiPath)) regi->SendOptional("DispRegiButtonGrp");
    }
    void SetDisplay(std::string text) { m_SujiText->text = std::move(text); }
    void TapButtonCallBack(int digit) {
        // The first digit replaces the starting 0 and later ones are appended: 3, 9, 9, 5 shows
        // "3", "39", "399", "3995", and a fifth digit is ignored. m_Onfirst tells the starting 0
        // from a typed one, so 0 and then 3 shows "03". There is no key to delete; a refused OK
        // clears the display.
        if (m_SujiText->text.size() < kDisplayWidth) {
            char typed = static_cast<char>('0' + digit);
            SetDisplay(m_Onfirst ? std::string(1, typed) : m_SujiText->text + typed);
            m_Onfirst = false;
        }
        m_OnButton = false;
    }
    void TapOKButtonCallback() {
        // The right price alone is not enough. The receipt must have been taken and both the chart
        // and the plates seen, or the entry is refused like a wrong one.
        if (!AreAllEventsSet({kReceiptTaken, kPriceChartSeen, kPlatesSeen}) || m_SujiText->text != kPrice)
            return TapOKButtonToLock();
        // m_OnButton stays set from here on, so no key works in the second before the screen
        // changes.
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        SaveEvent(kPriceEntered);
        DeleteItem(kReceipt);
        UnDispMoveButton();
        GoToScreenAfter(*this, kRegisterOpenScreen, 1);
    }
    void TapOKButtonToLock() {
        PlaySound("PlayLockKeySound");
        SetDisplay("0");
        m_OnButton = false;
        // Without this the next digit would be appended to the 0 just shown.
        m_Onfirst = true;
    }

    Ref<Text> m_SujiText;
    Ref<R112ShikakeRegi> m_ShikakeRegi;
    NodeRef m_GrpButtonObj;
    bool m_OnButton = false, m_Onfirst = true;
};
// Registers OnButton0 to OnButton9, each holding its own digit by value.
DOORS_COMPONENT(R112ShikakeRegiScreen, BASE(ScreenPuzzle), OPERATIONS(MoveEnd, OnOKButton);
                for (int digit = 0; digit <= 9; ++digit)
                    builder.OperationAs(fmt::format("OnButton{}", digit),
                                        [digit](Self& self) { self.ButtonProc(digit); }));

// The coin slot: each coin that the customers paid drops in, and the fourth opens the register's drawer.
class R112ShikakeRegiCoinScreen : public Component {
public:
    Template m_AnimeCoinPrefab;
    Color m_GuideColorOn = kWhite, m_GuideColorOff = kClear;
    // What shakes when the slot is tapped without a coin.
    std::string m_RattlePass;

    // The first coin of kCoins that is selected goes in. That path returns with m_OnButton still
    // set, and CheckKaijo clears it after the coin has landed, so one coin falls at a time.
    void OnCoinButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        for (auto [item, event] : kCoins)
            if (IsItemSelected(item)) return InsertCoinProc(event, item);
        RattleIfAny(m_RattlePass);
        m_OnButton = false;
    }
    void InsertCoinProc(int event, int item) {
        // Saved before the coin falls, so leaving in the middle of the drop does not lose it. The
        // guide follows only on landing.
        SaveEvent(event);
        DeleteItem(item);
        SendToRoom("PlayInsertCoinSound");
        if (m_AnimeCoinObj) m_AnimeCoinObj->Destroy();
        m_AnimeCoinObj = InstantiateAtOrigin(m_AnimeCoinPrefab, FindTagged(tag::kRoomController));
        m_AnimeCoinObj->SetPosition(kCoinDropFrom);
        Animate(m_AnimeCoinObj).MoveTo(Axis::y, kCoinDropY, kCoinDropTime).Then(this, [this] {
            m_AnimeCoinObj->Destroy();
            m_AnimeCoinObj = {};
            // Stays equal to the number of saved insertions, because OnCreate starts it from them
            // and a second coin cannot start before this one lands.
            ++m_InsertCoinCount;
            SetColorCheckImage();
            CheckKaijo();
        });
    }
    // Judges by the saved events and not by the counter. With a coin missing it frees the slot for
    // the next; with all four in, the slot stays blocked until the screen changes.
    void CheckKaijo() {
        if (!AreAllEventsSet({kCoin1Inserted, kCoin2Inserted, kCoin3Inserted, kCoin4Inserted})) {
            m_OnButton = false;
            return;
        }
        UnlockLockImage();
        SaveEvent(kCoinsAllInserted);
        UnDispMoveButton();
        GoToScreenAfter(*this, kCoinsInScreen, 1);
    }
    // With two coins in, checkImage1 and checkImage2 stand at full size and the other two at 0.6.
    // The nodes are numbered from 1, the loop from 0.
    void SetColorCheckImage() {
        m_Dots.Show(static_cast<size_t>(m_InsertCoinCount));
        for (int i = 0; i < static_cast<int>(kCoins.size()); ++i)
            Find(fmt::format("GuideObj/checkImage{}", i + 1))
                ->SetScale(i < m_InsertCoinCount ? kDotOnScale : kDotOffScale);
    }

private:
    void OnCreate() override {
        DispLockImage(true);
        // The dots must be found and the count taken before SetColorCheckImage uses them.
        m_Dots.Find(GetNode(), kCoins.size(), m_GuideColorOn, m_GuideColorOff);
        m_InsertCoinCount = CoinsInserted();
        SetColorCheckImage();
        // A player who left while the last coin fell has every coin in, and the drawer still to open.
        if (m_InsertCoinCount == static_cast<int>(kCoins.size()) && Until(kCoinsAllInserted)) {
            // No coin is falling here to block the slot, so the flag is set by hand before the
            // drawer is opened.
            m_OnButton = true;
            CheckKaijo();
        }
    }
    // The falling coin goes with the screen.
    void OnDestroy() override {
        // The reference is cleared on landing, so this finds a coin only while it falls. Its
        // landing callback belongs to this screen and cannot be relied on to remove it.
        if (m_AnimeCoinObj) m_AnimeCoinObj->Destroy();
    }

    NodeRef m_AnimeCoinObj;
    GuideDots m_Dots;
    int m_InsertCoinCount = 0;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R112ShikakeRegiCoinScreen, FIELDS(m_AnimeCoinPrefab, m_GuideColorOn, m_GuideColorOff, m_RattlePass),
                OPERATIONS(OnCoinButton, CheckKaijo, SetColorCheckImage));

}  // namespace doors::r112
