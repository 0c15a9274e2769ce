#pragma once

#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/motion/animator.h"

namespace doors::r105 {

// The mouse who is dressed for the snow, goes out by its little door and pushes a snowball for the snowman.
class R105CharaNezumi : public Component {
public:
    NodeRef m_BoshiObj, m_TebukuroObj, m_NagagutsuObj, m_YukidamaObj, m_ShadowObj;
    // The gloves and the boots are two, one on each hand or foot, so the right ones are objects of their own.
    NodeRef m_TebukuroRObj, m_NagagutsuRObj;
    // Where it waits, stands at its door, walks out to, pushes the snowball from and to, and stands on the snowman.
    Pose m_StartPose, m_DoorPose, m_PushPose, m_SnowmanPose;
    Vec3 m_OutsidePos{0}, m_PushFar{0}, m_PushNear{0};
    // The crunch of the snow under the growing snowball.
    Ref<AudioSource> m_YukidamaSound;

    // Puts on a garment (the hat, the gloves or the boots: 0, 1, 2); the callback follows its joy.
    void PlayAnimeTsukeru(int garment, Callback onPlayAnimeTsukeruComplete);
    void AnimationEventEndYorokobu();
    void PlayAnimeTeFuru();
    void MoveDoorMae() { m_DoorPose.ApplyTo(&GetNode()); }
    void PlayAnimeSotoDeru() { Run(CoSotoDeru()); }
    void PlayAnimeYukidamaOsu();
    void StopAnimeYukidamaOsuLoop();
    void SetPosYukidarumaUe();
    void StopYukidamaSequence() { m_YukidamaSequence.Kill(); }

private:
    void Start() override;
    Routine CoSotoDeru();
    Routine CoTsukeru(int garment);
    // What the garment is, as worn: one object, or two.
    std::vector<NodeRef> Worn(int garment) const;
    void PlayAnimeYukidamaOsuLoop();
    // One push: the mouse out to `far` and back to `near` while the snowball grows.
    Sequence& AppendPush(Sequence& push);
    void SetShadow(Color color);
    Ref<Animator> Anim() { return Get<Animator>(); }

    Callback m_PlayAnimeTsukeruCallback;
    Sequence m_YukidamaSequence;
    bool m_OnYorokobu = false;
};

// The cook, who puts the ingredients away one by one, and throws them into the donut machine.
class R105CharaNezumiCook : public Component {
public:
    Template m_SetItemMilkPrefab, m_SetItemEggPrefab, m_SetItemDonutMotoPrefab, m_NageruEggPrefab;
    // Where a taken ingredient shows, where it goes as it is put away, and where a thrown one flies.
    Vec3 m_HeldAt{0}, m_PutAwayAt{0}, m_ThrowFrom{0};
    std::vector<Vec3> m_ThrowPath;
    // How the cook stands to throw, and after.
    Vec3 m_ThrowEuler{0}, m_RestEuler{0};

    // Takes an ingredient (milk, egg or mix: 0, 1, 2); the callback follows its putting away.
    void PlayAnimeShimau(int ingredient, Callback onPlayAnimeShimauComplete);
    void AnimationEventEndItemShimau();
    void PlayAnimeIreruZairyo() { Run(CoIreruZairyo()); }
    void PlayAnimeTeFuru();
    void AnimationEventEndYorokobu() {}

private:
    void Start() override { Get<Animator>()->Play("Taiki"); }
    Routine CoShimau(NodeRef held);
    Routine CoIreruZairyo();
    const Template& HeldTemplate(int ingredient) const;

    Callback m_PlayAnimeShimaucallback;
    bool m_OnYorokobu = false;
};

}  // namespace doors::r105
