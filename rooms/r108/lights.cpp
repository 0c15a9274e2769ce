// The moon lights, the stand light, the hangar door's dials, the card readers and the moon ornament.
#include <array>

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r108/names.h"
#include "units/dials.h"
#include "units/kind.h"
#include "units/press_sequence.h"
#include "units/stepper.h"

namespace doors {

using namespace r108;

namespace {

struct LampColour {
    Color color, emission;
};
constexpr std::array<LampColour, 6> kMoonColours{{{Color::Bytes(255, 255, 255), {0, 0, 0, 1}},
                                                  {Color::Bytes(7, 34, 96), {0, 0.1766f, 0.7264f, 1}},
                                                  {Color::Bytes(0, 77, 35), {0.0508f, 0.5f, 0, 1}},
                                                  {Color::Bytes(255, 125, 0), {0.7169f, 0.1663f, 0, 1}},
                                                  {Color::Bytes(255, 115, 152), {1, 0, 0.0649f, 1}},
                                                  {Color::Bytes(183, 0, 0), {0.5283f, 0.0274f, 0.0274f, 1}}}};
// What the solved moon lights show, lamp by lamp.
constexpr std::array<int, 5> kMoonSolved{4, 2, 1, 3, 5};

// Off, yellow and red.
constexpr std::array<LampColour, 3> kStandColours{{{Color::Bytes(255, 255, 255), {0, 0, 0, 1}},
                                                   {Color::Bytes(204, 142, 0), {1, 0.1618f, 0, 1}},
                                                   {Color::Bytes(94, 11, 0), {0.5377f, 0, 0, 1}}}};

void Paint(MeshRenderer& lamp, const LampColour& colour) {
    lamp.color = colour.color;
    lamp.emission = colour.emission;
}

void TellMonitor(std::string_view message) { RoomObject(kMonitorPath)->Send(message); }

}  // namespace

class R108ShikakeMoonLight : public Component {
public:
    std::vector<Ref<MeshRenderer>> m_MoonLightRenderer;
    std::vector<int> shikakeIroAwase5Pass = std::vector<int>(kMoonSolved.size());

    void SetLamp(size_t lamp, int colour) {
        shikakeIroAwase5Pass.at(lamp) = colour;
        Paint(*m_MoonLightRenderer.at(lamp), kMoonColours.at(static_cast<size_t>(colour)));
    }
    void SetColor() {
        for (size_t lamp = 0; lamp < m_MoonLightRenderer.size(); ++lamp)
            Paint(*m_MoonLightRenderer[lamp], kMoonColours.at(static_cast<size_t>(shikakeIroAwase5Pass.at(lamp))));
    }
    void SetSeikaiColorForHint() {
        for (size_t lamp = 0; lamp < m_MoonLightRenderer.size(); ++lamp)
            Paint(*m_MoonLightRenderer[lamp], kMoonColours.at(static_cast<size_t>(kMoonSolved.at(lamp))));
    }
    void ModosuColorForHint() { SetColor(); }

private:
    void OnEnable() override {
        for (size_t lamp = 0; lamp < shikakeIroAwase5Pass.size(); ++lamp)
            shikakeIroAwase5Pass[lamp] = Once(kMoonLightsSolved) ? kMoonSolved[lamp] : 0;
        SetColor();
    }
};
DOORS_COMPONENT(R108ShikakeMoonLight, FIELDS(m_MoonLightRenderer),
                OPERATIONS(SetColor, SetSeikaiColorForHint, ModosuColorForHint));

// A button under each moon lamp steps its colour on. The colours last while the player stays in the room.
class R108ShikakeMoonLightScreen : public StepperUnit {
    int ValueCount() const override { return static_cast<int>(kMoonColours.size()); }
    void SetUp() override {
        m_Lights = RoomObject(kMoonLightPath)->Get<R108ShikakeMoonLight>();
        // The lamps keep their colours while the player stays in the room: the panel starts from them.
        const std::vector<int> shown = m_Lights->shikakeIroAwase5Pass;
        StepperUnit::SetUp();
        for (size_t lamp = 0; lamp < m_Input.size() && lamp < shown.size(); ++lamp) m_Input[lamp] = shown[lamp];
        ShowAll();
    }
    void Show(int lamp) override {
        m_Lights->SetLamp(static_cast<size_t>(lamp), m_Input.at(static_cast<size_t>(lamp)));
    }
    void FollowUp() override {
        StepperUnit::FollowUp();
        TellMonitor("ModosuHintMoon");
    }

    Ref<R108ShikakeMoonLight> m_Lights;
};
DOORS_UNIT(R108ShikakeMoonLightScreen, StepperUnit, kind.Buttons(5).Answer("m_Kaito").OneHint());

class R108ShikakeStandLight : public Component {
public:
    Ref<MeshRenderer> m_StandLightRenderer;
    NodeRef m_LampSwitchObj;
    int m_LampColor = 0;

