// The photo frame on the shelf, held up, turned over, unscrewed and opened for the second memo; and the rabbit
// compact, whose six jewels free its key cover and whose two lids hide a coin.
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r109/frame.h"
#include "rooms/r109/names.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r109;

namespace {

// Entry j is the picture that jewel j must show. The jewels start at picture 0 and each tap adds
// one, so the entries are also tap counts: jewel 0 needs 1 tap, jewel 2 needs 6, and all six
// together 21.
constexpr std::array<int, 6> kJewelAnswer{1, 5, 6, 4, 3, 2};
constexpr int kJewelColours = 7;
constexpr float kCompactLid = 110;
// Poses for the hints, in the same 110 degree step that play turns by. The outer lid opens towards
// minus and the inner towards plus; a change to kCompactLid has to be made here too.
const Vec3 kLidShut{0, 60, 0}, kLidOpen{-110, 60, 0}, kInnerOpen{110, 60, 0};

}  // namespace

DOORS_COMPONENT(R109ShikakePhotoFrame, FIELDS(m_PhotoFrameObj, m_PhotoFrameFutaObj, m_NejiObj),
                OPERATIONS(ToruNeji1, ToruNeji2, ToruNeji3, ToruNeji4, ModosuPhotoFrame, OkuTanaPhotoFrameForHint,
                           TakePhotoFrameForHint, TurnPhotoFrameForHint, MovePhotoFrameFutaForHint,
                           ModosuPhotoFrameForHint));

// Turns taps into steps of the frame and chooses which buttons are on show for the next one. The
// frame keeps its own status; this screen learns of it through the callback.
class R109ShikakePhotoFrameScreen : public Component {
public:
    NodeRef m_PhotoFrameZoomButtonObj, m_PhotoFrameButtonObj, m_NejiButtonObj, m_ScreenButton620Obj;

    void OnZoomPhotoButton() {
        // Once the memo is taken the frame can no longer be lifted from the shelf, though a frame
        // already in hand still answers its own button.
        if (Once(kMemo2Taken) || m_OnButton) return;
        m_OnButton = true;
        m_ScreenButton620Obj->Hide();
        Step();
    }
    void OnPhotoButton() {
        if (m_OnButton) return;
        // Set before Step, because the memo step calls back at once, from inside the call. Set
        // afterwards, the flag would never be cleared.
        m_OnButton = true;
        Step();
    }
    void OnNejiButton1() { NejiProc(kScrew1Out, "ToruNeji1"); }
    void OnNejiButton2() { NejiProc(kScrew2Out, "ToruNeji2"); }
    void OnNejiButton3() { NejiProc(kScrew3Out, "ToruNeji3"); }
    void OnNejiButton4() { NejiProc(kScrew4Out, "ToruNeji4"); }

private:
    void Start() override {
        m_ShikakePhotoFrame = RoomObject(kPhotoFramePath)->Get<R109ShikakePhotoFrame>();
        m_PhotoFrameZoomButtonObj->Show();
        m_ScreenButton620Obj->Show();
        m_PhotoFrameButtonObj->Hide();
        m_NejiButtonObj->Hide();
    }
    // Leaving the screen puts the frame back on the shelf.
    void OnDestroy() override {
        // This matters in the middle of a movement too: the frame then kills its tweens and gives
        // up the navigation lock, which the cut-off callback would otherwise have released. The
        // frame is looked up afresh and skipped if it is gone.
        if (NodeRef frame = RoomObject(kPhotoFramePath)) frame->Send("ModosuPhotoFrame");
    }
    void Step() {
        // The screen goes along as owner of the tween's ending, since the callback uses this
        // screen.
        m_ShikakePhotoFrame->PhotoFrameProc([this](int status) { PhotoFrameProcCallback(status); }, this);
    }
    void PhotoFrameProcCallback(int status) {
        if (status == CONST_TAKE) {
            m_PhotoFrameZoomButtonObj->Hide();
            m_PhotoFrameButtonObj->Show();
        } else if (status == CONST_TURN && Until(kScrewsOut)) {
            m_PhotoFrameButtonObj->Hide();
            m_NejiButtonObj->Show();
        }
        m_OnButton = false;
    }
    void NejiProc(int eventNo, std::string_view message) {
        if (!IsItemSelected(kScrewdriver) || Once(eventNo) || m_OnButton) return;
        // Saved before the test of all four below, so that the last screw counts itself.
        SaveEvent(eventNo);
        RoomObject(kPhotoFramePath)->Send(message);
        if (AreAllEventsSet({kScrew1Out, kScrew2Out, kScrew3Out, kScrew4Out})) {
            SaveEvent(kScrewsOut);
            // Taken away only after the fourth screw, since each one needs the screwdriver
            // selected. The frame's button then returns for the lid.
            DeleteItem(kScrewdriver);
            m_PhotoFrameButtonObj->Show();
            m_NejiButtonObj->Hide();
        }
    }

