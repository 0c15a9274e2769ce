// The hints and answers that pose the room for their pages.
#include "ui/hints/pages.h"

#include "rooms/r103/layout.h"
#include "rooms/r103/names.h"

namespace doors {

using namespace r103;

static std::string Below(std::string_view puzzle, std::string_view part) { return fmt::format("{}/{}", puzzle, part); }
static void SendToGhost(int ghost, std::string_view message) {
    RoomObject(fmt::format("r103obake{}", ghost))->Send(message);
}

// The clock's hands.
class R103Answer8 : public AnswerBase {
    void SetObjectState() override {
        if (m_PageNo == 1) Hand("S")->SetEuler({0, 0, 60});
        if (m_PageNo == 1 || m_PageNo == 2) Hand("L")->SetEuler({0, 0, m_PageNo == 1 ? 150 : 0});
    }
    NodeRef Hand(const std::string& size) {
        return Borrow(Below(kClockPath, "r103_tokei_jiku/r103_tokei_hari" + size));
    }
};
DOORS_COMPONENT(R103Answer8, BASE(AnswerBase));

// The ghosts hold still with their drinks, and every second page colours one more button of the ribbon.
class R103Answer21 : public AnswerBase {
    void BackUpGameObjectState() override {
        SendToGhosts("SetPosKanpaiGo");
        ColorButtons(0);
    }
    void SetObjectState() override {
        if (m_PageNo % 2 == 1 && m_PageNo < 2 * kRibbonButtons) ColorButtons(m_PageNo / 2 + 1);
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        SendToGhosts("DispKanpaiGo");
    }

    static void SendToGhosts(std::string_view message) {
        for (int ghost : {1, 2, 3}) SendToGhost(ghost, message);
    }
    void ColorButtons(int count) {
        constexpr Color kDrinks[kRibbonButtons] = {Color::Bytes(42, 246, 255), kWhite, Color::Bytes(156, 79, 44),
                                                   Color::Bytes(255, 138, 171)};
        NodeRef ribbon = RoomObject("NoBakeStaticObj/r103_present_box_ribbon");
        for (int button = 0; button < kRibbonButtons; ++button)
            Paint(RibbonButton(ribbon, button), button < count ? kDrinks[button] : kRibbonGrey);
    }
};
DOORS_COMPONENT(R103Answer21, BASE(AnswerBase));

// The cat figures.
class R103Answer30 : public AnswerBase {
    void SetObjectState() override {
        if (m_PageNo == 1) Turn(0, 90, 90);
        if (m_PageNo == 3) Turn(-90, 90, 90);
        if (m_PageNo == 5) Turn(-90, 90, 0);
    }
    void Turn(float cat1, float cat2, float placed) {
        Borrow(Below(kCatPath, "r103_shikake_figia_cat1"))->SetEuler({0, cat1, 0});
        Borrow(Below(kCatPath, "r103_shikake_figia_cat2"))->SetEuler({0, cat2, 0});
        Borrow(Below(kCatPath, "r103_set_item_shikake_figia_cat"))->SetEuler({0, placed, 0});
    }
};
DOORS_COMPONENT(R103Answer30, BASE(AnswerBase));

// An answer that empties a puzzle's slots, and puts the pieces into their own one by one.
class PlacingAnswer : public AnswerBase {
protected:
    using Slots = const std::vector<Vec3>& (*)();
    PlacingAnswer(std::string prefix, Slots slots) : m_Prefix(std::move(prefix)), m_Slots(slots) {}

    void Show(int piece) { Pose{.position = m_Slots().at(piece), .shown = true}.ApplyTo(m_PieceObj[piece]); }
    void Hide(int piece) { m_PieceObj[piece]->Hide(); }

private:
    void BackUpGameObjectState() override {
        m_PieceObj = BorrowNumbered(m_Prefix, static_cast<int>(m_Slots().size()));
        for (NodeRef piece : m_PieceObj) piece->Hide();
    }

