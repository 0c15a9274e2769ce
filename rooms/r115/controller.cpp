/*
 * Drives the room's look through one colour grading: saturation follows the saved colour event,
 * brightness follows the light. SetInitPostProcess fetches that grading, so it has to run before
 * anything that calls Grading(). The flag onLight remembers the player's own light, while the hint
 * and scope views change only the picture, so the flag can put it back afterwards.
 */
#include "rooms/r115/controller.h"

#include "engine/draw/camera.h"
#include "rooms/r115/names.h"

namespace doors {

using namespace r115;

Ref<Room115Controller> Room115Controller::OfRoom() {
    NodeRef root = TryFindTagged(tag::kRoomController);
    return root ? root->TryGet<Room115Controller>() : Ref<Room115Controller>();
}

// The grading comes first, so that the mechanisms' InitProc finds it bound and the light already
// on. Hiding the flash and turning the door to zero undo what OpenDoor does.
void Room115Controller::InitRoom() {
    SetInitPostProcess();
    m_FlashRoomObj->Hide();
    m_DoorObj->SetEuler(Vec3(0));
    for (NodeRef mechanism : RoomObject("ShikakeObj")->Children()) mechanism->SendOptional("InitProc");
    SendToOptional(tag::kCharaNezumi, "InitPorc");
}

void Room115Controller::SetInitPostProcess() {
    Camera::Main()->Get<PostProcessLayer>()->SetEnabled(true);
    m_PostProcessVolume = m_PostProcessVolumeObj->Get<ColorGrading>();
    Grading().saturation = Once(kRoomInColour) ? 0 : kGrey;
    SetLightOnRoom();
}

// Sets the flag as well as the picture; being static, onLight would otherwise keep its value from
// an earlier visit.
void Room115Controller::SetLightOnRoom() {
    onLight = true;
    SetLightOnRoomProc();
}

void Room115Controller::SetLightOffRoom() {
    onLight = false;
    SetLightOffRoomProc();
}

// Fades from the present values, in the dark from saturation -100 and brightness -85, both to 0
// over five seconds. The flag is set at once, but the lamp and the lit objects change only when
// the fade ends.
void Room115Controller::SetColorRoom() {
    onLight = true;
    Sequence()
        .Append(AnimateValue(m_PostProcessVolume, Grading().saturation, 0, kColourTime))
        .Join(AnimateValue(m_PostProcessVolume, Grading().brightness, 0, kColourTime))
        .Call(this, [] {
            SendToShikake(kDentoSwitchPath, "SetObjectLampOn");
            GoToScreen(kStartScreen);
        });
}

void Room115Controller::OpenDoor() {
    m_FlashRoomObj->Show();
    PlaySound("PlayOpenDoorSound");
    Animate(m_DoorObj).TurnTo({0, -110, 0}, 1.5f).Then(this, [] {
        SendToShikake(kDentoSwitchPath, "UnDispLampObj");
        GoToScreen(kDoorOpenScreen);
        DispGameClear();
    });
}

// The scope's view also brings out the constellation among the faint stars, which the bare eye cannot make out.
void Room115Controller::DispHintHoshizora() {
    SetLightOnRoomProc();
    SendTo(tag::kGameController, "DispScope");
    SendToShikake(kScopeSkyPath, "DispSky");
}

// Returns to the dark without asking onLight, so it fits a view opened with the light off.
void Room115Controller::UnDispHintHoshizora() {
    SetLightOffRoomProc();
    SendTo(tag::kGameController, "UnDispScope");
    SendToShikake(kScopeSkyPath, "UnDispSky");
}

void Room115Controller::SetLightOnRoomForHint() {
    SetLightOnRoomProc();
    SendToShikake(kDentoSwitchPath, "SetObjectLampOn");
}

void Room115Controller::SetLightOffRoomForHint() {
    SetLightOffRoomProc();
    SendToShikake(kDentoSwitchPath, "SetObjectLampOff");
}

void Room115Controller::ModosuLightRoomForHint() {
    if (onLight)
        SetLightOnRoomForHint();
    else
        SetLightOffRoomForHint();
}

DOORS_COMPONENT(Room115Controller, BASE(RoomController), FIELDS(m_PostProcessVolumeObj, m_FlashRoomObj, m_DoorObj),
                OPERATIONS(SetInitPostProcess, OpenDoor, OpenFukuroHiraki, UnDispOpenBook, SetLightOnRoom,
                           SetLightOffRoom, SetLightOnRoomProc, SetLightOffRoomProc, SetColorRoom, DispHintHoshizora,
                           UnDispHintHoshizora, SetLightOnRoomForHint, SetLightOffRoomForHint, ModosuLightRoomForHint));

// Records its event once the room is in colour: a clue that can only be read in colour counts as seen from then on.
class R115CheckColorHint : public Component {
public:
    int m_EventNo = 0;

private:
    void Start() override {
        // Until keeps an event that is already set from being saved again.
        if (Once(kRoomInColour) && Until(m_EventNo)) SaveEvent(m_EventNo);
    }
};
DOORS_COMPONENT(R115CheckColorHint, FIELDS(m_EventNo));

}  // namespace doors
