// The room's inventory, its zoom board and the storybook's own board.
#include "core/core.h"
#include "core/flow/gameplay_controller.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/motion/animator.h"
#include "rooms/r111/sizes.h"

namespace doors::r111 {

Size SizeOf(int itemNo) {
    const Resizable& entry = kResizable[ResizableIndex(itemNo)];
    if (Once(entry.bigEventNo)) return Size::Big;
    if (Once(entry.smallEventNo)) return Size::Small;
    return Size::Normal;
}

namespace {

NodeRef ItemHolder() { return GameplayController::Instance()->ItemHolder(); }

NodeRef MakeUnderHolder(const Template& model, Vec3 at, Vec3 euler, float scale) {
    NodeRef made = Instantiate(model, ItemHolder());
    made->SetPosition(at);
    made->SetEuler(euler);
    made->SetScale(scale);
    return made;
}

void Resize(const NodeRef& model, float factor) {
    if (model) model->SetScale(model->Scale() * factor);
}

}  // namespace

// The bookmark is found small; the storybook opens a board of its own; the turned bookmark keeps its size.
class ItemControllerR111 : public ItemController {
public:
    Template m_BookBoardPrefab;

    void GetItem(int itemNo) override {
        PlayGetItemSound();
        GetItemProc(itemNo);
        if (itemNo == kBookmark) SaveEvent(kBookmarkSmall);
        DispZoomItemBoard({itemNo, Const::ZoomItemType::GET_ITEM});
    }
    void DispZoomItemBoard(ZoomItemInfo info) override {
        CheckDeleteZoomBoard();
        const Template& board = info.itemNo == kStorybook ? m_BookBoardPrefab : m_ZoomItemCameraBoardPrefab;
        InstantiateAtOrigin(board, InterfaceObject("ItemCanvas"))->Send("DispItem", info);
    }
    void DispZoomItem(int itemNo) override {
        ItemController::DispZoomItem(itemNo);
        if (itemNo == kBookmarkTurnedOver && m_ItemObj) Resize(m_ItemObj, ZoomFactor(SizeOf(kBookmarkTurnedOver)));
    }
};
DOORS_COMPONENT(ItemControllerR111, BASE(ItemController), FIELDS(m_BookBoardPrefab));

// The storybook, close up: it opens, its first page turns back and forth, its bookmark can be looked at and put in,
// and the last key, made small, opens the tiny door of the page under the first.
class R111ZoomItemBookBoard : public ZoomItemCameraBoard {
public:
    Template m_KeyPrefab, m_BatuPrefab, m_ShioriPrefab;
    // Where the open book lies, and where it comes for a close look at its bookmark, from its place in the view.
    Vec3 m_OpenMove{0, 0, 0}, m_OpenEuler{0, 0, 0}, m_ZoomMove{0, 0, -1.2f}, m_ZoomEuler{-35, 0, 0};