    // Off, then yellow and red in turn: it never goes off again.
    void ChangeColor() {
        m_LampColor = m_LampColor == 1 ? 2 : 1;
        Show(m_LampColor);
    }
    // The symbol that a button enters with the lamp as it is: 0 for none.
    int SymbolOf(int button) const {
        if (m_LampColor == 0) return 0;
        return (button == 0 ? 1 : 3) + (m_LampColor - 1);
    }
    // A symbol pressed while the lamp is off enters nothing: the lock buzzes, and the lamp and its switch throb, so
    // that the switch is seen to matter.
    void Refuse() {
        PlaySound("PlayLockKeySound");
        Throb(&m_StandLightRenderer->GetNode(), m_LampScale, 0.15f);
        if (m_LampSwitchObj) Throb(m_LampSwitchObj, m_SwitchScale, 0.5f);
    }
    void ChangeColorYellowForHint() { Show(1); }
    void ChangeColorRedForHint() { Show(2); }
    void ModosuColorForHint() { Show(m_LampColor); }

private:
    void OnEnable() override {
        m_LampColor = 0;
        m_LampScale = m_StandLightRenderer->GetNode().Scale();
        if (m_LampSwitchObj) m_SwitchScale = m_LampSwitchObj->Scale();
        Show(0);
    }
    static void Throb(NodeRef part, Vec3 scale, float swell) {
        Animate(part).KillAll();
        part->SetScale(scale);
        Animate(part).PunchScale(scale * swell, 0.4f, 2);
    }
    void Show(int colour) { Paint(*m_StandLightRenderer, kStandColours.at(static_cast<size_t>(colour))); }
    Vec3 m_LampScale{1}, m_SwitchScale{1};
};
DOORS_COMPONENT(R108ShikakeStandLight, FIELDS(m_StandLightRenderer, m_LampSwitchObj, m_LampColor),
                OPERATIONS(ChangeColor, ChangeColorYellowForHint, ChangeColorRedForHint, ModosuColorForHint));

// The lamp switch (button 0) changes the lamp; the star (1) and the moon (2) enter a symbol that depends on it.
class R108ShikakeStandLightScreen : public PressSequenceUnit {
    void SetUp() override {
        m_ShikakeStandLight = RoomObject(kStandLightPath)->Get<R108ShikakeStandLight>();
        PressSequenceUnit::SetUp();
    }
    void OnPressEnd(int button) override {
        if (button == 0) return m_ShikakeStandLight->ChangeColor();
        if (int symbol = m_ShikakeStandLight->SymbolOf(button - 1)) return PressSequenceUnit::OnPressEnd(symbol - 1);
        m_ShikakeStandLight->Refuse();
    }
    void FollowUp() override {
        PressSequenceUnit::FollowUp();
        TellMonitor("ModosuHintLight");
    }

    Ref<R108ShikakeStandLight> m_ShikakeStandLight;
};
DOORS_UNIT(R108ShikakeStandLightScreen, PressSequenceUnit,
           kind.Taps({"OnLampButton", "OnStarButton", "OnMoonButton"}, &Self::ButtonProc),
           kind.Named({"m_LampButtonPass", "m_StarButtonPass", "m_MoonButtonPass"}, &Self::m_ButtonPass),
           kind.Answer("m_Ango", 6).Push(0.02f).OneHint());

// Five dials on the hangar door, six places each.
DOORS_UNIT_KIND(R108ShikakeDoorKakunokoDial, DialUnit,
                kind.Buttons(5).PathList().Answer("m_Kaito").Key("DoorDial5").OneHint(),
                kind.Set(&Self::m_KaitenKakudo, EvenAngles(6, -30)).Set(&Self::Type, Axis::x));

// Reads a card key, either of them, and moves on; the cockpit's reader keeps the card.
class R108ShikakeCardReader : public Component {
public:
    int m_EventNo = 0, m_ScreenNo = 0;
    bool m_OnDeleteItem = false;

    void OnUseItemButton() {
        const bool medal = IsItemSelected(kCardKey);
        // Without a card in the hand the reader only buzzes, so that a tap on it is never met with silence.
        if (!medal && !IsItemSelected(kBareCardKey)) return PlaySound("PlayLockKeySound");
        SaveEvent(m_EventNo);
        if (m_OnDeleteItem) DeleteItem(medal ? kCardKey : kBareCardKey);
        GoToScreen(m_ScreenNo);
    }
};
DOORS_COMPONENT(R108ShikakeCardReader, FIELDS(m_EventNo, m_ScreenNo, m_OnDeleteItem), OPERATIONS(OnUseItemButton));

// The moon ornament, on which the white cat sits once it is placed.
class R108ShikakeMoonKazari : public Component {
public:
    NodeRef m_NekoShiroObj;

    void DispNekoShiroObj() { m_NekoShiroObj->Show(); }

private:
    void OnEnable() override { m_NekoShiroObj->SetActive(Once(kCatPlaced)); }
};
DOORS_COMPONENT(R108ShikakeMoonKazari, FIELDS(m_NekoShiroObj), OPERATIONS(DispNekoShiroObj));

}  // namespace doors
