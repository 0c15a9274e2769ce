#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/draw/effects.h"
#include "rooms/r115/names.h"

namespace doors::r115 {

// The grey study. It keeps the colour grading of the room's picture: grey until the moons shine in the dark, and
// darker while the light is off. It rebuilds the room from the flags, opens the exit and passes messages on to the
// mechanisms, which restore themselves.
class Room115Controller : public RoomController {
public:
    static constexpr float kGrey = -100, kDark = -85, kColourTime = 5;

    NodeRef m_PostProcessVolumeObj, m_FlashRoomObj, m_DoorObj;
    // The room's light, which every entry switches on.
    static inline bool onLight = true;

    Room115Controller() : RoomController({kFukuroPartsPosKey, kGlassBallPosKey}) {}

    void InitRoom() override;
    void SetInitPostProcess();
    void OpenDoor();
    void OpenFukuroHiraki() { SendToShikake(kFukuroPartsPath, "OpenFukuroHiraki"); }
    void UnDispOpenBook() { SendToShikake(kHintBookPath, "UnDispOpenBook"); }
    void SetLightOnRoom();
    void SetLightOffRoom();
    void SetLightOnRoomProc() { Grading().brightness = 0; }
    void SetLightOffRoomProc() { Grading().brightness = kDark; }
    void SetColorRoom();
    void DispHintHoshizora();
    void UnDispHintHoshizora();
    void SetLightOnRoomForHint();
    void SetLightOffRoomForHint();
    void ModosuLightRoomForHint();

    // Null outside the room.
    static Ref<Room115Controller> OfRoom();
    ColorGrading& Grading() const { return *m_PostProcessVolume; }

private:
    Ref<ColorGrading> m_PostProcessVolume;
};

}  // namespace doors::r115
