// The scales and their three coins, the stairs whose boards come down, the shelf's cup buttons, the clock book's
// stand, and the clear screen.
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r109/names.h"
#include "ui/clear/clear_canvas.h"

namespace doors {

using namespace r109;

namespace {

// The scales and the stairs set their resting pose from saved events in Start, so a rebuilt room
// shows what was already done, and their operations then play only the change from one state to
// the next. A tap on the pan saves the coin's event and removes the item before the scales get
// their message, because the scales work out their step by counting saved events. The cup part
// keeps the pressed colours on its separate buttons and copies them to the plain cups; a hint
// borrows those buttons between a backup and a restore. The book stand starts with the book in
// place.
constexpr std::array kCoinEvents{kCoin1Down, kCoin2Down, kCoin3Down};
// By the number of coins down: the beam's angle about z; each pan hangs level at the opposite angle.
constexpr std::array<float, 4> kBeamAngles{-18, -12, -6, 0};
// kCoinTilt has to equal the step between neighbours in kBeamAngles, or the animated pose and the
// one set by Start drift apart: the first coin turns the beam from -18 by 6 to -12, which is
// kBeamAngles[1].
constexpr float kCoinTilt = 6, kTiltTime = 0.8f;

int GetCoinCount() {
    return static_cast<int>(std::ranges::count_if(kCoinEvents, [](int eventNo) { return Once(eventNo); }));
}

}  // namespace

class R109ShikakeTenbin : public Component {
public:
    NodeRef m_TenbinUdeObj, m_TenbinSaraLObj, m_TenbinSaraRObj;
    std::vector<NodeRef> m_CoinObj = std::vector<NodeRef>(3);

    // The new coin's event is saved already.
    void OkuCoin() {
        // The count includes the coin being laid, so it must be at least 1 here: the first coin
        // gives 1 and shows m_CoinObj[0].
        int count = GetCoinCount();
        // The third coin ends the puzzle. The 1.5 seconds before the screen changes outlast the
        // 0.8 second tilt started below.
        if (count == 3 && Until(kScalesDown)) {
            SaveEvent(kScalesDown);
            StartCinema();
            GoToScreenAfter(*this, kScalesScreen, 1.5f);
        }
        PlayOwnSound(Get<AudioSource>());
        m_CoinObj[count - 1]->Show();
        Animate(m_TenbinUdeObj).TurnBy({0, 0, kCoinTilt}, kTiltTime);
        // The pans turn against the beam by the same amount over the same time, which keeps them
        // level throughout the swing.
        Animate(m_TenbinSaraLObj).TurnBy({0, 0, -kCoinTilt}, kTiltTime);
        Animate(m_TenbinSaraRObj).TurnBy({0, 0, -kCoinTilt}, kTiltTime);
    }

private:
    void Start() override {
        int count = GetCoinCount();
        m_TenbinUdeObj->SetEuler({0, 0, kBeamAngles[count]});
        m_TenbinSaraLObj->SetEuler({0, 0, -kBeamAngles[count]});
        m_TenbinSaraRObj->SetEuler({0, 0, -kBeamAngles[count]});
        // Coins fill the pan by number, not by identity: with only kCoin3Down saved, the first
        // coin object is the one shown.
        for (int k = 0; k < 3; ++k) m_CoinObj[k]->SetActive(k < count);
    }
};
DOORS_COMPONENT(R109ShikakeTenbin, FIELDS(m_TenbinUdeObj, m_TenbinSaraLObj, m_TenbinSaraRObj, m_CoinObj),
                OPERATIONS(OkuCoin));

// The pan's hotspot: whichever coin is selected goes down.
class R109ShikakeTenbinScreen : public Component {
public:
    void OnSaraButton() {
        // Same order as kCoinEvents, since one index picks both the item and its event.
        constexpr std::array kCoins{kCoin1, kCoin2, kCoin3};
        for (size_t k = 0; k < kCoins.size(); ++k) {
            if (!IsItemSelected(kCoins[k])) continue;
            SaveEvent(kCoinEvents[k]);
            DeleteItem(kCoins[k]);
            RoomObject(kTenbinPath)->Send("OkuCoin");
            return;
        }
        // Without a coin the pan only sways, as an empty pan does.
        PlaySound("PlayLockKeySound");
    }
};
DOORS_COMPONENT(R109ShikakeTenbinScreen, OPERATIONS(OnSaraButton));

// Once the crystal ball is in its place, ten boards come down one below the other into a staircase.
class R109ShikakeKaidan : public Component {
public:
    // The cover shows before the descent, the loose board group only during it, and the finished
    // staircase afterwards.
    NodeRef m_SetItemSuishoObj, m_KaidanFutaObj, m_KaidanOritaObj, m_KaidanFumiitaGrpObj;
    std::vector<NodeRef> m_KaidanFumiitaObj = std::vector<NodeRef>(10);

