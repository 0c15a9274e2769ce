// The wicker box in the basement: ten lights on its front, and a magic mallet inside that brings the item set.
#include "core/core.h"
#include "rooms/r117/names.h"
#include "units/kind.h"
#include "units/lights.h"

namespace doors {

using namespace r117;

// The box in the room. Its buttons are one model, but for as long as its lock is on screen, when the lock can
// colour them one by one. The code's numbers are in the box's own space, which holds its parts.
class R117ShikakeTsudura : public Component {
public:
    NodeRef m_ButtonGrpObj, m_ButtonObj, m_FutaObj, m_UchideKodutiObj, m_ItemSetObj;
    Template m_EffSmokeTemplate, m_EffUchideKodutiTemplate;

    // Poses the box from the saved events alone, without animation, so each branch must match
    // where the matching routine ends.
    void InitProc() {
        DispButtonGrp();
        if (Once(kWickerLightsSolved)) {
            m_FutaObj->SetPosition(kLidAside);
            m_FutaObj->SetEuler({-60, 45, 0});
        } else {
            m_FutaObj->SetPosition(m_FutaPosBK);
            m_FutaObj->SetEuler({0, 45, 0});
        }
        if (Once(kMalletSwung)) {
            m_UchideKodutiObj->Hide();
        } else {
            // The swing moves the mallet out of the box, so its place and turn are both put back
            // from the copies taken in OnCreate.
            m_UchideKodutiObj->SetPosition(m_UchideKodutiPosBK);
            m_UchideKodutiObj->SetRotation(m_UchideKodutiRotateBK);
        }
        m_ItemSetObj->SetActive(Between(kMalletSwung, kBundleTaken));
        // Clearing first keeps a repeated InitProc from leaving an older effect behind, since
        // DispEffUchideKoduti overwrites the only handle to it.
        DeleteEffUchideKoduti();
        if (Between(kWickerLightsSolved, kMalletSwung)) DispEffUchideKoduti();
    }
    void DispButtonGrp() { ShowRow(true); }
    void UnDispButtonGrp() { ShowRow(false); }
    void UnDispItemSet() { m_ItemSetObj->Hide(); }
    void OpenFuta() { Run(CoOpenFuta()); }
    // The event is saved before the animation starts, so a room loaded after an interrupted swing
    // already has the mallet hidden.
    void FuruUchideKoduti() {
        SaveEvent(kMalletSwung);
        Run(CoFuruUchideKoduti());
    }
    void DispEffUchideKoduti() {
        m_EffUchideKodutiObj = Effect(m_EffUchideKodutiTemplate, {-26.022f, 0.839f, -3.985f});
    }
    void DeleteEffUchideKoduti() {
        if (m_EffUchideKodutiObj) m_EffUchideKodutiObj->Destroy();
        // The handle is emptied so that a second call finds nothing to destroy.
        m_EffUchideKodutiObj = {};
    }
    void PlayKodutiSound() { PlayOwnSound(m_AudioSource); }

private:
    // kLidAside is also the solved pose in InitProc; the animation and a reload share it.
    static constexpr Vec3 kLidRaised{-26.55f, 1.58f, -4.46f}, kLidAside{-26.85f, 0.85f, -4.76f};

    // Takes the resting poses while nothing has moved yet; InitProc relies on them.
    void OnCreate() override {
        m_AudioSource = Get<AudioSource>();
        m_FutaPosBK = m_FutaObj->Position();
        m_UchideKodutiPosBK = m_UchideKodutiObj->Position();
        m_UchideKodutiRotateBK = m_UchideKodutiObj->Rotation();
    }
    void ShowRow(bool whole) {
        m_ButtonGrpObj->SetActive(whole);
        m_ButtonObj->SetActive(!whole);
    }
    // In the box's own space.
    NodeRef Effect(const Template& effect, Vec3 at) {
        NodeRef made = Instantiate(effect, &GetNode());
        made->SetPosition(at);
        made->SetEuler({-90, 0, 0});
        return made;
    }

    // The lid rises straight up, shifts to kLidRaised, then drops aside while tipping back. The
    // waits add up to 0.3 + 0.5 + 0.5 + 1 = 2.3 seconds before the screen changes, and each move
    // has ended before the next begins.
    Routine CoOpenFuta() {
        PlaySound("PlayOpenPresentBoxSound");
        Animate(m_FutaObj).MoveTo(Axis::y, kLidRaised.y, 0.5f);
        co_await Seconds(0.3f);
        DispEffUchideKoduti();
        co_await Seconds(0.5f);
        Animate(m_FutaObj).MoveTo(kLidRaised, 0.5f);
        co_await Seconds(0.5f);
        Animate(m_FutaObj).MoveTo(kLidAside, 0.5f);
        // Added to the closed turn of {0, 45, 0}, this gives the {-60, 45, 0} that InitProc sets.
        Animate(m_FutaObj).TurnBy({-60, 0, 0}, 0.3f);
        co_await Seconds(1);
        GoToScreen(kMalletScreen);
    }

