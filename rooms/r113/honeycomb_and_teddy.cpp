// The honeycomb shelf, whose seventeen cells light up as a lock, and the teddy bear whose paws are pressed in
// order to open the honey pot beside it, where the bee key rises.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r113/names.h"
#include "units/kind.h"
#include "units/lights.h"
#include "units/press_sequence.h"

namespace doors {

using namespace r113;

namespace {

constexpr int kCells = 17;
constexpr std::string_view kCellGroup = "r113_honeycomb_tana_button";
constexpr std::array<int, kCells> kLitCells{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0};
const Color kHintLit = Color::Bytes(243, 136, 72);
constexpr float kPulse = 1.2f, kPulseHalf = 0.05f;

constexpr Vec3 kLidOpen{12.12187f, 3.174f, -3.738f};
constexpr float kKeyRisenY = 2.948f, kLidTime = 0.8f;

// As the colour is kept: each channel in 8 bits, rounded to the nearest, halves to even.
Color AsBytes(Color color) {
    auto byte = [](float channel) { return static_cast<int>(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255)); };
    return Color::Bytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::vector<std::string> CellPaths() {
    std::vector<std::string> paths;
    for (int cell = 1; cell <= kCells; ++cell)
        paths.push_back(fmt::format("{}/{}/{}{}", kHoneycombPath, kCellGroup, kCellGroup, cell));
    return paths;
}

}  // namespace

// The shelf as the room shows it, and its cells as buttons while the lock's screen is on show.
class R113ShikakeOnOffButton : public Component {
public:
    NodeRef m_ButtonGrpObj, m_ButtonObj;

    void InitProc() { DispButtonGrp(); }
    void DispButtonGrp() {
        m_ButtonGrpObj->Show();
        m_ButtonObj->Hide();
    }
    void DispButton() {
        m_ButtonGrpObj->Hide();
        m_ButtonObj->Show();
    }

    void BackUpButtonStatusForHint() {
        m_ButtonGrpActiveBK = m_ButtonGrpObj->IsActiveSelf();
        m_ButtonActiveBK = m_ButtonObj->IsActiveSelf();
        for (int cell = 0; cell < kCells; ++cell) {
            m_ButtonRenderer[cell] = m_ButtonObj->Find(fmt::format("{}{}", kCellGroup, cell + 1))->Get<Tinted>();
            m_ButtonColorBK[cell] = AsBytes(m_ButtonRenderer[cell]->color);
        }
    }
    void SetSeikaiButtonForHint() {
        m_ButtonGrpObj->Hide();
        m_ButtonObj->Show();
        for (int cell = 0; cell < kCells; ++cell)
            if (m_ButtonRenderer[cell]) m_ButtonRenderer[cell]->color = kLitCells[cell] ? kHintLit : kWhite;
    }
    void ModosuButtonStatusForHint() {
        m_ButtonGrpObj->SetActive(m_ButtonGrpActiveBK);
        m_ButtonObj->SetActive(m_ButtonActiveBK);
        for (int cell = 0; cell < kCells; ++cell)
            if (m_ButtonRenderer[cell]) m_ButtonRenderer[cell]->color = m_ButtonColorBK[cell];
    }

private:
    bool m_ButtonGrpActiveBK = true, m_ButtonActiveBK = false;
    std::array<Ref<Tinted>, kCells> m_ButtonRenderer;
    std::array<Color, kCells> m_ButtonColorBK{};
};
DOORS_COMPONENT(R113ShikakeOnOffButton, FIELDS(m_ButtonGrpObj, m_ButtonObj),
                OPERATIONS(InitProc, DispButtonGrp, DispButton, BackUpButtonStatusForHint, SetSeikaiButtonForHint,
                           ModosuButtonStatusForHint));

// The lock on the shelf's cells: each press lights a cell or puts it out, halfway through its swell.
class R113ShikakeButtonOshiColor18 final : public LightsUnit {
public:
    void MoveEnd() override {
        LightsUnit::MoveEnd();
        SendToShikake("ShikakeOnOffButton", "DispButton");
    }

private:
    void OnPress(int /*button*/) override {}
    Tween StartMotion(int button) override {
        NodeRef cell = m_ButtonObj[button];
        return Sequence()
            .Append(Animate(cell).ScaleTo(kPulse, kPulseHalf))
            .Call(this, [this, button] { Flip(button); })
            .Append(Animate(cell).ScaleTo(1, kPulseHalf));
    }
    void OnDestroy() override {
        if (NodeRef room = TryFindTagged(tag::kRoomController))
            if (NodeRef shelf = room->TryFind(kHoneycombPath)) shelf->SendOptional("DispButtonGrp");
    }
};
DOORS_UNIT(R113ShikakeButtonOshiColor18, LightsUnit,
           kind.Buttons(kCells).PathList().Answer("m_Kaito").OneHint().SoundChoice(),
           kind.Set(&Self::m_ButtonPass, CellPaths()).Set(&Self::m_Kaito, {kLitCells.begin(), kLitCells.end()}));

// The honey pot by the bear: its lid slides open and the bee key rises.
class R113ShikakeKumaNuigurumi : public Component {
public:
    NodeRef m_PotFutaObj, m_GetItemBeeKeyObj;

    void InitProc() {
        if (Once(kTeddySolved) && Until(kBeeKeyTaken)) {
            m_PotFutaObj->SetPosition(kLidOpen);
            m_GetItemBeeKeyObj->SetPosition(Axis::y, kKeyRisenY);
        } else {
            m_PotFutaObj->SetPosition(m_PotFutaPosBK);
            m_GetItemBeeKeyObj->SetPosition(m_GetItemBeeKeyPosBK);
        }
        m_GetItemBeeKeyObj->SetActive(Until(kBeeKeyTaken));
    }
    void OpenFuta() {
        PlaySound("PlayOpenBoxSound");
        Animate(m_GetItemBeeKeyObj).MoveTo(Axis::y, kKeyRisenY, kLidTime);
        Animate(m_PotFutaObj).MoveTo(kLidOpen, kLidTime).Then(this, [] { GoToScreen(kPotOpenScreen); });
    }
    void UnDispItemKey() {
        m_GetItemBeeKeyObj->Hide();
        m_PotFutaObj->SetPosition(m_PotFutaPosBK);
    }

private:
    void OnCreate() override {
        m_PotFutaPosBK = m_PotFutaObj->Position();
        m_GetItemBeeKeyPosBK = m_GetItemBeeKeyObj->Position();
    }

    Vec3 m_PotFutaPosBK{0}, m_GetItemBeeKeyPosBK{0};
};
DOORS_COMPONENT(R113ShikakeKumaNuigurumi, FIELDS(m_PotFutaObj, m_GetItemBeeKeyObj),
                OPERATIONS(InitProc, OpenFuta, UnDispItemKey));

// The bear's two paws, pressed in a sequence with a dot for each press.
class R113ShikakeKumaNuigurumiScreen final : public PressSequenceUnit {};
DOORS_UNIT(R113ShikakeKumaNuigurumiScreen, PressSequenceUnit,
           kind.LeftRight().LeftRightPaths().Answer("m_Ango", 7).HintList(1).Pulse());

}  // namespace doors