    Ref<R109ShikakePhotoFrame> m_ShikakePhotoFrame;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R109ShikakePhotoFrameScreen,
                FIELDS(m_PhotoFrameZoomButtonObj, m_PhotoFrameButtonObj, m_NejiButtonObj, m_ScreenButton620Obj),
                OPERATIONS(OnZoomPhotoButton, OnPhotoButton, OnNejiButton1, OnNejiButton2, OnNejiButton3,
                           OnNejiButton4));

// Holds two separate states, the jewels' colours and the position of the lids. The hint poses
// change only what is drawn, so both can be restored from the fields afterwards.
class R109ShikakeUsagiCompact : public Component {
public:
    NodeRef m_KeyCoverObj, m_ConpactFutaObj, m_ConpactUchiFutaObj;
    std::vector<Ref<MeshRenderer>> m_JewelRenderer = std::vector<Ref<MeshRenderer>>(6);
    std::vector<PictureRef> m_JewelTexture = std::vector<PictureRef>(kJewelColours);

    void ChangeJewelColor(int j) {
        // Steps through pictures 0 to 6 and wraps: from 6, (6 + 1) % 7 gives 0.
        m_JewelColor[j] = (m_JewelColor[j] + 1) % kJewelColours;
        ShowColours(m_JewelColor);
    }
    bool CheckKaijo() const { return m_JewelColor == kJewelAnswer; }
    std::vector<int> Colours() const { return {m_JewelColor.begin(), m_JewelColor.end()}; }
    void OpenKeyCover() {
        SendTo(tag::kRoomController, "PlayOpenCompactKeySound");
        // Hidden once it has slid away, which matches what Start shows for a solved compact.
        Animate(m_KeyCoverObj).MoveTo(Axis::y, -0.1158f, 0.8f).Then(this, [this] { m_KeyCoverObj->Hide(); });
    }
    void OpenCompactFuta() {
        // Recorded so that the next tap in KaiheiFuta finds the outer lid open and the inner one
        // shut.
        m_FutaStatus = 1;
        PlaySound("PlayOpenBoxSound");
        Animate(m_ConpactFutaObj).TurnBy({-kCompactLid, 0, 0}, 0.8f);
    }
    // Opens and shuts the lids in turn; the inner lid, while the coin lies there, gives it up instead.
    void KaiheiFuta(Callback done) {
        bool coinTaken = Once(kCoin1Taken);
        // Takes the callback by reference and moves it into the tween. Each path through the
        // switch makes at most one turn, and the coin's path makes none, so the callback is still
        // whole when it is called there.
        auto turn = [this, &done](NodeRef lid, float angle, int status) {
            m_FutaStatus = status;
            PlaySound("PlayOpenBoxSound");
            Animate(lid).TurnBy({angle, 0, 0}, 0.3f).Then(this, [done = std::move(done)] { done(); });
        };
        // 0 is both lids shut, 1 the outer open, 2 both open, 3 the inner shut again. With the
        // coin inside, taps go 0, 1, 2, then take the coin at 2, then 3 and 0. After that they
        // only go between 0 and 1.
        switch (m_FutaStatus) {
            case 0: return turn(m_ConpactFutaObj, -kCompactLid, 1);
            case 1:
                if (coinTaken) return turn(m_ConpactFutaObj, kCompactLid, 0);
                return turn(m_ConpactUchiFutaObj, kCompactLid, 2);
            case 2:
                if (coinTaken) return turn(m_ConpactUchiFutaObj, -kCompactLid, 3);
                SaveEvent(kCoin1Taken);
                GetItem(kCoin1);
                UnDispGetItem(kCoin1);
                // No lid moves here, so the callback runs at once. The status stays 2, and the
                // next tap, finding the coin taken, shuts the inner lid.
                return done();
            default: return turn(m_ConpactFutaObj, kCompactLid, 0);
        }
    }
    void SetSeikaiColorForHint() { ShowColours(kJewelAnswer); }
    void ModosuColorForHint() { ShowColours(m_JewelColor); }
    void CloseFutaForHint() { PoseLids(kLidShut, kLidShut); }
    void OpenFutaForHint() { PoseLids(kLidOpen, kLidShut); }
    void OpenUchiFutaForHint() { PoseLids(kLidOpen, kInnerOpen); }
    // Status 3 looks the same as 1, the outer lid open over a shut inner one, so both fall through
    // to the last line.
    void ModosuFutaForHint() {
        if (m_FutaStatus == 2) return OpenUchiFutaForHint();
        if (m_FutaStatus == 0) return CloseFutaForHint();
        OpenFutaForHint();
    }

private:
    void Start() override {
        bool solved = Once(kJewelsSolved);
        m_KeyCoverObj->SetActive(!solved);
        // A solved compact gets the answer's colours back, so the jewels still match the open
        // cover. The lids' position is not saved, and counts as shut after each start.
        if (solved)
            m_JewelColor = kJewelAnswer;
        else
            m_JewelColor.fill(0);
        ShowColours(m_JewelColor);
        m_FutaStatus = 0;
    }
    void ShowColours(const std::array<int, 6>& colours) {
        // The colours index the pictures directly, so each must stay within 0 to 6.
        for (size_t j = 0; j < colours.size(); ++j) m_JewelRenderer[j]->picture = m_JewelTexture[colours[j]];
    }
    void PoseLids(Vec3 outer, Vec3 inner) {
        m_ConpactFutaObj->SetEuler(outer);
        m_ConpactUchiFutaObj->SetEuler(inner);
    }

