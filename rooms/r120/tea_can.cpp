// The tea can on the counter: four buttons on its lid raise four rows of marks, and the right heights lift the lid
// off, with a packet of wet wipes rising out of the can.
#include "core/core.h"
#include "rooms/r120/names.h"
#include "units/heights.h"
#include "units/kind.h"

namespace doors {

using namespace r120;

// Each row has five marks, so a height runs from 0 to 5 and then starts again.
class R120ShikakeTeaCanTakasa4 : public HeightColumnUnit {
protected:
    int ValueCount() const override { return m_Marks.empty() ? 6 : static_cast<int>(m_Marks[0].size()) + 1; }
};
DOORS_UNIT(R120ShikakeTeaCanTakasa4, HeightColumnUnit, kind.Buttons(4).Set(&UnitShikake::m_DisplayGroup, "GrpMemori"),
           kind.Numbered("m_Memori{}Obj", &HeightColumnUnit::m_Marks),
           kind.Tag("m_Tag").Prefix().Paths().Answer("m_Ango").HintList().Key("Takasa4").LevelPush(),
           kind.Field("m_ScaleAnimeValue", &Self::m_ScaleValue, 0), FIELDS(m_OnScaleAnimeButton));

class R120ShikakeTeaCan : public Component {
public:
    NodeRef m_CanFutaObj, m_GetItemWetWipesObj;

    void InitProc() {
        if (Once(kTeaSolved)) kLidOff.ApplyTo(m_CanFutaObj);
        m_GetItemWetWipesObj->SetActive(Between(kTeaSolved, kWipesTaken));
    }
    void OpenCanFuta() { Run(CoOpenCanFuta()); }
    void UnDispGetItemWetWipes() { m_GetItemWetWipesObj->Hide(); }

private:
    inline static const Pose kLidOff = At({5.372f, 1.4395f, -4.7499f}, {-70, 0, 0});

    void OnCreate() override { m_GetItemWetWipesPosBK = m_GetItemWetWipesObj->Position(); }
    bool IsBusy() const override { return m_Opening; }

    Routine CoOpenCanFuta() {
        m_Opening = true;
        m_GetItemWetWipesObj->SetPosition({m_GetItemWetWipesPosBK.x, 1.4583f, m_GetItemWetWipesPosBK.z});
        m_GetItemWetWipesObj->Show();
        PlaySound("PlaySetPictureSideButtonSound");
        Animate(m_CanFutaObj).MoveTo(Axis::y, 1.65f, 0.5f);
        Animate(m_GetItemWetWipesObj).MoveTo(Axis::y, 1.528f, 0.8f);
        co_await Seconds(1);
        Animate(m_CanFutaObj).MoveTo(Axis::z, -4.7499f, 0.2f);
        Animate(m_CanFutaObj).TurnBy({-70, 0, 0}, 0.2f);
        co_await Seconds(0.4f);
        Animate(m_CanFutaObj).MoveTo(*kLidOff.position, 0.2f);
        co_await Seconds(1.2f);
        m_Opening = false;
        GoToScreen(kTeaLidOpenScreen);
    }

    Vec3 m_GetItemWetWipesPosBK{0};
    bool m_Opening = false;
};
DOORS_COMPONENT(R120ShikakeTeaCan, FIELDS(m_CanFutaObj, m_GetItemWetWipesObj),
                OPERATIONS(InitProc, OpenCanFuta, UnDispGetItemWetWipes));

}  // namespace doors