    static constexpr int kCloseBook = 0, kOpenBook = 1, kOpenPage1 = 2, kClosePage1 = 3;
    int Status() const { return m_BookStatus; }
    bool IsBusy() const override { return m_Busy; }

private:
    void OnCreate() override {
        ZoomItemCameraBoard::OnCreate();
        m_ZoomShioriButtonObj = Find("ZoomShioriButton");
        m_ZoomShioriButtonObj->Hide();
        m_NextPageButtonObj = Find("NextPageButton");
        m_PrevPageButtonObj = Find("PrevPageButton");
        ShowPageButtons();
    }
    // The open book shows which way its page turns: on to the page under the first, or back to the first.
    void ShowPageButtons() {
        bool turning = m_Busy || m_BookStatus == kCloseBook;
        m_NextPageButtonObj->SetActive(!turning && m_BookStatus != kOpenPage1);
        m_PrevPageButtonObj->SetActive(!turning && m_BookStatus == kOpenPage1);
    }
    void InitItemProc() override {
        m_BookStatus = kCloseBook;
        if (!m_ItemObj) return;
        m_RestAt = m_ItemObj->Position();
        m_RestEuler = m_ItemObj->Euler();
        m_ItemObj->Get<Animator>()->Play("closeBookStatus");
        m_Shiori2Obj = m_ItemObj->Find("Page1/r111_siori2");
        m_Shiori2Obj->SetActive(Once(kBookmarkAttached));
    }
    void ItemButtonProc() override {
        if (m_Busy || !m_ItemObj) return;
        m_Busy = true;
        ShowPageButtons();
        if (BookmarkRules()) return;
        if (m_OnZoomShiori) return EndCloseLook();
        if (IsItemSelected(kLastKey) && m_BookStatus == kOpenPage1) return UseKey();
        // Once the key has gone in, the door of the page opens again without it, even if the room was left before
        // it was cleared.
        if ((Once(kRoomClearedEvent) || Once(kLastKeyUsed)) && m_BookStatus == kOpenPage1) return LeaveForPage();
        TurnPage();
    }

public:
    void OnTurnPageButton() {
        if (m_Busy || !m_ItemObj || m_BookStatus == kCloseBook) return;
        if (m_OnZoomShiori) EndCloseLook();
        m_Busy = true;
        ShowPageButtons();
        TurnPage();
    }

private:
    void TurnPage() {
        m_BookStatus = m_BookStatus + 1 == 4 ? kOpenPage1 : m_BookStatus + 1;
        Ref<Animator> animator = m_ItemObj->Get<Animator>();
        PlaySound("PlayBookTurnPageSound");
        if (m_BookStatus == kOpenBook) {
            SaveEvent(kBookOpened);
            animator->SetTrigger("openBook");
            MoveBook(m_RestAt + m_OpenMove, m_RestEuler + m_OpenEuler, [this] { m_ZoomShioriButtonObj->Show(); });
            return;
        }
        if (m_BookStatus == kOpenPage1) {
            animator->SetTrigger("openPage1");
            SaveEvent(kPageTurned, kPageSeen);
            m_ZoomShioriButtonObj->Hide();
        } else {
            animator->SetTrigger("closePage1");
            m_ZoomShioriButtonObj->Show();
        }
        m_Busy = false;
        ShowPageButtons();
    }
    void MoveBook(Vec3 at, Vec3 euler, std::function<void()> then) {
        Sequence()
            .Append(Animate(m_ItemObj).MoveTo(at, 0.3f))
            .Join(Animate(m_ItemObj).TurnTo(euler, 0.3f))
            .Call(this, [this, then = std::move(then)] {
                then();
                m_Busy = false;
                ShowPageButtons();
            });
    }

public:
    void OnZoomShioriButton() {
        if (m_Busy || !m_ItemObj) return;
        m_Busy = true;
        ShowPageButtons();
        if (BookmarkRules()) return;
        m_OnZoomShiori = true;
        MoveBook(m_RestAt + m_ZoomMove, m_RestEuler + m_ZoomEuler, [this] { m_ZoomShioriButtonObj->Hide(); });
    }

private:
    // Where the open book lies: what comes to it is placed from there.
    Vec3 OpenAt() const { return m_RestAt + m_OpenMove; }
    // The drawn door's keyhole, in the space of the holder under which `key` lies.
    Vec3 DoorKeyhole(const NodeRef& key) const {
        NodeRef hole = m_ItemObj->TryFind("DoorKeyhole");
        if (!hole) return OpenAt() + Vec3(-0.12f, 0.05f, -0.25f);
        Vec3 start = key->Position();
        key->SetWorldPosition(hole->WorldPosition());
        Vec3 at = key->Position();
        key->SetPosition(start);
        return at;
    }
    void EndCloseLook() {
        m_OnZoomShiori = false;
        m_ItemObj->SetPosition(m_RestAt + m_OpenMove);
        m_ItemObj->SetEuler(m_RestEuler + m_OpenEuler);
        m_ZoomShioriButtonObj->Show();
        m_Busy = false;
        ShowPageButtons();
    }
    // True when the tap was theirs.
    bool BookmarkRules() {
        bool open = m_BookStatus == kOpenBook || m_BookStatus == kClosePage1;
        if (IsItemSelected(kBookmarkTurnedOver) && SizeOf(kBookmarkTurnedOver) == Size::Normal && open) {
            SaveEvent(kBookmarkAttached);
            DeleteItem(kBookmarkTurnedOver);
            m_Shiori2Obj->Show();
            PlaySound("PlayGetItemSound");
            m_Busy = false;
            ShowPageButtons();
            return true;
        }
        if (m_OnZoomShiori) return false;
        if ((IsItemSelected(kBookmark) || IsItemSelected(kBookmarkTurnedOver)) && open) {
            Size size = SizeOf(kBookmark);
            if (size == Size::Normal) {
                m_Busy = false;
                ShowPageButtons();
            } else {
                Run(CoRefuseBookmark(size == Size::Big));
            }
            return true;
        }
        return false;
    }
    Routine CoRefuseBookmark(bool big) {
        m_CloseButtonObj->Hide();
        Vec3 euler = Once(kBookmarkTurned) ? Vec3(-94, 180, -180) : Vec3(86, 180, 0);
        NodeRef bookmark = MakeUnderHolder(m_ShioriPrefab, OpenAt() + Vec3(0, 0.1f, -0.3f), euler, big ? 2.4f : 0.3f);
        co_await Seconds(1);
        NodeRef cross = MakeUnderHolder(m_BatuPrefab, OpenAt() + Vec3(0, 0.1f, -0.6f), {0, 0, 0}, big ? 1 : 0.5f);
        PlaySound(kRefusalSound);
        co_await Seconds(1.5f);
        EndRefusal({bookmark, cross});
    }
    void UseKey() {
        if (Once(kKeySmall)) {
            Run(CoOpenDoor());
        } else {
            Run(CoRefuseKey(Once(kKeyBig)));
        }
    }
    Routine CoRefuseKey(bool big) {
        m_CloseButtonObj->Hide();
        NodeRef key = MakeUnderHolder(m_KeyPrefab, OpenAt() + Vec3(0.35f, 0.05f, -0.4f), {0, 0, 0}, big ? 2.2f : 1);
        co_await Seconds(big ? 1 : 0.5f);
        if (!big) {
            Animate(key).MoveTo(Axis::x, OpenAt().x + 0.05f, 1);
            co_await Seconds(2);
        }
        NodeRef cross = MakeUnderHolder(m_BatuPrefab, OpenAt() + Vec3(-0.1f, 0.05f, -0.5f), {0, 0, 0}, 0.6f);
        PlaySound(kRefusalSound);
        co_await Seconds(1.5f);
        EndRefusal({key, cross});
    }
    void EndRefusal(std::initializer_list<NodeRef> shown) {
        for (NodeRef node : shown)
            if (node) node->Destroy();
        m_CloseButtonObj->Show();
        m_Busy = false;
        ShowPageButtons();
    }
    Routine CoOpenDoor() {
        SaveEvent(kLastKeyUsed);
        DeleteItem(kLastKey);
        m_CloseButtonObj->Hide();
        NodeRef key = MakeUnderHolder(m_KeyPrefab, OpenAt() + Vec3(0.35f, 0.05f, -0.4f), {0, 0, 0}, 0.35f);
        co_await Seconds(0.5f);
        // It comes before the drawn door's keyhole, tip toward the page, and goes in.
        Vec3 door = DoorKeyhole(key) + Vec3(0, 0, -0.08f);
        Sequence()
            .Append(Animate(key).MoveTo(Axis::x, door.x + 0.25f, 1))
            .Append(Animate(key).MoveTo(door, 1))
            .Join(Animate(key).TurnTo({-70, 0, 0}, 1))
            .Append(Animate(key).MoveTo(Axis::z, door.z + 0.05f, 1));
        co_await Seconds(3.5f);
        PlaySound("PlayUnlockKeySound");
        Animate(key).TurnBy({0, 90, 0}, 0.2f);
        co_await Seconds(1);
        key->Destroy();
        LeaveForPage();
    }
    // To the escape page, without the close button's steps.
    void LeaveForPage() {
        ZoomItemBoardBase::Close();
        SendToUI("DispMenuButtonForZoomBoard");
        SendTo(tag::kItemController, "DeleteZoomItem");
        m_ItemCameraGrpObj->Hide();
        GoToScreen(kEscapeScreen);
        GetNode().Destroy();
    }

