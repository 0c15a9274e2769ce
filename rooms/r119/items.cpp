// What the items do in the zoom view: the cups turn about, the key knife opens and folds, the mouse figure turns and
// takes its wind-up key, the treasure box opens with its key and gives up the paint, and the torch is lit. The bar
// shows a turned cup and the open knife with pictures of their own.
#include "core/core.h"
#include "core/inventory/item_cell.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "rooms/r119/controller.h"

namespace doors {

using namespace r119;

namespace {

using Room = Room119Controller;

constexpr Vec3 CONST_CLOSE_KNIFE_POS{-0.003f, -0.006f, 0.015f}, CONST_CLOSE_KNIFE_ROTATE{-70.26f, 33.931f, -4.804f};
constexpr Vec3 CONST_OPEN_KNIFE_POS{0.02f, -0.006f, -0.04f}, CONST_OPEN_KNIFE_ROTATE{-70.26f, 33.931f, 101.911f};
constexpr Vec3 kKnifeKeyEndPos{0.0176f, 0.3208f, 0.2033f}, kSparkleAt{0.105f, -0.013f, 1.929f};
constexpr Vec3 kBoxOpenPos{0.01f, -0.144f, 0.05f};
constexpr float kKnifeTime = 0.2f, kCupTurnTime = 0.35f, kFigureTurn = 141.44f, kBoxOpenTime = 0.8f;

int TurnedCupSprite(int cup) { return kTurnedCup1Sprite + cup; }

}  // namespace

class ItemControllerR119 : public ItemController {
    PictureRef GetItemImageProc(int itemNo) override {
        if (itemNo >= kCup1 && itemNo <= kCup4 && Room::m_OnTurnCoffeeCup.at(itemNo - kCup1))
            return ItemController::GetItemImageProc(TurnedCupSprite(itemNo - kCup1));
        if (itemNo == kKeyKnife && Once(kKnifeUnfolded)) return ItemController::GetItemImageProc(kOpenKnifeSprite);
        return ItemController::GetItemImageProc(itemNo);
    }
};
DOORS_COMPONENT(ItemControllerR119, BASE(ItemController));

class ZoomItemCameraBoardR119 : public ZoomItemCameraBoard {
public:
    Color m_NewBGColor = Color::Bytes(232, 240, 246);
    Template m_EffKiraTemplate;

private:
    void InitItemProc() override {
        TintFrame(m_NewBGColor);
        if (m_ItemNo >= kCup1 && m_ItemNo <= kCup4) InitCoffeeCup(m_ItemNo - kCup1);
        if (m_ItemNo == kKeyKnife && Once(kKnifeUnfolded)) {
            m_ItemObj->SetPosition(CONST_OPEN_KNIFE_POS);
            m_ItemObj->SetEuler(CONST_OPEN_KNIFE_ROTATE);
            for (NodeRef child : m_ItemObj->Children()) child->SetEuler({0, 0, -180});
        }
    }

    void ItemButtonProc() override {
        if (m_Reacting) return;
        if (m_ItemNo >= kCup1 && m_ItemNo <= kCup4) return TurnCoffeeCup(m_ItemNo - kCup1);
        switch (m_ItemNo) {
            case kKeyKnife: return Once(kRopeCut) ? ZoomKeyKnife() : TenkaiKeyKnife();
            case kMouseFigure:
                // The key goes in at the first tap that holds it; without it, the first tap shows the slot.
                if (IsItemSelected(kWindUpKey))
                    return CombineProc(kMouseFigure, kWindUpKey, kTinMouse, kFigureCombined);
                if (!m_OnTurnNezumi) TurnNezumi();
                return;
            // The box opens with its key, and again without it once it has been unlocked: the key may have gone
            // with a board that closed before the lid was up. Still locked, it answers with the refusal's sound.
            case kTreasureBox:
                if (IsItemSelected(kBoxKey) || Once(kTreasureBoxOpened)) return OpenTakarabako();
                return PlaySound("PlayLockKeySound");
            case kTorch:
                SaveEvent(kTorchLit);
                ChangeItemProc({kTorch, kLitTorch});
                SendToRoom("PlayFireSound");
                return;
            case kOpenTreasureBox:
                PlaySound("PlayGetItemSound");
                SaveEvent(kRainbowPaintTakenOut);
                ChangeItemProc({kOpenTreasureBox, kRainbowPaint});
                return;
            default: return;
        }
    }

    // The close button goes while the model moves, so the board cannot close under a reaction that holds the lock.
    void BeginReaction() {
        m_Reacting = true;
        App::onMoveLock = true;
        m_CloseButtonObj->Hide();
    }
    void EndReaction() {
        m_Reacting = false;
        App::onMoveLock = false;
        m_CloseButtonObj->Show();
    }
    bool IsBusy() const override { return m_Reacting; }
    void OnDestroy() override {
        if (m_Reacting) App::onMoveLock = false;
        PutBackFrame();
    }

