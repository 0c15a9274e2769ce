// What the study's items do in the zoom view: the two mystery boxes open there, the memo unfolds, the book gives up
// its key, and the last key's button sends it away in a puff of smoke.
#include "core/inventory/zoom_board.h"
#include "core/core.h"
#include "core/flow/gameplay_controller.h"
#include "rooms/r107/names.h"
#include "units/pieces/guide_dots.h"

namespace doors {

using namespace r107;

namespace {

constexpr const char* kBox1Lid = "r107_item_nazo_box1_futa";
constexpr const char* kBox2Lid = "r107_item_nazo_box2_futa";
// The heart hangs below the lid, so it swings up with it.
constexpr const char* kHeartOnLid = "r107_item_nazo_box2_futa/r107_set_item_heart_parts";

// Takes the last child of the item holder as the model on show, or gives a null reference when the
// holder is empty.
NodeRef ShownModel() {
    std::vector<NodeRef> models = GameplayController::Instance()->ItemHolder()->Children();
    return models.empty() ? NodeRef() : models.back();
}

}  // namespace

// Five buttons on box 1's lid, pressed in an order and judged by OK. A dot fills for each press, in its colour.
class R107ShikakeNazoBox1 : public Component {
public:
    // The right order of presses, as button numbers from 1 to 5. Its length also sets how many
    // presses an entry holds.
    std::vector<int> m_Kaito = std::vector<int>(6);
    Color m_GuideColorOn = kClear, m_GuideColorOff = kClear;
    NodeRef m_LockImageObj, m_UnLockImageObj;

    void OnOKButton() {
        // During a pulse the pressed button is not in the entry yet, so OK waits.
        if (m_OnButton) return;
        if (m_InputAngoTBL == m_Kaito) {
            // Saved before the lid moves, so that InitItemProc can finish the opening after a
            // quit.
            SaveEvent(kBox1Open);
            Find("GrpButtonObj")->Hide();
            Find("GuideObj")->Hide();
            ShowByEvent({{m_LockImageObj, false}, {m_UnLockImageObj, true}});
            PlaySound("PlayUnlockKeySound");
            // The parent has to be the zoom board, which owns the box's model and opens the lid.
            GetNode().Parent()->Send("UnlockNazoBox1");
        } else {
            PlaySound("PlayLockKeySound");
            ClearAngo();
        }
    }

    const std::vector<int>& Entry() const { return m_InputAngoTBL; }
    void ButtonProc(int button);

private:
    // Runs each time the board shows the lock, so every visit starts with an empty entry. The
    // button parts are looked up again because they belong to the model on show.
    void OnEnable() override {
        m_InputAngoTBL.assign(m_Kaito.size(), 0);
        Find("GrpButtonObj")->Show();
        Find("GuideObj")->Show();
        m_ButtonObj.clear();
        if (NodeRef box = ShownModel())
            for (int i = 1; i <= 5; ++i)
                m_ButtonObj.push_back(box->Find(fmt::format("{}/r107_item_nazo_box1_button{}", kBox1Lid, i)));
        m_Guide.Find(GetNode(), m_Kaito.size(), m_GuideColorOn, m_GuideColorOff);
        ClearAngo();
        ShowByEvent({{m_LockImageObj, true}, {m_UnLockImageObj, false}});
        m_OnButton = false;
    }

    void ClearAngo() {
        std::ranges::fill(m_InputAngoTBL, 0);
        m_Guide.Show(m_InputAngoTBL);
    }

    // The seventh press begins a new entry.
    void SetAngo(int button) {
        // 0 marks a free place, which is why buttons are stored from 1. After 3, 1, 5, 2, 4, 1 no
        // place is free, so pressing the first button leaves 1, 0, 0, 0, 0, 0.
        auto empty = std::ranges::find(m_InputAngoTBL, 0);
        if (empty == m_InputAngoTBL.end()) {
            ClearAngo();
            empty = m_InputAngoTBL.begin();
        }
        *empty = button + 1;
        m_Guide.Show(m_InputAngoTBL);
    }

    std::vector<int> m_InputAngoTBL;
    std::vector<NodeRef> m_ButtonObj;
    GuideDots m_Guide;
    bool m_OnButton = false;
};

void R107ShikakeNazoBox1::ButtonProc(int button) {
    if (m_OnButton || App::onMoveLock) return;
    // Held through the 0.1 second pulse, so further taps are dropped until this one is in the
    // entry.
    m_OnButton = true;
    PlaySound("PlayButtonTapSound");
    NodeRef part = button < static_cast<int>(m_ButtonObj.size()) ? m_ButtonObj[button] : NodeRef();
    // Without a model part there is nothing to pulse, and the press counts at once.
    if (!part) {
        SetAngo(button);
        m_OnButton = false;
        return;
    }
    Animate pulse(part);
    Sequence().Append(pulse.ScaleTo(1.2f, 0.05f)).Append(pulse.ScaleTo(1, 0.05f)).Then(this, [this, button] {
        SetAngo(button);
        m_OnButton = false;
    });
}

// Registers OnButton1 to OnButton5 for button indexes 0 to 4. Each handler copies i, since the
// loop is over by the time it is called.
static void AddBox1Buttons(ClassBuilder<R107ShikakeNazoBox1>& builder) {
    for (int i = 0; i < 5; ++i)
        builder.OperationAs(fmt::format("OnButton{}", i + 1), [i](R107ShikakeNazoBox1& box) { box.ButtonProc(i); });
}
DOORS_COMPONENT(R107ShikakeNazoBox1, FIELDS(m_Kaito, m_GuideColorOn, m_GuideColorOff, m_LockImageObj, m_UnLockImageObj),
                OPERATIONS(OnOKButton), AddBox1Buttons(builder));

// Box 2 opens when the heart part is set into its lid.
class R107ShikakeNazoBox2 : public Component {
public:
    NodeRef m_LockImageObj, m_UnLockImageObj;