    NodeRef m_ZoomShioriButtonObj, m_NextPageButtonObj, m_PrevPageButtonObj, m_Shiori2Obj;
    Vec3 m_RestAt{0}, m_RestEuler{0};
    int m_BookStatus = kCloseBook;
    bool m_OnZoomShiori = false, m_Busy = false;
};
DOORS_COMPONENT(R111ZoomItemBookBoard, BASE(ZoomItemCameraBoard),
                FIELDS(m_KeyPrefab, m_BatuPrefab, m_ShioriPrefab, m_OpenMove, m_OpenEuler, m_ZoomMove, m_ZoomEuler),
                OPERATIONS(OnZoomShioriButton, OnTurnPageButton));

// Every other item: those that the mushrooms resize show at their size beside a gauge of three mushrooms; the found
// bookmark turns over, the big box opens with its key, the opened box gives up the trumpet, and the pot steams.
class ZoomItemCameraBoardR111 : public ZoomItemCameraBoard {
public:
    Template m_KeyPrefab, m_BatuPrefab, m_SteamPrefab;
    NodeRef m_KinokoObj;
    std::vector<NodeRef> m_KinokoImage;
    Color m_KinokoOffColor = Color::Bytes(120, 110, 100), m_KinokoOnColor = Color::Bytes(230, 70, 60);