    std::string m_Prefix;
    Slots m_Slots;
    std::vector<NodeRef> m_PieceObj;
};

class R103Answer38 : public PlacingAnswer {
public:
    R103Answer38() : PlacingAnswer(Below(kPumpkinPath, "r103_set_item_pumpkin"), PumpkinSlots) {}

private:
    // Each pumpkin has five pages and appears on the last. The one before hides it, for a player who goes back.
    void SetObjectState() override {
        constexpr int kPages = 5, kOrder[] = {3, 0, 2, 1};
        if (m_PageNo / kPages >= std::ssize(kOrder)) return;
        int piece = kOrder[m_PageNo / kPages];
        if (m_PageNo % kPages == kPages - 2) Hide(piece);
        if (m_PageNo % kPages == kPages - 1) Show(piece);
    }
};
DOORS_COMPONENT(R103Answer38, BASE(AnswerBase));

class R103Answer42 : public PlacingAnswer {
public:
    R103Answer42() : PlacingAnswer(Below(kCupPath, "r103_set_item_cup"), CupSlots) {}

private:
    void SetObjectState() override {
        if (m_PageNo == 0) Hide(1);
        if (m_PageNo <= 1) Show(m_PageNo);
    }
};
DOORS_COMPONENT(R103Answer42, BASE(AnswerBase));

// The shape panel. Its last page offers to enter the answer for the player.
class R103Answer43 : public AnswerBase {
public:
    NodeRef m_UnlockObj;

    // The board goes without its closing steps, so that the panel keeps the answer; it releases its handles as it does.
    void OnUnlockGuideCheckButton() {
        PlaySound("PlaySystemButtonTapSound");
        SendToUI("UnDispHintUI");
        SetActiveItemSlot(true);
        App::onDispAnswer = false;
        App::onPlayGame = true;
        RoomObject(kPanelPath)->Send("AutoUnlockProc");
        GetNode().Parent()->Destroy();
    }
    void OnUnlockGuideCloseButton() {
        PlaySound("PlaySystemButtonTapSound");
        m_UnlockObj->Hide();
    }

private:
    static constexpr int kShortcutPage = 12;

    void BackUpGameObjectState() override {
        m_PageNo = Once(kPanelAnswerSeen) ? kShortcutPage : 0;
        m_StartPageNo = 0;
        SaveEvent(kPanelAnswerSeen);
        NodeRef panels = Borrow(Below(kPanelPath, "r103_wall_shikake_panel"));
        m_ShikakePanelObjActiveSelfBK = panels->IsActiveSelf();
        panels->Show();
        RoomObject(kPanelPath)->Send("DispPanelSeikai");
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        if (m_ShikakePanelObjActiveSelfBK) RoomObject(kPanelPath)->Send("InitDispPanel");
    }

    bool m_ShikakePanelObjActiveSelfBK = false;
};
DOORS_COMPONENT(R103Answer43, BASE(AnswerBase), FIELDS(m_UnlockObj),
                OPERATIONS(OnUnlockGuideCheckButton, OnUnlockGuideCloseButton));

// The ghost comes to the glass while the player stands at the mirror.
static void ShowMirrorGhost(bool atGlass) { SendToGhost(1, atGlass ? "DispKagamiNaka" : "DispTaikiBasho"); }
// Coming to the glass tips his hat, which nothing but the breaking of the mirror sets straight.
constexpr std::string_view kHatPath = "r103obake1/r103Aobake/Bone/body/body_end/r103_obakeHat";
static void RestoreMirrorGhost() { ShowMirrorGhost(App::nowScreenNo == 650 || App::nowScreenNo == 660); }

class R103Answer46 : public AnswerBase {
    void BackUpGameObjectState() override {
        Borrow(kHatPath);
        ShowMirrorGhost(true);
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        RestoreMirrorGhost();
    }
};
DOORS_COMPONENT(R103Answer46, BASE(AnswerBase));

class R103Hint46 : public HintBase {
    void BackUpGameObjectState() override {
        Borrow(kHatPath);
        ShowMirrorGhost(false);
    }
    void SetObjectState() override {
        if (m_PageNo == 1 || m_PageNo == 2) ShowMirrorGhost(m_PageNo == 2);
    }
    void RestoreGameObject() override { RestoreMirrorGhost(); }
};
DOORS_COMPONENT(R103Hint46, BASE(HintBase));

// The cushion and the fridge's door each open on the third page.
class R103Hint11 : public HintBase {
    void SetObjectState() override {
        Borrow(Cushion().node);
        Cushion().SetOpen(m_PageNo >= 2);
    }
};
DOORS_COMPONENT(R103Hint11, BASE(HintBase));

class R103Hint14 : public HintBase {
    void SetObjectState() override {
        Borrow(FridgeDoor().node);
        FridgeDoor().SetOpen(m_PageNo >= 2);
    }
};
DOORS_COMPONENT(R103Hint14, BASE(HintBase));

}  // namespace doors
