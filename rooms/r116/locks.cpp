#include "core/core.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "engine/canvas/canvas.h"
#include "rooms/r116/controller.h"
#include "rooms/r116/names.h"
#include "ui/clear/clear_canvas.h"
#include "units/kind.h"
#include "units/text_wheels.h"

namespace doors::r116 {

// The cottage's three digits, whose code and clue are those of the variant drawn for this play.
class R116ShikakeNezumiSuji3Screen : public TextWheelUnit {
public:
    static constexpr const char* kAnswers[kVariants] = {"842", "375", "615"};

protected:
    bool CheckHint() const override { return Once(Room116Controller::ClueEvent()); }
    bool CheckAngo() const override {
        std::string shown;
        for (int digit : m_Input) shown += m_CharTBL.at(digit);
        return shown == kAnswers[Room116Controller::nezumiNazo];
    }
};
DOORS_UNIT(R116ShikakeNezumiSuji3Screen, TextWheelUnit,
           kind.Display("GrpTextObj", "Text{0}").Buttons(3).AnswerText("m_Ango").Key("NezumiSuji3").Message(),
           kind.Set(&Self::m_EventNo, kDigitLockOpen)
               .Set(&Self::m_OnMoveScreenAfterUnlock, true)
               .Set(&Self::m_MoveScreenNo, kDigitLockOpenScreen));

// The shelf's glass doors, six buttons on each: what counts is how often each is pressed, twelve presses in all.
// The thirteenth starts again from nothing.
class R116ShikakeTanaGlassButtonScreen : public StepperUnit {
    static constexpr int kPresses = 12, kMostPerButton = 4;
    int ValueCount() const override { return kMostPerButton; }
    // Its presses as dots on the knob's face.
    void Show(int button) override {
        for (int count = 1; count < kMostPerButton; ++count)
            if (NodeRef dots = m_ButtonObj[button]->TryFind(fmt::format("Count{}", count)))
                dots->SetActive(count == m_Input[button]);
    }
    void OnPress(int button) override {
        int total = 0;
        for (int count : m_Input) total += count;
        if (total >= kPresses || m_Input[button] + 1 >= kMostPerButton) return ClearAngo();
        SetValue(button, m_Input[button] + 1);
    }
    // A refused OK starts again from nothing too.
    void ClearAngo() override {
        m_Input.assign(m_Input.size(), 0);
        StoreInput();
        ShowAll();
    }
};
DOORS_UNIT(R116ShikakeTanaGlassButtonScreen, StepperUnit,
           kind.Buttons(12).PathList().Answer("m_Kaito").HintList(1).Pulse().Message());

// The four glasses, filled a step higher at each tap while the opened juice is in hand. A height of h shows the
// glass's h-th level; none shows at 0. Without the juice they clink, as they do in the table's view.
class R116ShikakeJuiceTakasaObj4 : public StepperUnit {
    int ValueCount() const override { return 5; }
    bool Accepts(int /*glass*/) const override {
        if (IsItemSelected(kOpenJuice)) return true;
        RoomObject("EmptyGlasses")->Send("OnRattle");
        return false;
    }
    void PlayTapSound() override {}
    void OnPress(int glass) override {
        StepperUnit::OnPress(glass);
        if (m_Input[glass] > 0) PlaySound("PlaySetItemSound");
    }
    void Show(int glass) override {
        int level = 0;
        for (NodeRef shown : m_ButtonObj[glass]->Children()) shown->SetActive(++level == m_Input[glass]);
    }
};
DOORS_UNIT(R116ShikakeJuiceTakasaObj4, StepperUnit,
           kind.Buttons(4).PathList().Answer("m_Kaito").Key("Takasa4").DeleteItem().Message());

// The empty glasses clink when tapped. With the juice still capped in hand, they show the bottle close up instead,
// where a tap on it twists the cap off.
class R116JuiceGlassesButton : public Component {
public:
    std::string m_GlassesPath;

    void OnGlasses() {
        if (!IsItemSelected(kJuice)) return RoomObject(m_GlassesPath)->Send("OnRattle");
        PlaySound("PlaySwitchSound");
        SendTo(tag::kItemController, "DispZoomItemBoard", ZoomItemInfo{kJuice, Const::ZoomItemType::ZOOM_ITEM});
    }
};
DOORS_COMPONENT(R116JuiceGlassesButton, FIELDS(m_GlassesPath), OPERATIONS(OnGlasses));

// The zoom view: a wintry ground for every item, a grey close button for the kettle, the coin that turns over and
// the juice that opens.
class ZoomItemCameraBoardR116 : public ZoomItemCameraBoard {
public:
    Color m_NewBGColor = Color::Bytes(206, 226, 240);

    // The coin turns whenever it is tapped: the cards may have been read first, and the hint still asks for it.
    void TurnCoin() {
        if (!m_ItemObj) return;
        if (Until(kCoinFlipped)) SaveEvent(kCoinFlipped);
        PlaySound("PlaySwitchSound");
        Animate(m_ItemObj).TurnBy({0, 180, 0}, 0.2f);
    }
    void OpenJuice() {
        SaveEvent(kJuiceOpened);
        PlaySound("PlayGetItemSound");
        ChangeItemProc({kJuice, kOpenJuice});
        if (App::nowScreenNo == kJuiceScreen) m_OnMoveScreen331 = true;
    }

private:
    void InitItemProc() override {
        TintFrame(m_NewBGColor);
        // The cross is drawn in white on the disc, so every item but the kettle keeps the disc's own colour.
        if (NodeRef close = GetNode().TryFind("CloseButton/Image")) {
            Ref<Image> disc = close->Get<Image>();
            if (!m_CloseColor) m_CloseColor = disc->color;
            disc->color = m_ItemNo == kKettle ? Color::Bytes(100, 100, 100) : *m_CloseColor;
        }
    }
    void CloseBoardProc() override {
        if (m_OnMoveScreen331) GoToScreen(kJuiceHeightsScreen);
    }
    void ItemButtonProc() override {
        if (m_ItemNo == kJuice)
            OpenJuice();
        else if (m_ItemNo == kCoin)
            TurnCoin();
        else if (m_ItemNo == kMemo && Until(kMemoRead)) {
            PlaySound("PlayOpenMemoSound");
            SaveEvent(kMemoRead);
        }
    }

    bool m_OnMoveScreen331 = false;
    std::optional<Color> m_CloseColor;
};
DOORS_COMPONENT(ZoomItemCameraBoardR116, BASE(ZoomItemCameraBoard), FIELDS(m_NewBGColor),
                OPERATIONS(TurnCoin, OpenJuice));

// The clear picture is the globe's world itself, with both mice by the bonfire under falling snow.
class R116ClearCanvas : public ClearCanvas {
public:
    void DispClearImage() {
        ApplyCameraRow(kClearView);
        SendToRoom("SetClearScreenObject");
    }
    void UnDispClearImage() {}

private:
    void OnCreate() override {}
};
DOORS_COMPONENT(R116ClearCanvas, BASE(ClearCanvas), OPERATIONS(DispClearImage, UnDispClearImage));

}  // namespace doors::r116
