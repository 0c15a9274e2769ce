#include "rooms/r117/controller.h"

#include "core/inventory/item_controller.h"
#include "engine/motion/animator.h"
#include "rooms/r117/names.h"
#include "ui/clear/clear_canvas.h"

namespace doors {

using namespace r117;

namespace {

using Room = Room117Controller;

// The screens from which the climbs back leave: the floor hatch, and the foot of the loft's ladder.
constexpr int kFloorHatchScreen = 110;
// How far and for how long the view moves as a climb begins.
constexpr float kClimbLook = 0.35f, kClimbLookTime = 2.4f;

// Messages for a scroll, by the name that the controller answers and the one that the scroll answers.
struct ScrollRelay {
    const char* message;
    NodeRef Room::*scroll;
    const char* sent;
};
constexpr ScrollRelay kScrollRelays[] = {
    {"OpenKakushiKakejiku", &Room::m_KakushiKakejikuObj, "OpenKakejiku"},
    {"CloseKakushiKakejiku", &Room::m_KakushiKakejikuObj, "CloseKakejiku"},
    {"OpenKakejikuForHint", &Room::m_KakejikuObj, "OpenKakejikuForHint"},
    {"CloseKakejikuForHint", &Room::m_KakejikuObj, "CloseKakejikuForHint"},
    {"ModosuKakejikuForHint", &Room::m_KakejikuObj, "ModosuKakejikuForHint"},
    {"OpenKakushiKakejikuForHint", &Room::m_KakushiKakejikuObj, "OpenKakejikuForHint"},
    {"CloseKakushiKakejikuForHint", &Room::m_KakushiKakejikuObj, "CloseKakejikuForHint"},
    {"ModosuKakushiKakejikuForHint", &Room::m_KakushiKakejikuObj, "ModosuKakejikuForHint"},
};

void AddScrollRelays(ClassBuilder<Room>& builder) {
    for (const ScrollRelay& relay : kScrollRelays)
        builder.OperationAs(relay.message, [&relay](Room& room) { (room.*relay.scroll)->Send(relay.sent); });
}

}  // namespace

DOORS_COMPONENT(Room117Controller, BASE(RoomController),
                FIELDS(m_SetItemKanzashiObj, m_KakejikuObj, m_KakushiKakejikuObj, m_SmokeSound, m_OriruHashigoSound,
                       m_OpenKakejikuSound),
                OPERATIONS(InitRoom, PlaySoundSmoke, PlaySoundOpenKakejiku, OriruHashigo, AgaruNawaHashigo,
                           NoboruHashigo, OriruNawaHashigo, DispSetItemKanzashi, OpenClearFusuma),
                AddScrollRelays(builder));

void Room117Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room117Controller::InitRoom() {
    for (NodeRef child : RoomObject("ShikakeObj")->Children()) child->SendOptional("InitProc");
    m_SetItemKanzashiObj->SetActive(Once(kHairpinSet));
}

void Room117Controller::PlayAudioSound(SoundRef clip) { PlayOwnSound(m_AudioSource, clip); }

// The view sinks or rises a little as the player takes to the ladder, until the colour covers it.
void Room117Controller::Climb(int screenNo, float rise) {
    if (m_Climb.IsClimbing()) return;
    PlayAudioSound(m_OriruHashigoSound);
    m_Climb.Start(*this, screenNo);
    if (Ref<Camera> camera = Camera::Main()) Animate(&camera->GetNode()).MoveBy({0, rise, 0}, kClimbLookTime);
}

void Room117Controller::OriruHashigo() { Climb(kBasementScreen, -kClimbLook); }
void Room117Controller::AgaruNawaHashigo() { Climb(kLoftScreen, kClimbLook); }
void Room117Controller::NoboruHashigo() { Climb(kFloorHatchScreen, kClimbLook); }
void Room117Controller::OriruNawaHashigo() { Climb(kLadderDownScreen, -kClimbLook); }

void Room117Controller::DispSetItemKanzashi() {
    PlaySound("PlaySetItemSound");
    m_SetItemKanzashiObj->Show();
}

void Room117Controller::OpenClearFusuma() { Find(kFusumaPath)->Send("OpenClearFusuma"); }

// A hanging scroll that unrolls. Hint pages may show it either way; m_OnOpen keeps how it really hangs.
class R117Kakejiku : public Component {
public:
    Ref<Animator> m_Animator;
    bool m_OnOpen = false;

