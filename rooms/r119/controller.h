#pragma once

#include <array>
#include <optional>

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "rooms/r119/names.h"

namespace doors::r119 {

// The house with the rooftop. The mechanisms below "ShikakeObj" restore themselves; the controller keeps the cup
// stand and the riddle's variant, moves the rope, the cushion, the bolts, the doors and the train's hatch, and takes
// the player up and down the two ladders.
class Room119Controller : public RoomController {
public:
    static constexpr int CONST_CUP_NASHI = 9;
    // Stacking level 0 (bottom) to 3, to the cup that stands there: cup k is item k + 1.
    static std::array<int, kCupCount> m_CoffeeCupPos;
    // By cup: turned about in the zoom view.
    static std::array<bool, kCupCount> m_OnTurnCoffeeCup;
    // The key riddle's variant, 0 to 2, drawn once for a player.
    static int m_KeyNazo;

    NodeRef m_HintKeyRenderer;
    std::vector<PictureRef> m_KeyNazoTexture = std::vector<PictureRef>(kVariants);
    // The three cards of dice, on the train, under the clock and on the globe's stand, by variant: only the drawn
    // variant's card shows its dice, the other two a plain picture of their place, so that they do not read as clues.
    std::vector<NodeRef> m_KeyCardObj = std::vector<NodeRef>(kVariants);
    std::vector<PictureRef> m_KeyCardTexture = std::vector<PictureRef>(kVariants),
                            m_KeyCardPlainTexture = std::vector<PictureRef>(kVariants);
    NodeRef m_MadoRopeObj, m_CusionObj, m_BoltLObj, m_BoltRObj, m_SetItemHashigoObj, m_DoorObj, m_2heyaDoorObj,
        m_2heyaRack1Hiraki1Obj, m_TrainHatchObj;
    SoundRef m_FireSound, m_SmokeSound, m_HashigoSound, m_NejiSound, m_RopeKiruSound, m_DrawPictureSound;

    Room119Controller() : RoomController({kCupPosKey, kTurnCupKey}) {}

    void InitRoom() override;
    // A new game forgets the stand but keeps the variant.
    void DeleteRoomData();
    void DebugSaveProc();
    void DebugLoadProc();

    void SaveCoffeeCupPos() { kCupPosKey.SaveDigits(m_CoffeeCupPos); }
    void SaveOnTurnCoffeeCup() { kTurnCupKey.SaveDigits(m_OnTurnCoffeeCup); }
    void CutMadoRope();
    void PlayRopeKiruSound() { PlayAudioSound(m_RopeKiruSound); }
    void MochiageruCusion();
    void OrosuCusion() { m_CusionObj->SetPosition(m_CusionPosBK); }
    void HazusuBoltL() { HazusuBolt(m_BoltLObj); }
    void HazusuBoltR() { HazusuBolt(m_BoltRObj); }
    void PlayBoltSound() { PlayAudioSound(m_NejiSound); }
    void SetHashigo();
    // Up from the kitchen to the loft, and down from the loft into the second room.
    void AgaruHashigo();
    void OriruHashigo();
    // The ways back: down from the loft to the foot of its ladder by the kitchen window, and up from the second room
    // to the loft.
    void OriruLoftHashigo() { Climb(kWindowScreen, -kClimbLook); }
    void NoboruHashigo() { Climb(kLoftScreen, kClimbLook); }
    void OpenDoor();
    void Open2heyaRack1Hiraki1();
    void OpenTrainHatch();
    // The books only slide; once the numeral box is open they are no step of the way left to take.
    void PassBooks();
    void DispEffCandleFire() { SendToShikake("ShikakeCandle", "DispEffCandleFire"); }
    void SetClearScreenObject();

    void PlayAudioSound(SoundRef clip) { PlayOwnSound(m_AudioSource, std::move(clip)); }
    void PlayFireSound() { PlayAudioSound(m_FireSound); }
    void PlaySmokeSound() { PlayAudioSound(m_SmokeSound); }
    void PlayHashigoSound() { PlayAudioSound(m_HashigoSound); }
    void PlayDrawPictureSound() { PlayAudioSound(m_DrawPictureSound); }

    bool IsClimbing() const { return m_Climb.IsClimbing(); }
    static int ClueEvent() { return kKeyClue0Seen + m_KeyNazo; }

    // What the store holds, or nothing where a value is missing or not one that the room writes.
    static std::optional<std::array<int, kCupCount>> StoredCupPos(const RoomKey& key);
    static std::optional<std::array<bool, kCupCount>> StoredTurns(const RoomKey& key);
    static std::optional<int> StoredVariant(const RoomKey& key);

private:
    void OnCreate() override;
    bool IsBusy() const override { return m_Climb.IsClimbing(); }
    void LoadRoomData();
    void MatchStandToItems();
    void HazusuBolt(NodeRef bolt);
    static constexpr float kClimbLook = 0.35f;
    void Climb(int screenNo, float rise);

    Ref<AudioSource> m_AudioSource;
    Vec3 m_CusionPosBK{0};
    FloorClimb m_Climb{Color::Bytes(67, 46, 38)};
};

}  // namespace doors::r119