    void DispSetItemSuisho() { m_SetItemSuishoObj->Show(); }
    void OriruFumiita() {
        m_KaidanFumiitaGrpObj->Show();
        m_KaidanFutaObj->Hide();
        for (size_t k = 0; k < m_KaidanFumiitaObj.size(); ++k) {
            // All boards start together from one height and take half a second longer each, so the
            // first lands after 0.5 seconds and the tenth after 5. The last to land therefore
            // carries the follow-up.
            Tween down =
                Animate(m_KaidanFumiitaObj[k]).MoveTo(Axis::y, kBoardDownY[k], 0.5f * static_cast<float>(k + 1));
            if (k + 1 == m_KaidanFumiitaObj.size()) down.Then(this, [this] { Run(CoMoveScreen()); });
        }
    }

private:
    static constexpr float kBoardUpY = 7.449f;
    static constexpr std::array<float, 10> kBoardDownY{6.7614f,   6.081311f, 5.406868f, 4.735064f, 4.061941f,
                                                       3.372978f, 2.707774f, 2.03465f,  1.345688f, 0.6725645f};

    void Start() override {
        bool down = Once(kStairsDown);
        m_SetItemSuishoObj->SetActive(down);
        m_KaidanFutaObj->SetActive(!down);
        m_KaidanOritaObj->SetActive(down);
        for (NodeRef board : m_KaidanFumiitaObj) board->SetPosition(Axis::y, kBoardUpY);
        m_KaidanFumiitaGrpObj->Hide();
    }
    Routine CoMoveScreen() {
        co_await Seconds(1);
        // The finished staircase replaces the loose boards in one go, matching what Start shows
        // once kStairsDown is saved.
        m_KaidanOritaObj->Show();
        m_KaidanFumiitaGrpObj->Hide();
        GoToScreen(kStairsScreen);
    }
};
DOORS_COMPONENT(R109ShikakeKaidan,
                FIELDS(m_SetItemSuishoObj, m_KaidanFutaObj, m_KaidanOritaObj, m_KaidanFumiitaGrpObj,
                       m_KaidanFumiitaObj),
                OPERATIONS(DispSetItemSuisho, OriruFumiita));

// The shelf's ten cup buttons: the plain group, or the group of separate buttons; hints pose the answer on them.
class R109ShikakeTanaCupButton : public Component {
public:
    NodeRef m_ButtonGrpObj, m_ButtonGrpKoObj;
    Color m_CupOnColor = kWhite;