    // The gauge's lit mushroom, or none while it is hidden.
    std::optional<Size> Gauge() const {
        if (!m_KinokoObj->IsActiveSelf()) return std::nullopt;
        for (size_t i = 0; i < m_KinokoImage.size(); ++i)
            if (m_KinokoImage[i]->Get<Tinted>()->color == m_KinokoOnColor) return static_cast<Size>(i);
        return std::nullopt;
    }

private:
    void InitItemProc() override {
        m_KinokoObj->Hide();
        if (!IsResizable(m_ItemNo) || m_ItemNo == kBookmarkTurnedOver) {
            if (m_ItemNo == kBookmarkTurnedOver) SetKinokoImage(SizeOf(m_ItemNo));
            return;
        }
        Size size = SizeOf(m_ItemNo);
        Resize(m_ItemObj, ZoomFactor(size));
        SetKinokoImage(size);
    }
    void SetKinokoImage(Size size) {
        m_KinokoObj->Show();
        for (const NodeRef& image : m_KinokoImage) image->Get<Tinted>()->color = m_KinokoOffColor;
        m_KinokoImage.at(static_cast<size_t>(size))->Get<Tinted>()->color = m_KinokoOnColor;
    }
    void ItemButtonProc() override {
        if (!m_ItemObj) return;
        ClearRefusal();
        switch (m_ItemNo) {
            case kBox:
                if (IsItemSelected(kBoxKey)) OpenBoxProc();
                break;
            case kBookmark: TurnShiori(); break;
            case kPot:
                if (!std::exchange(m_OnOpenPot, true)) Run(CoOpenPot());
                break;
            case kOpenedBox:
                SaveEvent(kTrumpetTaken);
                PlaySound("PlayGetItemSound");
                ChangeItemProc({kOpenedBox, kTrumpet});
                InitItemProc();
                break;
            default: break;
        }
    }
    void TurnShiori() {
        if (std::exchange(m_OnTurn, true)) return;
        Animate(m_ItemObj->Find("r111_get_item_siori2")).TurnBy({0, 180, 0}, 0.2f).Then(this, [this] {
            PlaySound("PlayGetItemSound");
            SaveEvent(kBookmarkTurned);
            ChangeItemProc({kBookmark, kBookmarkTurnedOver});
            m_OnTurn = false;
        });
    }
    void OpenBoxProc() {
        App::onMoveLock = true;
        m_HoldsLock = true;
        Run(CoOpenBox(SizeOf(kBox)));
    }
    Routine CoOpenBox(Size size) {
        m_CloseButtonObj->Hide();
        // The key comes to the keyhole from the front of the box, tip first, along its own -y; a box too small for
        // it stops it short.
        NodeRef key = MakeUnderHolder(m_KeyPrefab, {0, 0, 0}, {0, 0, 0}, 1);
        if (NodeRef hole = m_ItemObj->TryFind("Keyhole")) key->SetWorldPosition(hole->WorldPosition());
        key->SetWorldRotation(m_ItemObj->WorldRotation() * FromEuler({-90, 0, 0}));
        NodeRef blade = key->Find("r111_item_key");
        blade->SetPosition({0, kKeyOut, 0});
        if (size != Size::Big) {
            Animate(blade).MoveTo(Axis::y, size == Size::Small ? kKeyOut - 0.1f : kKeyIn + 0.08f, 1.5f);
            co_await Seconds(2);
            // Beside the keyhole, clear of the size drawn on the lid.
            NodeRef cross = MakeUnderHolder(m_BatuPrefab, {-0.2f, -0.06f, -0.6f}, {0, 0, 0}, 0.5f);
            // The gauge of sizes swells and the refusal sounds: it is the size that is wrong. The key stays stuck
            // short under its cross until the next tap, so that the refusal is still there to be seen.
            m_KinokoObj->Send("OnRattle");
            co_await Seconds(1.5f);
            m_Refusal = {key, cross};
            UnLockButton();
            co_return;
        }
        co_await Seconds(1);
        Animate(blade).MoveTo(Axis::y, kKeyIn, 1.5f);
        co_await Seconds(2);
        PlaySound("PlayUnlockKeySound");
        Animate(blade).TurnBy({0, 90, 0}, 0.2f);
        co_await Seconds(0.7f);
        key->Destroy();
        co_await Seconds(0.5f);
        PlaySound("PlayOpenBoxSound");
        Animate(m_ItemObj->Find("r111_item_box_futa")).TurnBy({-110, 0, 0}, 0.8f).Then(this, [this] {
            PlaySound("PlayGetItemSound");
            SaveEvent(kBoxOpened);
            ChangeItemProc({kBox, kOpenedBox});
            m_KinokoObj->Hide();
            DeleteItem(kBoxKey);
            UnLockButton();
        });
    }
    void ClearRefusal() {
        for (NodeRef& shown : m_Refusal)
            if (shown) shown->Destroy();
        m_Refusal.clear();
    }
    void UnLockButton() {
        m_CloseButtonObj->Show();
        if (std::exchange(m_HoldsLock, false)) App::onMoveLock = false;
    }
    Routine CoOpenPot() {
        // It sinks a little and leans toward the player, so that the steam has room to rise inside the window.
        m_CloseButtonObj->Hide();
        Animate(m_ItemObj).TurnBy({18, 0, 0}, 0.5f);
        Animate(m_ItemObj).MoveTo(m_ItemObj->Position() + Vec3(0, -0.18f, 0), 0.5f);
        co_await Seconds(1);
        PlaySound("PlaySetItemSound");
        NodeRef lid = m_ItemObj->Find("r111_item_pot_futa");
        Animate(lid).MoveTo(lid->Position() + Vec3(-0.07f, 0.01f, 0), 0.4f);
        Animate(lid).TurnBy({0, 0, 25}, 0.4f);
        co_await Seconds(0.4f);
        NodeRef steam = Instantiate(m_SteamPrefab, m_ItemObj);
        steam->SetPosition({0.02f, 0.15f, 0});
        steam->SetScale(0.5f);
        m_CloseButtonObj->Show();
    }
    void OnDestroy() override {
        // A board taken away in the middle of opening the box lets go of the lock that it held, and takes the
        // refusal that it showed with it.
        if (m_HoldsLock) App::onMoveLock = false;
        ClearRefusal();
    }

    // How far the key's middle stands out of the keyhole: at the start, and once its tip is in.
    static constexpr float kKeyOut = 0.45f, kKeyIn = 0.12f;
    // The key and the cross of the last refusal, shown until the next tap.
    std::vector<NodeRef> m_Refusal;
    bool m_OnOpenPot = false, m_OnTurn = false, m_HoldsLock = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR111, BASE(ZoomItemCameraBoard),
                FIELDS(m_KeyPrefab, m_BatuPrefab, m_SteamPrefab, m_KinokoObj, m_KinokoImage, m_KinokoOffColor,
                       m_KinokoOnColor));

}  // namespace doors::r111
