// The wall switch, whose lamp glows green while the light is on and orange while it is off, and the moon stand on the
// bay window's sill. The third moon on the stand in the dark brings the colour back.
#include <vector>

#include "core/common/sound.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r115/controller.h"
#include "rooms/r115/names.h"
#include "units/kind.h"

namespace doors {

using namespace r115;

class R115ShikakeDentoSwitch : public Component {
public:
    static constexpr Color CONST_GREEN_COLOR = Color::Bytes(22, 255, 4), CONST_ORANGE_COLOR = Color::Bytes(255, 158, 4);
    static constexpr Color CONST_GREEN_EMISSION_COLOR{0.05f, 0.05f, 0.05f, 1},
        CONST_ORANGE_EMISSION_COLOR{0.05f, 0.05f, 0.05f, 1};

    NodeRef m_DentoSwitchLampObj, m_TenjoLightAkariGrpObj, m_LightOffMadoObj, m_LightOffDemadoObj;
    NodeRef m_MoonDaiObj, m_MoonDaiLightOffObj;

    void InitProc() {
        m_DentoSwitchLampObj->Show();
        SetObjectLampOn();
        SetLampOnMoonDai();
    }
    void SetObjectLampOn() {
        SetLampColor(CONST_GREEN_COLOR, CONST_GREEN_EMISSION_COLOR);
        m_TenjoLightAkariGrpObj->Show();
        SetActiveMadoSotoLightOff(false);
        SetLampOnMoonDai();
    }
    void SetObjectLampOff() {
        SetLampColor(CONST_ORANGE_COLOR, CONST_ORANGE_EMISSION_COLOR);
        m_TenjoLightAkariGrpObj->Hide();
        SetActiveMadoSotoLightOff(true);
        SetLampOffMoonDai();
    }
    void PushLightSwitch() {
        if (Room115Controller::onLight)
            LightOff();
        else
            LightOn();
    }
    void UnDispLampObj() { m_DentoSwitchLampObj->Hide(); }

private:
    void OnCreate() override { m_DentoSwitchLampRenderer = m_DentoSwitchLampObj->Get<MeshRenderer>(); }

    void SetLampColor(Color color, Color emission) {
        m_DentoSwitchLampRenderer->color = color;
        m_DentoSwitchLampRenderer->emission = emission;
    }
    void SetActiveMadoSotoLightOff(bool dark) {
        m_LightOffMadoObj->SetActive(dark);
        SetActiveDemadoSotoLightOff(dark);
    }
    void SetActiveDemadoSotoLightOff(bool dark) {
        if (!dark || Once(kCurtainOpen)) m_LightOffDemadoObj->SetActive(dark);
    }
    void SetLampOnMoonDai() {
        m_MoonDaiObj->Show();
        m_MoonDaiLightOffObj->Hide();
    }
    void SetLampOffMoonDai() {
        if (Until(kCurtainOpen)) return;
        m_MoonDaiObj->Hide();
        m_MoonDaiLightOffObj->Show();
    }

    // The switch that puts out the light with all three moons on the stand is the one that brings the colour back.
    void LightOff() {
        PlaySound("PlaySwitchSound");
        SetObjectLampOff();
        SendToRoom("SetLightOffRoom");
        if (AreAllEventsSet({kRedMoonPlaced, kGreenMoonPlaced, kBlueMoonPlaced}) && Until(kRoomInColour)) {
            SaveEvent(kRoomInColour);
            StartCinema();
            // The lamp flickers while the moons wake.
            Animate(m_DentoSwitchLampObj).PunchScale(Vec3(1.5f), 1, 4);
            GoToScreenAfter(*this, kShineScreen, 1);
        } else {
            GoToScreen(kDarkSwitchScreen);
        }
    }
    void LightOn() {
        PlaySound("PlaySwitchSound");
        SetObjectLampOn();
        SendToRoom("SetLightOnRoom");
        GoToScreen(kLitSwitchScreen);
    }

    Ref<MeshRenderer> m_DentoSwitchLampRenderer;
};
DOORS_COMPONENT(R115ShikakeDentoSwitch,
                FIELDS(m_DentoSwitchLampObj, m_TenjoLightAkariGrpObj, m_LightOffMadoObj, m_LightOffDemadoObj,
                       m_MoonDaiObj, m_MoonDaiLightOffObj),
                OPERATIONS(InitProc, SetObjectLampOn, SetObjectLampOff, PushLightSwitch, UnDispLampObj));

// The switch's tap area.
class R115ShikakeDentoSwitchScreen : public Component {
public:
    void OnDentoButton() { SendToShikake(kDentoSwitchPath, "PushLightSwitch"); }
};
DOORS_COMPONENT(R115ShikakeDentoSwitchScreen, OPERATIONS(OnDentoButton));

// The constellation among the faint stars of the dark window, which only the telescope's view shows.
class R115ShikakeScopeSky : public Component {
public:
    NodeRef m_SkyObj;

    void DispSky() { m_SkyObj->Show(); }
    void UnDispSky() { m_SkyObj->Hide(); }
};
DOORS_COMPONENT(R115ShikakeScopeSky, FIELDS(m_SkyObj), OPERATIONS(DispSky, UnDispSky));

class R115ShikakeSetMoon : public Component {
public:
    struct Moon {
        int item, eventNo;
    };
    static constexpr std::array<Moon, 3> kMoons{
        {{kMoonRed, kRedMoonPlaced}, {kMoonGreen, kGreenMoonPlaced}, {kMoonBlue, kBlueMoonPlaced}}};