    // The cup rocks on its foot as it comes into view, to show that it turns.
    void InitCoffeeCup(int cup) {
        BeginReaction();
        Tween last;
        for (NodeRef child : m_ItemObj->Children()) {
            child->SetEuler({0, Room::m_OnTurnCoffeeCup.at(cup) ? 180.0f : 0.0f, 0});
            last = Animate(child).PunchRotation({0, 35, 0}, 0.8f, 2);
        }
        if (m_ItemObj->Children().empty())
            EndReaction();
        else
            last.Then(this, [this] { EndReaction(); });
    }

    void TurnCoffeeCup(int cup) {
        BeginReaction();
        Room::m_OnTurnCoffeeCup.at(cup) = !Room::m_OnTurnCoffeeCup.at(cup);
        SendToRoom("SaveOnTurnCoffeeCup");
        PlaySound("PlaySetPictureSideButtonSound");
        Tween last;
        for (NodeRef child : m_ItemObj->Children()) last = Animate(child).TurnBy({0, 180, 0}, kCupTurnTime);
        auto done = [this, cup] {
            ChangeItemImageCoffeeCup(cup);
            EndReaction();
        };
        if (m_ItemObj->Children().empty())
            done();
        else
            last.Then(this, done);
    }

    void ChangeItemImageCoffeeCup(int cup) {
        const int plain = kCup1 + cup, turned = TurnedCupSprite(cup);
        if (Room::m_OnTurnCoffeeCup.at(cup))
            ChangeItemImageOnly(plain, turned);
        else
            ChangeItemImageOnly(turned, plain);
    }
    static void ChangeItemImageOnly(int before, int after) {
        SendToAll(tag::kItemCell, "ChangeItemImageOnly", ChangeItemInfo{before, after});
    }

    NodeRef Blade() const { return m_ItemObj->Children().back(); }

    void TenkaiKeyKnife() {
        BeginReaction();
        if (Until(kKnifeUnfolded)) {
            SaveEvent(kKnifeUnfolded);
            Sequence()
                .Append(Animate(m_ItemObj).MoveTo(CONST_OPEN_KNIFE_POS, kKnifeTime))
                .Join(Animate(m_ItemObj).TurnToWorld(CONST_OPEN_KNIFE_ROTATE, kKnifeTime))
                .Append(Animate(Blade()).TurnBy({0, 0, -160}, kKnifeTime))
                .Then(this, [this] {
                    if (m_EffKiraTemplate) {
                        NodeRef sparkle = Instantiate(m_EffKiraTemplate, m_ItemCameraGrpObj);
                        sparkle->SetPosition(kSparkleAt);
                    }
                    ChangeItemImageOnly(kKeyKnife, kOpenKnifeSprite);
                    EndReaction();
                });
        } else {
            ClearEvent(kKnifeUnfolded);
            Sequence()
                .Append(Animate(Blade()).TurnBy({0, 0, 160}, kKnifeTime))
                .Append(Animate(m_ItemObj).MoveTo(CONST_CLOSE_KNIFE_POS, kKnifeTime))
                .Join(Animate(m_ItemObj).TurnToWorld(CONST_CLOSE_KNIFE_ROTATE, kKnifeTime))
                .Then(this, [this] {
                    ChangeItemImageOnly(kOpenKnifeSprite, kKeyKnife);
                    EndReaction();
                });
        }
    }

    // Once the rope is cut, the knife only shows its key end.
    void ZoomKeyKnife() {
        BeginReaction();
        Animate(m_ItemObj).MoveTo(kKnifeKeyEndPos, kKnifeTime).Then(this, [this] { EndReaction(); });
    }

    void TurnNezumi() {
        BeginReaction();
        m_OnTurnNezumi = true;
        Tween last;
        for (NodeRef child : m_ItemObj->Children()) last = Animate(child).TurnBy({0, kFigureTurn, 0}, kCupTurnTime);
        if (m_ItemObj->Children().empty())
            EndReaction();
        else
            last.Then(this, [this] { EndReaction(); });
    }

    void OpenTakarabako() {
        SaveEvent(kTreasureBoxOpened);
        BeginReaction();
        Run(CoOpenTakarabako());
    }
    Routine CoOpenTakarabako() {
        if (IsItemHeld(kBoxKey)) DeleteItem(kBoxKey);
        PlaySound("PlayUnlockKeySound");
        co_await Seconds(1);
        PlaySound("PlayOpenBoxSound");
        Animate(m_ItemObj).MoveTo(kBoxOpenPos, kBoxOpenTime);
        if (NodeRef lid = m_ItemObj->TryFind("r119_item_takarabako_futa"))
            Animate(lid).TurnBy({-110, 0, 0}, kBoxOpenTime);
        co_await Seconds(kBoxOpenTime);
        EndReaction();
        ChangeItemProc({kTreasureBox, kOpenTreasureBox});
    }

    bool m_OnTurnNezumi = false, m_Reacting = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR119, BASE(ZoomItemCameraBoard), FIELDS(m_NewBGColor, m_EffKiraTemplate));

}  // namespace doors