    // One second of rest and two swings of 1.5 seconds bring the smoke at 4 seconds; the item set
    // shows at 4.5 and the screen changes at 5.
    Routine CoFuruUchideKoduti() {
        DeleteEffUchideKoduti();
        m_UchideKodutiObj->SetPosition({-24.44f, 2.72f, -1.7f});
        m_UchideKodutiObj->SetEuler({36.389f, 182.639f, 72.805f});
        // The inner node swings, so the outer one keeps the pose just set.
        NodeRef swinging = m_UchideKodutiObj->Find("r117_chika_uchide_koduti");
        co_await Seconds(1);
        for (int swing = 0; swing < 2; ++swing) {
            Animate(swinging).TurnBy({0, -30, 0}, 0.3f);
            co_await Seconds(0.3f);
            // The sound falls at the end of the 0.3 second downstroke.
            PlayKodutiSound();
            co_await Seconds(0.2f);
            Animate(swinging).TurnBy({0, 30, 0}, 0.5f);
            co_await Seconds(1);
        }
        Effect(m_EffSmokeTemplate, {-25.662f, 1.532f, -3.541f});
        SendTo(tag::kRoomController, "PlaySoundSmoke");
        // Mallet and item set trade places behind the smoke.
        m_UchideKodutiObj->Hide();
        co_await Seconds(0.5f);
        m_ItemSetObj->Show();
        co_await Seconds(0.5f);
        GoToScreen(kBundleScreen);
    }

    Ref<AudioSource> m_AudioSource;
    Vec3 m_FutaPosBK{0}, m_UchideKodutiPosBK{0};
    Quat m_UchideKodutiRotateBK{1, 0, 0, 0};
    NodeRef m_EffUchideKodutiObj;
};
// The lock's screen sends DispButtonGrp and UnDispButtonGrp as strings, so renaming either means
// changing it there too.
DOORS_COMPONENT(R117ShikakeTsudura,
                FIELDS(m_ButtonGrpObj, m_ButtonObj, m_FutaObj, m_UchideKodutiObj, m_ItemSetObj, m_EffSmokeTemplate,
                       m_EffUchideKodutiTemplate),
                OPERATIONS(InitProc, DispButtonGrp, UnDispButtonGrp, OpenFuta, FuruUchideKoduti, UnDispItemSet,
                           DispEffUchideKoduti, DeleteEffUchideKoduti, PlayKodutiSound));

// The lock of ten lights. The pattern is kept for the visit under "Iro10".
class R117ShikakeTsuduraScreen final : public LightsUnit {
    void OnCreate() override {
        m_ShikakeTsuduraObj = RoomObject(kTsuduraPath);
        // The separate buttons must be showing before the base class sets up, and the path prefix
        // below must be filled in by then too.
        m_ShikakeTsuduraObj->Send("UnDispButtonGrp");
        m_ObjKyotsuPass = fmt::format("{}/", kTsuduraPath);
        LightsUnit::OnCreate();
    }
    void SetUp() override {
        LightsUnit::SetUp();
        // Repaints only when a stored pattern came back, as the base set-up knows nothing of it: a
        // button whose input is nonzero gets m_OnColor, the others m_OffColor.
        if (RestoreInput(2))
            for (int button = 0; button < m_ButtonCount; ++button)
                Paint(button, m_Input[button] ? m_OnColor : m_OffColor);
    }
    void OnPressEnd(int /*button*/) override { StoreInput(); }
    void OnDestroy() override {
        // The box may already be gone when the whole room is torn down, so it is checked before
        // being told to show its single model again.
        if (m_ShikakeTsuduraObj && !m_ShikakeTsuduraObj->IsDestroyed()) m_ShikakeTsuduraObj->Send("DispButtonGrp");
    }

    NodeRef m_ShikakeTsuduraObj;
};
// The event set here is the one InitProc reads to leave the lid aside.
DOORS_UNIT(R117ShikakeTsuduraScreen, LightsUnit,
           kind.Buttons(10).PathList().Answer("m_Kaito").Key("Iro10").Pulse().Set(&Self::m_ScaleValue, 1.1f),
           kind.Set(&Self::m_EventNo, kWickerLightsSolved)
               .Set(&Self::m_OnMoveScreenAfterUnlock, true)
               .Set(&Self::m_MoveScreenNo, kWickerSolvedScreen));

}  // namespace doors
