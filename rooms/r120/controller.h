#pragma once

#include <array>

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "engine/draw/sky.h"
#include "rooms/r120/names.h"

namespace doors::r120 {

// The seaside cafe. It keeps the figurine board's two keys, rebuilds the room from its flags through the mechanisms
// below "ShikakeObj", turns the sky for each part of the room, takes the player up the ladder, lowers the
// drawbridge, poses the room for the clear picture and plays the room's own clips.
class Room120Controller : public RoomController {
public:
    static constexpr std::array<int, kFigurines> kNoPlaces{CONST_TORI_NASHI, CONST_TORI_NASHI, CONST_TORI_NASHI,
                                                           CONST_TORI_NASHI};
    static constexpr std::array<bool, kFigurines> kFirstBeaks{true, false, false, false};

    // Place to figurine, and figurine to beak turned. Every entry into the room refills them from the store.
    static inline std::array<int, kFigurines> m_ToriPos = kNoPlaces;
    static inline std::array<bool, kFigurines> m_OnToriKuchibashi = kFirstBeaks;

    NodeRef m_HaneBashiObj;
    // The winch in the loft, whose handle goes round while the drawbridge comes down.
    NodeRef m_WinchObj;
    Ref<SkyMaterial> m_SkyBoxMaterial;
    SoundRef m_HashigoSound, m_HanebashiSound, m_WipeSound, m_TrumpSound;
    // The ship's horn as it comes in to the pier.
    SoundRef m_HornSound;

    Room120Controller() : RoomController({kToriPosKey, kToriKuchibashiKey}) {}

    void InitRoom() override;
    static void LoadRoomData();
    static void KeepFigurinesFound();
    static void SaveToriPos();
    static void SaveToriKuchibashi();

    void SetSkyBoxRotate(float rotate) { m_SkyBoxMaterial->rotation = rotate; }
    void SetSkyBoxRotateScreen100() { SetSkyBoxRotate(189); }
    void SetSkyBoxRotateScreen300() { SetSkyBoxRotate(151); }
    void SetSkyBoxRotateScreen600() { SetSkyBoxRotate(159); }

    void AgaruHashigo();
    void OrosuHanebashi();
    // Boarding the ship ends the room; once boarded, the same tap plays the ending again.
    void NoruShip();
    // A solved lock no longer needs the close looks at its clue, so they no longer hold the hints.
    void SeeMenuClues() { SaveEvent(kMenuClueSeen, kMenuClue2Seen); }
    void SeeTeaClue() { SaveEvent(kTeaClueSeen); }
    void SeeSafeClues() { SaveEvent(kCupLifted); }
    void SeeCakeClues() {
        SaveEvent(kCakeClue1Seen, kCakeClue2Seen);
        SaveEvent(kCakeClue3Seen, kCakeClue4Seen);
    }
    void SetClearScreenObject();

    void PlayAudioSound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }
    void PlayHashigoSound() { PlayAudioSound(m_HashigoSound); }
    void PlayWipeSound() { PlayAudioSound(m_WipeSound); }
    void PlayTrumpSound() { PlayAudioSound(m_TrumpSound); }
    void PlayHornSound() { PlayAudioSound(m_HornSound); }

private:
    void OnCreate() override;
    bool IsBusy() const override { return m_Climb.IsClimbing() || m_Lowering || m_Boarding; }

    Ref<AudioSource> m_AudioSource;
    FloorClimb m_Climb{Color::Bytes(67, 46, 38)};
    bool m_Lowering = false, m_Boarding = false;
};

}  // namespace doors::r120