    // Each cradle's mark shows the moon that it wants until that moon sits in it.
    std::array<NodeRef, 3> m_MoonObj, m_CradleObj, m_MarkObj;
    std::array<Template, 3> m_EffShinePrefab;
    Template m_EffStarsPrefab;
    std::array<Vec3, 3> m_ShinePos{Vec3(7.471f, 3.02f, -5.058f), Vec3(6.974f, 3.02f, -5.058f),
                                   Vec3(6.493f, 3.02f, -5.058f)};
    Vec3 m_StarsPos{0.23f, 1.4f, 7.75f};
    // Each moon chimes as it shines, higher each time, and a longer run of chimes greets the colour.
    std::array<SoundRef, 3> m_ShineSound;
    SoundRef m_ColourSound;

    void InitProc() {
        for (size_t moon = 0; moon < kMoons.size(); ++moon) m_MoonObj[moon]->SetActive(Once(kMoons[moon].eventNo));
    }
    // True when that moon completes the stand in the dark.
    bool PutMoonProc(int moon) {
        PlaySound("PlaySetItemSound");
        m_MoonObj[moon]->Show();
        m_MarkObj[moon]->Hide();
        Animate(m_MoonObj[moon]).PunchScale(Vec3(0.4f), 1, 2);
        if (CheckKaijo()) return true;
        if (AreAllEventsSet({kRedMoonPlaced, kGreenMoonPlaced, kBlueMoonPlaced})) Run(Ready());
        return false;
    }
    // A cradle that is offered anything but its own moon, or nothing, says so and rocks.
    void RefuseMoon(int moon) {
        PlaySound("PlayLockKeySound");
        if (m_Refusal.IsPlaying()) return;
        m_Refusal = Animate(m_CradleObj[moon]).PunchPosition({0.02f, 0, 0}, 0.5f, 6);
        Animate(m_CradleObj[moon]).PunchRotation({0, 0, 12}, 0.5f, 6);
    }
    static bool CheckKaijo() {
        return !Room115Controller::onLight && AreAllEventsSet({kRedMoonPlaced, kGreenMoonPlaced, kBlueMoonPlaced});
    }
    // Each moon shines in turn, and then the colour comes back.
    void ChangeColorRoom() { Run(Shine()); }
    void DispEffStars() { MakeEffect(m_EffStarsPrefab, m_StarsPos); }

private:
    // With all three on the stand in the light, the moons stir together and chime softly: they are ready, and wait.
    Routine Ready() {
        co_await Seconds(0.6f);
        for (NodeRef moon : m_MoonObj) Animate(moon).PunchScale(Vec3(0.3f), 0.8f, 2);
        PlayClip(m_ShineSound[0]);
    }
    Routine Shine() {
        for (size_t moon = 0; moon < kMoons.size(); ++moon) {
            m_Shines.push_back(MakeEffect(m_EffShinePrefab[moon], m_ShinePos[moon]));
            PlayClip(m_ShineSound[moon]);
            Animate(m_MoonObj[moon]).PunchScale(Vec3(0.5f), 1, 3);
            co_await Seconds(moon + 1 < kMoons.size() ? 1.f : 3.f);
        }
        for (NodeRef& shine : m_Shines) shine->Destroy();
        m_Shines.clear();
        PlayClip(m_ColourSound);
        GoToScreen(kColourScreen);
    }
    void PlayClip(const SoundRef& clip) {
        if (!m_AudioSource) m_AudioSource = GetNode().Get<AudioSource>();
        PlayOwnSound(m_AudioSource, clip);
    }
    NodeRef MakeEffect(const Template& effect, Vec3 at) {
        NodeRef made = Instantiate(effect, GetNode());
        made->SetWorldPosition(at);
        made->SetEuler({-90, 0, 0});
        return made;
    }

    // The halos that the shine leaves, put out when the colour comes back.
    std::vector<NodeRef> m_Shines;
    Tween m_Refusal;
    Ref<AudioSource> m_AudioSource;
};
DOORS_COMPONENT(R115ShikakeSetMoon,
                FIELDS(m_MoonObj, m_CradleObj, m_MarkObj, m_EffShinePrefab, m_EffStarsPrefab, m_ShinePos, m_StarsPos,
                       m_ShineSound, m_ColourSound),
                OPERATIONS(InitProc, ChangeColorRoom, DispEffStars));

// A button over each moon's place on the stand. Only that moon goes there.
class R115ShikakeSetMoonScreen : public UnitShikake {
    void SetUp() override { m_ShikakeSetMoon = ShikakeObject(kSetMoonPath)->Get<R115ShikakeSetMoon>(); }
    void PlayTapSound() override {}
    void OnPress(int moon) override {
        const auto& [item, eventNo] = R115ShikakeSetMoon::kMoons.at(moon);
        // A place without its moon says so; only that moon goes there.
        if (!IsItemSelected(item) || Once(eventNo)) return m_ShikakeSetMoon->RefuseMoon(moon);
        SaveEvent(eventNo);
        DeleteItem(item);
        if (m_ShikakeSetMoon->PutMoonProc(moon)) Unlock();
    }

    Ref<R115ShikakeSetMoon> m_ShikakeSetMoon;
};
DOORS_UNIT(R115ShikakeSetMoonScreen, UnitShikake,
           kind.Taps({"OnMoonRedButton", "OnMoonGreenButton", "OnMoonBlueButton"},
                     &R115ShikakeSetMoonScreen::ButtonProc));

}  // namespace doors