    std::array<int, 6> m_JewelColor{};
    int m_FutaStatus = 0;
};
DOORS_COMPONENT(R109ShikakeUsagiCompact,
                FIELDS(m_KeyCoverObj, m_ConpactFutaObj, m_ConpactUchiFutaObj, m_JewelRenderer, m_JewelTexture),
                OPERATIONS(OpenKeyCover, OpenCompactFuta, SetSeikaiColorForHint, ModosuColorForHint, CloseFutaForHint,
                           OpenFutaForHint, OpenUchiFutaForHint, ModosuFutaForHint));

// The six jewels and OK; the lock answers only once the compact has been looked at closely.
class R109ShikakeUsagiCompactScreen : public ScreenPuzzle {
public:
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    void OnOKButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        // Both refusals sound alike, so the right colours entered too early give no sign of being
        // right. The colours stay as they were entered.
        if (!Once(kCompactSeen) || !m_ShikakeUsagiCompact->CheckKaijo()) {
            PlaySound("PlayLockKeySound");
            m_OnButton = false;
            return;
        }
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        // The flag taken above is not given back on success, so further taps are ignored during
        // the second before the screen changes.
        SaveEvent(kJewelsSolved);
        UnDispMoveButton();
        GoToScreenAfter(*this, kKeyCoverScreen, 1);
    }
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    std::vector<int> Entry() const override { return m_ShikakeUsagiCompact->Colours(); }

private:
    void OnCreate() override {
        m_ShikakeUsagiCompact = RoomObject(kUsagiCompactPath)->Get<R109ShikakeUsagiCompact>();
        m_GrpButtonObj = Find("GrpButtonObj");
    }
    void ButtonProc(int j) {
        // The flag is tested but not taken, because a colour changes at once with no tween to wait
        // for; quick taps all count.
        if (m_OnButton) return;
        PlaySound("PlayButtonTapSound");
        m_ShikakeUsagiCompact->ChangeJewelColor(j);
    }

    Ref<R109ShikakeUsagiCompact> m_ShikakeUsagiCompact;
    NodeRef m_GrpButtonObj;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R109ShikakeUsagiCompactScreen, BASE(ScreenPuzzle),
                OPERATIONS(OnButton1, OnButton2, OnButton3, OnButton4, OnButton5, OnButton6, OnOKButton, MoveEnd));

// The lid's hotspot. The lids stay shut until the compact's key has been turned in it.
class R109ShikakeUsagiCompactFuta : public Component {
public:
    // Shut by its key, the lid answers a tap with the lock's sound.
    void OnFutaButton() {
        if (Until(kCompactKeyUsed)) return PlaySound("PlayLockKeySound");
        if (m_OnButton) return;
        // Set before the call, since taking the coin calls back before KaiheiFuta returns. For a
        // lid it holds off taps for the 0.3 second turn, so the status and the pose stay in step.
        m_OnButton = true;
        m_ShikakeUsagiCompact->KaiheiFuta({this, [this] { m_OnButton = false; }});
    }

private:
    void OnCreate() override { m_ShikakeUsagiCompact = RoomObject(kUsagiCompactPath)->Get<R109ShikakeUsagiCompact>(); }

    Ref<R109ShikakeUsagiCompact> m_ShikakeUsagiCompact;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R109ShikakeUsagiCompactFuta, OPERATIONS(OnFutaButton));

}  // namespace doors