    void DispButtonGrp() {
        m_ButtonGrpObj->Show();
        m_ButtonGrpKoObj->Hide();
        ShowPressedOnPlain();
    }
    void DispButtonGrpKo() {
        m_ButtonGrpObj->Hide();
        m_ButtonGrpKoObj->Show();
    }
    void BackUpButtonStatusForHint() {
        // Both flags and the colours have to be read before the two calls at the end, which switch
        // the groups and whiten the buttons.
        m_ButtonGrpActiveSelfBK = m_ButtonGrpObj->IsActiveSelf();
        m_ButtonGrpKoActiveSelfBK = m_ButtonGrpKoObj->IsActiveSelf();
        if (m_ButtonGrpKoActiveSelfBK)
            for (size_t k = 0; k < m_ButtonRenderer.size(); ++k) m_ButtonColorBK[k] = m_ButtonRenderer[k]->color;
        DispButtonGrpKo();
        SetOffColorForHint();
    }
    void SetOffColorForHint() {
        for (Ref<MeshRenderer> button : m_ButtonRenderer) button->color = kWhite;
    }
    void SetSeikaiColorForHint() {
        // Buttons are numbered from 1 but stored from 0, so button 9 is entry 8.
        for (int k : {2, 4, 6, 9}) m_ButtonRenderer[k - 1]->color = Color::Bytes(114, 150, 231);
    }
    void RestoreButtonStatusForHint() {
        m_ButtonGrpObj->SetActive(m_ButtonGrpActiveSelfBK);
        m_ButtonGrpKoObj->SetActive(m_ButtonGrpKoActiveSelfBK);
        if (m_ButtonGrpKoActiveSelfBK)
            for (size_t k = 0; k < m_ButtonRenderer.size(); ++k) m_ButtonRenderer[k]->color = m_ButtonColorBK[k];
    }

private:
    void Start() override {
        m_ButtonRenderer.clear();
        m_PlainRenderer.clear();
        for (int k = 1; k <= 10; ++k) {
            m_ButtonRenderer.push_back(
                m_ButtonGrpKoObj->Find(fmt::format("r109_cup_button{}", k))->Get<MeshRenderer>());
            // A plain cup may be absent; it is then left out, the two lists differ in length, and
            // ShowPressedOnPlain leaves the plain cups as they are.
            if (NodeRef plain = m_ButtonGrpObj->Find(fmt::format("r109_cup{}", k)))
                m_PlainRenderer.push_back(plain->Get<MeshRenderer>());
        }
        // Comes after the lists are filled, because it copies colours from one to the other.
        DispButtonGrp();
    }
    // The shelf seen from the room shows the cups as they were pressed, and once solved, as the answer has them.
    void ShowPressedOnPlain() {
        if (m_PlainRenderer.size() != m_ButtonRenderer.size()) return;
        bool solved = Once(kCupsSolved);
        for (size_t k = 0; k < m_PlainRenderer.size(); ++k) {
            // Entry 3 is cup 4, part of the answer, so once solved it takes m_CupOnColor, while
            // entry 4, cup 5, turns white.
            bool answer = std::ranges::count(std::array{2, 4, 6, 9}, static_cast<int>(k) + 1) > 0;
            m_PlainRenderer[k]->color = solved ? (answer ? m_CupOnColor : kWhite) : m_ButtonRenderer[k]->color;
        }
    }

    std::vector<Ref<MeshRenderer>> m_ButtonRenderer, m_PlainRenderer;
    bool m_ButtonGrpActiveSelfBK = false, m_ButtonGrpKoActiveSelfBK = false;
    // One colour for each of the ten buttons that Start collects.
    std::array<Color, 10> m_ButtonColorBK{};
};
DOORS_COMPONENT(R109ShikakeTanaCupButton, FIELDS(m_ButtonGrpObj, m_ButtonGrpKoObj, m_CupOnColor),
                OPERATIONS(DispButtonGrp, DispButtonGrpKo, BackUpButtonStatusForHint, SetOffColorForHint,
                           SetSeikaiColorForHint, RestoreButtonStatusForHint));

// The clock book's stand: one button takes the book, the other puts it back.
class R109ShikakeBookStand : public Component {
public:
    void OnBookStandButton() {
        m_BookStandButtonObj->Hide();
        m_BookButtonObj->Show();
        // The book can be taken and put back repeatedly, but the event is saved only the first
        // time. It records that the book was once taken, not where it is now.
        if (Until(kBookTaken)) SaveEvent(kBookTaken);
        SendToRoom("TakeTokeiBook");
    }
    void OnBookButton() {
        m_BookStandButtonObj->Show();
        m_BookButtonObj->Hide();
        SendToRoom("ModosuTokeiBook");
    }

private:
    void Start() override {
        m_BookStandButtonObj = Find("BookStandButton");
        m_BookButtonObj = Find("BookButton");
        m_BookStandButtonObj->Show();
        m_BookButtonObj->Hide();
    }

    NodeRef m_BookStandButtonObj, m_BookButtonObj;
};
DOORS_COMPONENT(R109ShikakeBookStand, OPERATIONS(OnBookStandButton, OnBookButton));

// Sizes and places the clear image by screen shape: x stays at -250, while y is -5, 8 or 21 and
// the size drops from 2000 to 1800 on other shapes.
class R109ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        m_ClearImageObj->size = Vec2(ByShape<float>({.on919 = 2000, .on12 = 2000, .other = 1800}));
        m_ClearImageObj->SetPosition(
            ByShape<Vec3>({.on919 = Vec3(-250, -5, 0), .on12 = Vec3(-250, 8, 0), .other = Vec3(-250, 21, 0)}));
    }
};
DOORS_COMPONENT(R109ClearCanvas, BASE(ClearCanvas));

}  // namespace doors