    // Called by the lock's own button, or by the board when the box is tapped with the heart
    // selected.
    void OnSetItemButton() {
        if (!IsItemSelected(kHeart)) {
            PlaySound("PlayLockKeySound");
            return;
        }
        SaveEvent(kHeartSet);
        DeleteItem(kHeart);
        ShowByEvent({{m_LockImageObj, false}, {m_UnLockImageObj, true}});
        PlaySound("PlayUnlockKeySound");
        GetNode().Parent()->Send("UnlockNazoBox2");
    }

private:
    void OnEnable() override { ShowByEvent({{m_LockImageObj, true}, {m_UnLockImageObj, false}}); }
};
DOORS_COMPONENT(R107ShikakeNazoBox2, FIELDS(m_LockImageObj, m_UnLockImageObj), OPERATIONS(OnSetItemButton));

// Runs the item on show. A tap on a box brings up its lock; the lock judges the input, saves the
// event and sends UnlockNazoBox1 or UnlockNazoBox2 back here; the lid then opens and the item
// changes to its open form. A further tap takes out what is inside.
class ZoomItemCameraBoardR107 : public ZoomItemCameraBoard {
public:
    NodeRef m_ShikakeNazoBox1Obj, m_ShikakeNazoBox2Obj;
    Template m_EffSmokeLatKeyPrefab;
    // How a box stands while its lock is worked, and while it opens.
    Pose m_NazoBoxPuzzlePose, m_NazoBoxOpenPose;

    void UnlockNazoBox1() { Unlock(kBox1Lid, {kBox1, kOpenBox1}); }
    void UnlockNazoBox2() {
        // The heart was hidden in InitItemProc and has to be back before the lid turns.
        if (NodeRef heart = m_ItemObj ? m_ItemObj->Find(kHeartOnLid) : NodeRef()) heart->Show();
        Unlock(kBox2Lid, {kBox2, kOpenBox2});
    }

private:
    void InitItemProc() override {
        m_OnTurnBook = false;
        m_ShikakeNazoBox1Obj->Hide();
        m_ShikakeNazoBox2Obj->Hide();
        // A box whose lock was opened, but whose change was cut off by a quit, opens now.
        if (m_ItemNo == kBox1 && Once(kBox1Open)) return ChangeItemProc({kBox1, kOpenBox1});
        if (m_ItemNo == kBox2 && Once(kHeartSet)) return ChangeItemProc({kBox2, kOpenBox2});
        // Reached only while the heart is not set, as the line above returns otherwise.
        if (m_ItemNo == kBox2 && m_ItemObj) m_ItemObj->Find(kHeartOnLid)->Hide();
    }

    void ItemButtonProc() override {
        switch (m_ItemNo) {
            case kBox1: return StartNazoBox(kBox1Open, m_ShikakeNazoBox1Obj);
            case kBox2:
                // The lock is shown before the message is sent, because its OnEnable puts the
                // locked picture up and would otherwise cover the unlocked one.
                StartNazoBox(kHeartSet, m_ShikakeNazoBox2Obj);
                // The heart held as the box is tapped goes straight into its hollow.
                if (Until(kHeartSet) && IsItemSelected(kHeart)) m_ShikakeNazoBox2Obj->Send("OnSetItemButton");
                return;
            case kOpenBox1: return TakeOut(kDonutTaken, {kOpenBox1, kDonut});
            case kOpenBox2:
                TakeOut(kCheeseTaken, {kOpenBox2, kCheese});
                // With the cheese out, the mouse must stop eating; its saved state for
                // kCheeseTaken is idle.
                return RoomObject(kNezumiPath)->Send("TaberuNoYameruDonut");
            case kMemo:
                SaveEvent(kMemoOpened);
                PlaySound("PlayOpenMemoSound");
                return ChangeItemProc({kMemo, kOpenMemo});
            case kBook: return TurnOrOpenBook();
            case kLastKey:
                if (Until(kBigKeyShown)) PushButtonLastKey();
                return;
        }
    }

    void StartNazoBox(int eventNo, NodeRef puzzle) {
        // The event is saved as soon as the lock is solved, so a tap while the box is still
        // opening doesn't bring the lock back.
        if (Once(eventNo) || !m_ItemObj) return;
        m_NazoBoxPuzzlePose.ApplyTo(m_ItemObj);
        m_ItemWakuCanvasObj->Hide();
        puzzle->Show();
    }

