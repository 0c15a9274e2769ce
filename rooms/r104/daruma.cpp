// Three daruma, each with nine buttons behind a hatch in its belly.
#include "core/core.h"
#include "rooms/r104/names.h"
#include "units/kind.h"
#include "units/lights.h"

namespace doors {

using namespace r104;

class R104ShikakeDaruma : public Component {
public:
    struct Doll {
        const char* color;
        int eventNo;
        float angle;
        // The green one's event is saved by the piece that opens it.
        bool savesEvent;
    };
    static constexpr std::array<Doll, 3> kDolls{
        {{"Blue", kBlueDarumaOpen, 70, true}, {"Red", kRedDarumaOpen, 60, true}, {"Green", kTPiecePlaced, 70, false}}};

    // The buttons are there twice: as one model, and as nine that the lock can colour.
    struct Parts {
        NodeRef hatch, buttonGrp, buttonKo;
    };
    std::array<Parts, kDolls.size()> m_Parts;

    void InitShikakeDaruma() {
        for (size_t i = 0; i < kDolls.size(); ++i) {
            m_Parts[i].hatch->SetEuler({Once(kDolls[i].eventNo) ? kDolls[i].angle : 0, 0, 0});
            DispDarumaButtonGrp(i, true);
        }
    }

    void OpenDarumaHatch(size_t i) {
        if (kDolls[i].savesEvent) SaveEvent(kDolls[i].eventNo);
        PlaySound("PlayOpenBoxSound");
        Animate(m_Parts[i].hatch).TurnBy({kDolls[i].angle, 0, 0}, kOpenTime);
    }

    void DispDarumaButtonGrp(size_t i, bool shown) {
        m_Parts[i].buttonGrp->SetActive(shown);
        m_Parts[i].buttonKo->SetActive(!shown);
    }

    // Fields and operations go by the doll's colour: m_DarumaHatchBlueObj, OpenDarumaHatchBlue.
    static void AddByColor(ClassBuilder<R104ShikakeDaruma>& builder) {
        using Self = R104ShikakeDaruma;
        for (size_t i = 0; i < kDolls.size(); ++i) {
            std::string color = kDolls[i].color;
            auto field = [&](const std::string& name, NodeRef Parts::*part) {
                builder.FieldAt(name + color + "Obj",
                                [i, part](Self& self) -> NodeRef& { return self.m_Parts[i].*part; });
            };
            field("m_DarumaHatch", &Parts::hatch);
            field("m_DarumaButtonGrp", &Parts::buttonGrp);
            field("m_DarumaButtonKo", &Parts::buttonKo);
            builder.OperationAs("OpenDarumaHatch" + color, [i](Self& self) { self.OpenDarumaHatch(i); });
            builder.OperationAs("DispDarumaButtonGrp" + color, [i](Self& self) { self.DispDarumaButtonGrp(i, true); });
            builder.OperationAs("UnDispDarumaButtonGrp" + color,
                                [i](Self& self) { self.DispDarumaButtonGrp(i, false); });
        }
    }
};
DOORS_COMPONENT(R104ShikakeDaruma, OPERATIONS(InitShikakeDaruma), Self::AddByColor(builder));

// The lock on one daruma. The single buttons show for as long as it is on screen.
class R104ShikakeDarumaButtonOshi : public LightsUnit {
public:
    std::string m_DispButtonSendMessage, m_UnDispButtonSendMessage;

    void MoveEnd() override {
        LightsUnit::MoveEnd();
        m_ShikakeDarumaObj->Send(m_UnDispButtonSendMessage);
    }

private:
    void OnCreate() override {
        m_ShikakeDarumaObj = RoomObject(kDarumaPath);
        m_ObjKyotsuPass = fmt::format("{}/", kDarumaPath);
        m_OnMoveScreenAfterUnlock = true;
        LightsUnit::OnCreate();
    }
    void OnDestroy() override {
        if (m_ShikakeDarumaObj && !m_ShikakeDarumaObj->IsDestroyed()) m_ShikakeDarumaObj->Send(m_DispButtonSendMessage);
    }

    NodeRef m_ShikakeDarumaObj;
};
DOORS_UNIT(R104ShikakeDarumaButtonOshi, LightsUnit, kind.Buttons(9).PathList().Answer("m_Kaito"),
           FIELDS(m_DispButtonSendMessage, m_UnDispButtonSendMessage),
           builder.SendsTo("m_DispButtonSendMessage", kDarumaPath).SendsTo("m_UnDispButtonSendMessage", kDarumaPath));

}  // namespace doors