    void OpenKakejiku() {
        m_OnOpen = true;
        m_Animator->SetTrigger("open");
        SendTo(tag::kRoomController, "PlaySoundOpenKakejiku");
    }
    void CloseKakejiku() {
        m_OnOpen = false;
        m_Animator->Play("closeStatus");
    }
    void OpenKakejikuForHint() { m_Animator->Play("openStatus"); }
    void CloseKakejikuForHint() { m_Animator->Play("closeStatus"); }
    void ModosuKakejikuForHint() { m_Animator->Play(m_OnOpen ? "openStatus" : "closeStatus"); }

private:
    void Start() override { CloseKakejiku(); }
};
DOORS_COMPONENT(R117Kakejiku, FIELDS(m_Animator),
                OPERATIONS(OpenKakejiku, CloseKakejiku, OpenKakejikuForHint, CloseKakejikuForHint,
                           ModosuKakejikuForHint));

// The room's sliding doors: they open on the last key, and seven pairs more slide apart as the room is cleared.
class R117ShikakeFusuma : public Component {
public:
    NodeRef m_JyomaeObj, m_FusumaLObj, m_FusumaRObj, m_ClearObj;

    // The lock goes with the last key, since the ending that follows it is lost if the player leaves meanwhile.
    void InitProc() {
        m_JyomaeObj->SetActive(Until(kRoomClearedEvent) && Until(kLastKeyUsed));
        m_ClearObj->Hide();
    }
    void UnDispJyomae() { m_JyomaeObj->Hide(); }
    void OpenFusuma() { Run(CoOpenFusuma()); }
    void OpenClearFusuma() { Run(CoOpenClearFusuma()); }

    static constexpr int kPairs = 7;
    static constexpr float kOpenX = 3.452f, kPairInterval = 0.65f, kPairTime = 0.5f, kFusumaTime = 1.5f;

private:
    Routine CoOpenFusuma() {
        m_ClearObj->Show();
        PlaySound("PlayOpenShojiSound");
        Animate(m_FusumaLObj).MoveTo(Axis::x, kOpenX, kFusumaTime);
        Animate(m_FusumaRObj).MoveTo(Axis::x, -kOpenX, kFusumaTime);
        co_await Seconds(kFusumaTime);
        GoToScreen(kClearDoorsScreen);
    }

    Routine CoOpenClearFusuma() {
        std::vector<std::pair<NodeRef, NodeRef>> pairs;
        for (int k = 1; k <= kPairs; ++k)
            pairs.emplace_back(m_ClearObj->Find(fmt::format("r117_clear_fusuma/r117_clear_fusumaL{}", k)),
                               m_ClearObj->Find(fmt::format("r117_clear_fusuma/r117_clear_fusumaR{}", k)));
        for (int k = 0; k < kPairs; ++k) {
            co_await Seconds(kPairInterval);
            PlaySound("PlayOpenShojiSound");
            Animate(pairs[k].first).MoveTo(Axis::x, kOpenX, kPairTime);
            Animate(pairs[k].second).MoveTo(Axis::x, -kOpenX, kPairTime);
            if (k == kPairs - 1) DispGameClear();
        }
    }
};
DOORS_COMPONENT(R117ShikakeFusuma, FIELDS(m_JyomaeObj, m_FusumaLObj, m_FusumaRObj, m_ClearObj),
                OPERATIONS(InitProc, UnDispJyomae, OpenFusuma, OpenClearFusuma));

class R117ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        struct Placing {
            float size, y;
        };
        const Placing placing = App::onAspect34 || App::onAspect4159 ? Placing{1400, -98}
                                : App::onAspect919                   ? Placing{1700, -114}
                                : App::onAspect12                    ? Placing{1700, -62}
                                                                     : Placing{1400, -82};
        m_ClearImageObj->size = Vec2(placing.size);
        m_ClearImageObj->SetPosition({0, placing.y, 0});
    }
};
DOORS_COMPONENT(R117ClearCanvas, BASE(ClearCanvas));

}  // namespace doors