    void TakeOut(int eventNo, ChangeItemInfo change) {
        SaveEvent(eventNo);
        PlaySound("PlayGetItemSound");
        ChangeItemProc(change);
    }

    void Unlock(const char* lid, ChangeItemInfo change) {
        // Moves and closing are held off while the box opens; the callback at the end of the lid's
        // turn allows both again.
        App::onMoveLock = true;
        m_CloseButtonObj->Hide();
        Run(CoUnlockNazoBox(lid, change));
    }

    // The unlocked picture stays for one second, the box stands in its opening pose for half a
    // second, and the lid turns for 0.8: about 2.3 seconds before the item changes.
    Routine CoUnlockNazoBox(const char* lid, ChangeItemInfo change) {
        co_await Seconds(1);
        m_ShikakeNazoBox1Obj->Hide();
        m_ShikakeNazoBox2Obj->Hide();
        m_ItemWakuCanvasObj->Show();
        if (!m_ItemObj) co_return;
        m_NazoBoxOpenPose.ApplyTo(m_ItemObj);
        NodeRef lidObj = m_ItemObj->Find(lid);
        co_await Seconds(0.5f);
        PlaySound("PlayOpenBoxSound");
        Animate(lidObj).TurnBy({-60, 0, 0}, 0.8f).Then(this, [this, change] {
            ChangeItemDonotDeleteProc(change);
            UpdateNezumiFukidashi();
            App::onMoveLock = false;
            m_CloseButtonObj->Show();
        });
    }

    // The mouse's balloons follow what the boxes hold, if its screen is on show.
    static void UpdateNezumiFukidashi() {
        if (App::nowScreenNo != kNezumiScreen) return;
        // Sent to every child of the canvas as optional, since a child need not have this
        // operation.
        for (NodeRef screen : FindTagged(tag::kPanelWall)->Find("PanelWallCanvas")->Children())
            screen->SendOptional("ChangeNezumiFukidashi");
    }

    // The first tap turns the book over and the second releases its key; later taps do nothing.
    // InitItemProc resets the turn, so the book must be turned again on each showing.
    void TurnOrOpenBook() {
        if (!m_ItemObj) return;
        if (!m_OnTurnBook) {
            m_OnTurnBook = true;
            Animate(m_ItemObj).TurnByWorld({0, 0, -120}, 0.2f);
        } else if (Until(kBookKeyOpen)) {
            SaveEvent(kBookKeyOpen);
            ChangeItemDonotDeleteProc({kBook, kKeyBook});
            PlaySound("PlaySwitchSound");
            // Looked up after the item change, so this relies on the book's model still being
            // there.
            Animate(m_ItemObj->Find("r107_item_book_key")).TurnBy({0, -90, 0}, 0.5f);
        }
    }

    void PushButtonLastKey() {
        App::onMoveLock = true;
        // Saved first: ItemButtonProc refuses the key once this event is set, so the button works
        // a single time.
        SaveEvent(kBigKeyShown);
        m_CloseButtonObj->Hide();
        DeleteItem(kLastKey);
        Run(CoPushButtonLastKey());
    }

    Routine CoPushButtonLastKey() {
        co_await Seconds(0.1f);
        PlaySound("PlayCardReaderSound");
        if (m_ItemObj) {
            Animate button(m_ItemObj->Find("r107_item_lastkey_button"));
            Tween pushed = Sequence()
                               .Append(button.MoveTo(Axis::z, -0.006f, 0.2f))
                               .Append(button.MoveTo(Axis::z, 0.0160675f, 0.1f));
            // Matches the button's 0.2 seconds in and 0.1 out.
            co_await Seconds(0.3f);
        }
        co_await Seconds(1);
        // Checked again, as the model may have gone during the wait.
        if (m_ItemObj) {
            // The smoke is made beside the key, where the item camera sees it.
            NodeRef smoke = Instantiate(m_EffSmokeLatKeyPrefab, m_ItemObj->Parent());
            smoke->SetPosition(m_ItemObj->Position());
            m_ItemObj->Hide();
        }
        SendTo(tag::kRoomController, "PlayDoronSound");
        m_ItemWakuCanvasObj->Hide();
        co_await Seconds(2);
        App::onMoveLock = false;
        GoToScreen(kKeyGoneScreen);
        SendToUI("DispMenuButtonForZoomBoard");
        SendTo(tag::kItemController, "DeleteZoomItem");
        m_ItemCameraGrpObj->Hide();
        // Comes last, because the steps above still use this board's members.
        GetNode().Destroy();
    }

    static constexpr int kNezumiScreen = 610, kKeyGoneScreen = 510;
    bool m_OnTurnBook = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR107, BASE(ZoomItemCameraBoard),
                FIELDS(m_ShikakeNazoBox1Obj, m_ShikakeNazoBox2Obj, m_EffSmokeLatKeyPrefab, m_NazoBoxPuzzlePose,
                       m_NazoBoxOpenPose),
                OPERATIONS(UnlockNazoBox1, UnlockNazoBox2));

}  // namespace doors
