#pragma once

#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/motion/animator.h"

namespace doors::r110 {

// The blue mouse: it hands out the hot cakes, puts on the mittens and takes both cookies out of the oven. Its
// numbers are those of its parent, "CharaObj", where what it throws lands and stays.
class R110CharaNezumiBlue : public Component {
public:
    static constexpr int kHotCakes = 10, kButters = 4;

    Template m_HotCakePrefab, m_ButterPrefab, m_NezumiCookieStarPlatePrefab, m_NezumiCookieSaikoroPlatePrefab;
    NodeRef m_MitonLObj, m_MitonRObj, m_ShadowObj, m_ArmatureHandLObj;

    void InitNezumiBlue();
    void KubaruHotCake();
    void UketoruMiton() {
        m_Animator->SetTrigger("miton");
        Run(CoUketoruMiton());
    }
    void ModosuNezumiPos();
    void ToridasuCookieStar() { Toridasu(true); }
    void ToridasuCookieSaikoro() { Toridasu(false); }
    void DispNezumiOnHashigo();

    void AnimationEventHotCake();
    void AnimationEventKubaru();
    void AnimationEventEndKubaru();
    void AnimationEventDispMiton() { ShowMittens(true); }
    void AnimationEventEndTobiUtsuru() { DispShadowForTobiUtsuru(); }
    void AnimationEventStartMotiageru();
    void AnimationEventEndMotiageru();
    void AnimationEventEndPlateMiseru() { Run(CoEndPlateMiseru()); }
    void DispShadowForTobiUtsuru();

    // What is in the air now, for tests.
    int HotCakesThrown() const { return m_HotCakeCount; }
    int ButtersThrown() const { return m_ButterCount; }
    NodeRef HeldPlate() const { return m_NezumiCookiePlateObj; }

private:
    void OnCreate() override;
    NodeRef Home() const { return GetNode().Parent(); }
    void ShowMittens(bool shown);
    void PosePlate(float y, bool star);
    void Toridasu(bool star);
    void DropPlate();
    Routine CoEndKubaru();
    Routine CoUketoruMiton();
    Routine CoEndPlateMiseru();

    Ref<Animator> m_Animator;
    Vec3 m_PosBK{0};
    Quat m_RotateBK{1, 0, 0, 0};
    std::array<NodeRef, kHotCakes> m_HotCakeObj;
    std::array<NodeRef, kButters> m_ButterObj;
    int m_HotCakeCount = 0, m_ButterCount = 0;
    bool m_OnButter = false, m_OnAnimeCookieStar = false;
    NodeRef m_NezumiCookiePlateObj;
};

// A hot cake on its way to its stack: two cakes go to the first, four to the second, one to the third and three to
// the fourth.
class R110HotCake : public Component {
public:
    std::vector<Vec3> m_NageruPos{{13.784f, 1.8507f, 1.7002f},   {13.179f, 1.8507f, 0.64461f},
                                  {12.576f, 1.8507f, -0.40381f}, {11.973f, 1.8507f, -1.4467f},
                                  {13.784f, 1.9896f, 1.7002f},   {13.179f, 1.9896f, 0.64461f},
                                  {11.973f, 1.9905f, -1.4467f},  {13.179f, 2.1294f, 0.64461f},
                                  {11.973f, 2.1295f, -1.4467f},  {13.179f, 2.2691f, 0.64461f}};

    void ThrowHotCake(int n);
};

// A pat of butter, thrown in an arc onto the top of stack n.
class R110Butter : public Component {
public:
    std::vector<Vec3> m_NageruPos{{13.82f, 2.0785f, 1.4912f},
                                  {12.996f, 2.3579f, 0.73605f},
                                  {12.372f, 1.9398f, -0.46122f},
                                  {12.072f, 2.2187f, -1.2608f}};
    // The turn of each in flight.
    std::vector<Vec3> m_Kakudo{{0, -45, 0}, {0, 0, 0}, {0, -45, 0}, {0, 0, 0}};

    void ThrowButter(int n);
};

// The pink mouse: on the sofa, then at the cake with a cream bag, then with the party popper.
class R110CharaNezumiPink : public Component {
public:
    NodeRef m_CreamObj, m_CrackerObj, m_ShadowObj;
    Template m_EffToonConfettiPrefab;

    void InitNezumiPink();
    void SetPosCakeMae();
    void SetPosSofa();
    void SetSuwaruSofa();
    void KakuCake() { m_Animator->SetTrigger("miseru"); }
    void MiseruCracker() { m_Animator->SetTrigger("getCracker"); }

    void AnimationEventDispCream() { m_CreamObj->Show(); }
    void AnimationEventDispMaru() { SendToRoom("ChangeCakeTexture"); }
    void AnimationEventUnDispCream() { m_CreamObj->Hide(); }
    void AnimationEventEndKakuCake() { EndCinema(); }
    void AnimationEventDispCracker() { m_CrackerObj->Show(); }
    void AnimationEventDispEffCracker();

private:
    void OnCreate() override { m_Animator = Get<Animator>(); }
    void Stand(Vec3 at, std::optional<Color> shadow, const std::string& state);
    Routine CoCracker();

    Ref<Animator> m_Animator;
};

// Firework bangs at random intervals, while its node is shown.
class R110HanabiSound : public Component {
public:
    float m_StartWaitTime = 0.5f, m_FromWaitTime = 0.6f, m_ToWaitTime = 2.5f;

private:
    void OnEnable() override;
    void OnDisable() override { m_OnPlay = false; }
    void FixedUpdate() override;

    Ref<AudioSource> m_AudioSource;
    bool m_OnPlay = false;
    float m_WaitTime = 0, m_Timer = 0;
};

}  // namespace doors::r110
