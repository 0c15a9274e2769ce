// The harbour: the finished ship model is set on its stand, whose plate flips to raise a boarding ticket; once the
// ticket is taken the real ship sails in with the pink mouse aboard, and the ticket opens the gate to the pier.
#include "core/core.h"
#include "rooms/r120/names.h"

namespace doors {

using namespace r120;

namespace {

constexpr float kTicketStartZ = -4.137f, kShipStartZ = -17.53f, kSailTime = 5;
constexpr float kPaddleSpeed = 120, kPaddleRestSpeed = 12, kSlowTime = 2;

}  // namespace

class R120SetShipButton : public Component {
public:
    // Only the finished model, selected, goes on the stand; the plate rattles at one still missing parts.
    void OnSetShipButton() {
        if (!IsItemSelected(kShipModel)) return;
        if (Until(kShipComplete)) {
            ShikakeObject("ShikakeShipOkiDai")->Find("Plate")->Send("OnRattle");
            return;
        }
        SaveEvent(kShipOnStand);
        DeleteItem(kShipModel);
        ShikakeObject("ShikakeShipOkiDai")->Send("DispSetItemShip");
        StartCinema();
        GoToScreenAfter(*this, kTicketRisingScreen, 1);
    }
};
DOORS_COMPONENT(R120SetShipButton, OPERATIONS(OnSetShipButton));

class R120Ship : public Component {
public:
    NodeRef m_PadoruObj;
    bool m_OnKaiten = false;
    float m_Kakudo = 0;

    void StartKaitenPadoru() {
        m_Slowing.Kill();
        m_Kakudo = kPaddleSpeed;
        m_OnKaiten = true;
    }
    void StopKaitenPadoru() {
        m_Slowing =
            AnimateValue(this, m_Kakudo, kPaddleRestSpeed, kSlowTime).Then(this, [this] { m_OnKaiten = false; });
    }

private:
    void Update() override {
        if (m_OnKaiten) m_PadoruObj->Turn({m_Kakudo * DeltaTime(), 0, 0});
    }

    Tween m_Slowing;
};
DOORS_COMPONENT(R120Ship, FIELDS(m_PadoruObj), OPERATIONS(StartKaitenPadoru, StopKaitenPadoru));

class R120ShikakeShipOkiDai : public Component {
public:
    NodeRef m_SetItemShipObj, m_ShipObj, m_PlateObj, m_TicketObj;

    void InitProc() {
        m_SetItemShipObj->SetActive(Once(kShipOnStand));
        m_ShipObj->SetActive(Once(kTicketTaken));
        if (Once(kTicketTaken)) SendTo("CharaNezumi", "PlayAnimeFurimukuStatus");
        m_PlateObj->SetEuler(Once(kShipOnStand) ? Vec3(90, 0, 0) : Vec3(0));
        m_TicketObj->SetActive(Between(kShipOnStand, kTicketTaken));
    }
    void DispSetItemShip() {
        PlaySound("PlaySetItemSound");
        m_SetItemShipObj->Show();
    }
    void DetekuruTicket() { Run(CoDetekuruTicket()); }
    void UnDispTicket() { m_TicketObj->Hide(); }

    void KuruShip() {
        m_Sailing = true;
        m_ShipObj->SetPosition({m_ShipPosBK.x, m_ShipPosBK.y, kShipStartZ});
        m_ShipObj->Show();
        m_ShipObj->Send("StartKaitenPadoru");
        SendTo("CharaNezumi", "InitNezumiShip");
        SendToRoom("PlayHornSound");
        Animate(m_ShipObj).MoveTo(m_ShipPosBK, kSailTime).Easing(Ease::OutSine).Then(this, [this] {
            m_ShipObj->Send("StopKaitenPadoru");
            SendTo("CharaNezumi", "PlayAnimeFurimuku");
            After(2, [this] {
                m_Sailing = false;
                GoToScreen(kShipArrivedScreen);
            });
        });
    }

private:
    void OnCreate() override {
        m_ShipPosBK = m_ShipObj->Position();
        m_TicketPosBK = m_TicketObj->Position();
    }
    bool IsBusy() const override { return m_Sailing; }

    Routine CoDetekuruTicket() {
        m_TicketObj->SetPosition({m_TicketPosBK.x, m_TicketPosBK.y, kTicketStartZ});
        m_TicketObj->Show();
        PlaySound("PlayOpenBoxSound");
        Animate(m_PlateObj).TurnBy({90, 0, 0}, 0.8f);
        co_await Seconds(0.6f);
        Animate(m_TicketObj).MoveToWorld(Axis::z, WorldZ(m_TicketPosBK), 0.5f);
        co_await Seconds(1.3f);
        GoToScreen(kTicketScreen);
    }
    // The scene's z of a local position of the ticket.
    float WorldZ(Vec3 local) const {
        NodeRef parent = m_TicketObj->Parent();
        return parent ? (parent->WorldMatrix() * glm::vec4(local, 1)).z : local.z;
    }

    Vec3 m_ShipPosBK{0}, m_TicketPosBK{0};
    bool m_Sailing = false;
};
DOORS_COMPONENT(R120ShikakeShipOkiDai, FIELDS(m_SetItemShipObj, m_ShipObj, m_PlateObj, m_TicketObj),
                OPERATIONS(InitProc, DispSetItemShip, DetekuruTicket, UnDispTicket, KuruShip));

class R120ShikakeGate : public Component {
public:
    NodeRef m_GateLObj, m_GateRObj;

    void InitProc() {
        if (Until(kGateOpened)) return;
        m_GateLObj->SetEuler({0, -90, 0});
        m_GateRObj->SetEuler({0, 90, 0});
    }
    void OpenGate() {
        m_Opening = true;
        PlaySound("PlayOpenHirakidoSound2");
        Animate(m_GateRObj).TurnBy({0, 90, 0}, kGateTime);
        Animate(m_GateLObj).TurnBy({0, -90, 0}, kGateTime).Then(this, [this] {
            m_Opening = false;
            GoToScreen(kGateOpenScreen);
        });
    }

private:
    static constexpr float kGateTime = 1.2f;
    bool IsBusy() const override { return m_Opening; }
    bool m_Opening = false;
};
DOORS_COMPONENT(R120ShikakeGate, FIELDS(m_GateLObj, m_GateRObj), OPERATIONS(InitProc, OpenGate));

}  // namespace doors
