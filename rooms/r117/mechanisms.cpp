// The small mechanisms that open once a step is solved elsewhere, and the screens of the two scrolls.
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r117/names.h"

namespace doors {

using namespace r117;

// Three daruma in the room, white, black and gold, each with a hatch in its belly.
class R117ShikakeDaruma : public Component {
public:
    NodeRef m_HatchWObj, m_HatchBObj, m_HatchGObj;

    void InitProc() {
        for (const Hatch& hatch : kHatches)
            (this->*hatch.node)->SetEuler({0, 0, Once(hatch.eventNo) ? hatch.angle : 0});
    }
    void OpenHatchW() { Open(kHatches[0]); }
    void OpenHatchB() { Open(kHatches[1]); }
    void OpenHatchG() { Open(kHatches[2]); }

private:
    struct Hatch {
        NodeRef R117ShikakeDaruma::*node;
        int eventNo;
        float angle;
        int screenNo;
    };
    static constexpr std::array<Hatch, 3> kHatches{{{&R117ShikakeDaruma::m_HatchWObj, kHatchWOpen, 60, kHatchWScreen},
                                                    {&R117ShikakeDaruma::m_HatchBObj, kHatchBOpen, -60, kHatchBScreen},
                                                    {&R117ShikakeDaruma::m_HatchGObj, kHatchGOpen, 60, kHatchGScreen}}};

    void Open(const Hatch& hatch) {
        SaveEvent(hatch.eventNo);
        PlaySound("PlayOpenBoxSound");
        Animate(this->*hatch.node).TurnBy({0, 0, hatch.angle}, kOpenTime).Then(this, [screen = hatch.screenNo] {
            GoToScreen(screen);
        });
    }
};
DOORS_COMPONENT(R117ShikakeDaruma, FIELDS(m_HatchWObj, m_HatchBObj, m_HatchGObj),
                OPERATIONS(InitProc, OpenHatchW, OpenHatchB, OpenHatchG));

// The box of sweets with four dials. A dial unit of its screen turns the dials; the box sets them straight as the
// room loads, and lifts its lid once they are right.
class R117ShikakeWagashiDial : public Component {
public:
    std::vector<NodeRef> m_DialObj = std::vector<NodeRef>(4);
    NodeRef m_FutaObj;

    static constexpr float kLidOpen = -110;

    void InitProc() {
        for (NodeRef dial : m_DialObj) dial->SetEuler(Vec3(0));
        m_FutaObj->SetEuler({0, 0, Once(kDialBoxOpen) ? kLidOpen : 0});
    }
    void OpenFuta() {
        PlaySound("PlayOpenBoxSound");
        Animate(m_FutaObj).TurnBy({0, 0, kLidOpen}, kOpenTime).Then(this, [] { GoToScreen(kDialBoxOpenScreen); });
    }
};
DOORS_COMPONENT(R117ShikakeWagashiDial, FIELDS(m_DialObj, m_FutaObj), OPERATIONS(InitProc, OpenFuta));

// On the hanging scroll's screen: the first tap unrolls it, a later one goes through to the room behind it.
class R117ShikakeKakejiku : public Component {
public:
    static constexpr float kUnrollTime = 0.5f;

    void OnKakejikuButton() {
        if (std::exchange(m_OnButton, true)) return;
        if (std::exchange(m_OnOpen, true)) return GoToScreen(kScrollRoomScreen);
        m_KakejikuObj->Send("OpenKakejiku");
        After(kUnrollTime, [this] { SetFalseOnButton(); });
    }
    void SetFalseOnButton() { m_OnButton = false; }

private:
    void OnCreate() override { m_KakejikuObj = RoomObject(kKakejikuPath); }
    // It is rolled up again as the player leaves.
    void OnDestroy() override {
        if (m_KakejikuObj && !m_KakejikuObj->IsDestroyed()) m_KakejikuObj->Send("CloseKakejiku");
    }

    NodeRef m_KakejikuObj;
    bool m_OnOpen = false, m_OnButton = false;
};
DOORS_COMPONENT(R117ShikakeKakejiku, OPERATIONS(OnKakejikuButton, SetFalseOnButton));

// Where the hidden scroll hangs rolled up: a tap unrolls it and looks at it.
class R117ShikakeKakushiKakejikuScreen : public Component {
public:
    void OnKakejikuButton() {
        if (std::exchange(m_OnButton, true)) return;
        SendTo(tag::kRoomController, "OpenKakushiKakejiku");
        GoToScreen(kHiddenScrollScreen);
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R117ShikakeKakushiKakejikuScreen, OPERATIONS(OnKakejikuButton));

// The paper lamp: a panel slides off its side, its light comes on, and the ceiling above it opens and lets a rope
// ladder down.
class R117ShikakeAndon : public Component {
public:
    NodeRef m_SlideObj, m_TenjoHirakiObj, m_HashigoObj, m_CordObj;
    Ref<MeshRenderer> m_LampRenderer;

    static constexpr float kSlideOpenX = -5, kHatchOpen = -90, kLadderRaisedY = 11.26f;

    void InitProc() {
        m_SlideObj->SetPosition(Once(kLampSlideOpen) ? WithX(m_SlidePosBK, kSlideOpenX) : m_SlidePosBK);
        m_LampRenderer->color = kWhite;
        const bool lit = Once(kLampLit);
        m_LampRenderer->emission = lit ? kWhite : kBlack;
        m_TenjoHirakiObj->SetEuler({0, 0, lit ? kHatchOpen : 0});
        m_CordObj->SetActive(!lit);
        m_HashigoObj->SetPosition(lit ? m_HashigoPosBK : WithY(m_HashigoPosBK, kLadderRaisedY));
    }
    void OpenSlide() {
        SaveEvent(kLampSlideOpen);
        PlaySound("PlayOpenShoruiCaseSound");
        Animate(m_SlideObj).MoveTo(Axis::x, kSlideOpenX, kOpenTime).Then(this, [] { GoToScreen(kLampOpenScreen); });
    }
    void TentoLamp() {
        PlaySound("PlaySwitchSound");
        m_LampRenderer->color = kWhite;
        m_LampRenderer->emission = kWhite;
        After(1.5f, [] { GoToScreen(kLampLitScreen); });
    }
    void OpenTenjo() { Run(CoOpenTenjo()); }

private:
    void OnCreate() override {
        m_SlidePosBK = m_SlideObj->Position();
        m_HashigoPosBK = m_HashigoObj->Position();
    }
    static Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
    static Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }

    Routine CoOpenTenjo() {
        PlaySound("PlayOpenHirakidoSound2");
        // The cord that ties the hatch to the lamp lets go as the hatch swings down.
        m_CordObj->SetActive(false);
        Animate(m_TenjoHirakiObj).TurnBy({0, 0, kHatchOpen}, kOpenTime);
        co_await Seconds(1.3f);
        Animate(m_HashigoObj).MoveTo(Axis::y, m_HashigoPosBK.y, 1.5f);
        co_await Seconds(2.5f);
        GoToScreen(kLadderDownScreen);
    }

    Vec3 m_SlidePosBK{0}, m_HashigoPosBK{0};
};
DOORS_COMPONENT(R117ShikakeAndon, FIELDS(m_SlideObj, m_LampRenderer, m_TenjoHirakiObj, m_HashigoObj, m_CordObj),
                OPERATIONS(InitProc, OpenSlide, TentoLamp, OpenTenjo));

}  // namespace doors
