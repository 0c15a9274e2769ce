// The rabbit takes the trumpet only once it is small enough for it, plays it, and its clock opens.
#include "core/core.h"
#include "engine/audio_source.h"
#include "rooms/r111/names.h"
#include "rooms/r111/sizes.h"
#include "units/unit_shikake.h"

namespace doors::r111 {

class R111ShikakeUsagi : public Component {
public:
    NodeRef m_SetItemRappaObj, m_TokeiFutaObj;
    Template m_BatuPrefab;
    SoundRef m_RappaSound, m_RappaShortSound;
    // The rabbit on its stump, which fidgets when its paws are tapped empty.
    NodeRef m_UsagiObj;

    void Fidget() {
        if (m_UsagiObj) m_UsagiObj->Send("OnRattle");
    }

    void InitShikakeUsagi() {
        if (Once(kTrumpetGiven))
            DispSetItemRappa();
        else
            m_SetItemRappaObj->Hide();
        m_TokeiFutaObj->SetEuler(Once(kTrumpetGiven) ? kLidOpen : kLidShut);
    }
    void DispSetItemRappa() {
        m_SetItemRappaObj->SetPosition(m_RappaPos);
        m_SetItemRappaObj->SetScale(1);
        m_SetItemRappaObj->Show();
    }
    // The callback hears whether the rabbit took it.
    void TapRappaButton(std::function<void(bool)> done) {
        if (Once(kTrumpetSmall)) {
            SaveEvent(kTrumpetGiven);
            DeleteItem(kTrumpet);
            DispSetItemRappa();
            After(0.5f, [this] {
                PlayRappaSound(m_RappaShortSound);
                // A toot that is seen as well as heard, while the rabbit makes ready to play.
                Animate(m_SetItemRappaObj).PunchScale(Vec3(0.25f), 1.5f, 6);
            });
            return done(true);
        }
        bool big = Once(kTrumpetBig);
        Run(CoRefuse(big ? Vec3(-13.745f, 2.922f, -2.511f) : Vec3(-13.775f, 2.982097f, -2.687f), big ? 3.f : 2.f,
                     big ? 2.376f : 2.336f, std::move(done)));
    }
    void OpenTokeiFuta() {
        PlaySound("PlayOpenBoxSound");
        Animate(m_TokeiFutaObj).TurnTo(kLidOpen, 0.8f);
    }
    void UsagiPlayRappa() { Run(CoUsagiPlayRappa()); }
    void PlayRappaSound(const SoundRef& clip) { PlayOwnSound(Get<AudioSource>(), clip); }

private:
    static constexpr Vec3 kLidShut{0, 30, 0}, kLidOpen{110, 30, 0};

    void OnCreate() override { m_RappaPos = m_SetItemRappaObj->Position(); }
    Routine CoRefuse(Vec3 at, float scale, float sinkTo, std::function<void(bool)> done) {
        StartCinema();
        m_SetItemRappaObj->SetPosition(at);
        m_SetItemRappaObj->SetScale(scale);
        m_SetItemRappaObj->Show();
        co_await Seconds(1);
        Animate(m_SetItemRappaObj).MoveTo(Axis::y, sinkTo, 0.3f);
        co_await Seconds(1);
        NodeRef cross = Instantiate(m_BatuPrefab, GetNode());
        // Large, and in front of the rabbit's face, so that the refusal is not missed.
        cross->SetPosition({-13.25f, 2.45f, -2.25f});
        cross->SetEuler({0, 19.92f, 0});
        cross->SetScale(1.4f);
        PlaySound(kRefusalSound);
        co_await Seconds(1.5f);
        cross->Destroy();
        m_SetItemRappaObj->Hide();
        done(false);
        EndCinema();
    }
    Routine CoUsagiPlayRappa() {
        co_await Seconds(0.5f);
        PlayRappaSound(m_RappaSound);
        // The trumpet sways to the tune.
        Animate(m_SetItemRappaObj).PunchRotation({0, 0, 14}, 4, 8);
        co_await Seconds(4);
        GoToScreen(kClockOpensScreen);
    }

    Vec3 m_RappaPos{0};
};
DOORS_COMPONENT(R111ShikakeUsagi,
                FIELDS(m_SetItemRappaObj, m_TokeiFutaObj, m_BatuPrefab, m_RappaSound, m_RappaShortSound, m_UsagiObj),
                OPERATIONS(InitShikakeUsagi, DispSetItemRappa, OpenTokeiFuta, UsagiPlayRappa));

class R111ShikakeUsagiScreen : public UnitShikake {
public:
    void OnUsagiButton() {
        if (m_Busy) return;
        if (!IsItemSelected(kTrumpet)) {
            // The rabbit fidgets with its empty paws: it wants something.
            m_ShikakeUsagi->Fidget();
            return;
        }
        m_Busy = true;
        m_ShikakeUsagi->TapRappaButton([self = Ref<R111ShikakeUsagiScreen>(this)](bool taken) {
            if (!self) return;
            if (!taken) {
                self->m_Busy = false;
                return;
            }
            self->Run(CoMoveScreen());
        });
    }
    void MoveEnd() override { m_GrpButtonObj->Show(); }

private:
    static Routine CoMoveScreen() {
        StartCinema();
        co_await Seconds(2);
        GoToScreen(kRabbitPlaysScreen);
    }
    void SetUp() override { m_ShikakeUsagi = RoomObject(kUsagiPath)->Get<R111ShikakeUsagi>(); }

    Ref<R111ShikakeUsagi> m_ShikakeUsagi;
    bool m_Busy = false;
};
DOORS_COMPONENT(R111ShikakeUsagiScreen, BASE(UnitShikake), OPERATIONS(OnUsagiButton));

}  // namespace doors::r111
