#pragma once

#include <array>
#include <vector>

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "rooms/r113/names.h"

namespace doors::r113 {

// The room of bees and sweets. The mechanisms below "ShikakeObj" restore themselves; the controller poses the
// bees and the cream cup, and runs the two bee flights and the cream going into the cup.
class Room113Controller : public RoomController {
public:
    static constexpr int kBees = 5;

    Template m_CharaBeePrefab;
    std::vector<NodeRef> m_CharaBeeObj = std::vector<NodeRef>(kBees);
    Vec3 m_BeeStartPos{-11.0871f, 2.708f, -2.704f};
    std::vector<Vec3> m_HoneyPotStartPos{{13.71f, 6.61f, 1.11f},
                                         {13.208f, 6.49f, 0.3422f},
                                         {13.047f, 6.62f, 1.28f},
                                         {13.65f, 6.274f, 2.84f},
                                         {11.17f, 3.72f, -1.92f}};
    std::vector<Vec3> m_HoneyPotRotate{{-26.512f, 72.363f, 7.265f},
                                       {-26.512f, 58.164f, 7.265f},
                                       {-24.335f, 113.155f, 11.414f},
                                       {-26.512f, 159.169f, 7.265f},
                                       {-26.512f, 64.262f, 7.265f}};
    std::vector<Vec3> m_HoneyPotEndPos{{14.992f, 3.358f, 1.38f},
                                       {14.3877f, 3.992f, 0.3422f},
                                       {14.032f, 2.78f, -0.209f},
                                       {14.788f, 2.189f, 1.071f},
                                       {14.214f, 2.176f, 0.081f}};
    NodeRef m_HintCupCreamObj;
    std::vector<NodeRef> m_HintCupCreamAnimeObj = std::vector<NodeRef>(3);
    SoundRef m_SmokeSound, m_SunaDokeiSound;
    // The swarm's hum, as the bees fly out and as they settle, so that no flight is silent.
    SoundRef m_HachiSound;

    void InitRoom() override;
    void DeleteCharaBee();
    // The bees fly out of the hive one a second, and the view moves to the swarm once the last has arrived.
    void TobitatsuMitsubachi();
    // The bees settle on the honey pots, and the view moves on.
    void TomaruHoneyPot();
    void IreruCream() { Run(CoIreruCream()); }
    void ResetShikakeJunbanDoor() { RoomObject(kDoorsPath)->Send("StartShikakeJunbanDoor"); }
    void PlaySmokeSound() { PlaySound(m_SmokeSound); }
    void PlaySunaDokeiSound() { PlaySound(m_SunaDokeiSound); }
    void PlaySound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }

private:
    void OnCreate() override;
    NodeRef MakeBee(int slot, Vec3 position, Vec3 euler);

    Routine CoTobitatsuMitsubachi();
    Routine TobitatsuMitsubachiBee(int slot);
    Routine CoTomaruHoneyPot();
    Routine TomaruHoneyPotBee(int slot);
    Routine CoIreruCream();

    Ref<AudioSource> m_AudioSource;
    // A flight begun while another runs takes its place.
    RoutineHandle m_Flight;
};

}  // namespace doors::r113
