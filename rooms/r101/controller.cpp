/*
 * Sets the living room up from saved events and the saved block slots. OnCreate notes where the
 * movable things stand in the scene, and InitRoom later places them relative to those notes, so
 * OnCreate has to run first. InitRoom loads the slots, lets the shelf arrange itself, resets what
 * is not kept, then applies the event flags through RestoreShown and RestorePoses. The slots live
 * in tsumikiPos, which the shelf's components in blocks.cpp also read and write.
 */
#include "rooms/r101/controller.h"

#include "engine/scene/per_world.h"

namespace doors::r101 {

// Lists the members that are reached by name. Other components send these operations as text, as
// blocks.cpp does with "SaveTsumikiPos", so a method's name and the strings that call it have to
// change together.
DOORS_COMPONENT(
    Room101Controller, BASE(RoomController),
    FIELDS(m_PictureObj, m_SetItemButtonObj, m_LampL_Renderer, m_LampR_Renderer, m_ShikakeBunchoButtonGrpObj,
           m_ShikakeBunchoButtonKoObj, m_ShikakeBunchoHikidashiObj, m_KumaNuigurumiObj, m_KumaNuigurumiOpenObj,
           m_SetItemSliderObj, m_WallHirakiObj, m_SujiTanaHirakiObj, m_ReizokoTobiraObj, m_DeskHikidashiObj,
           m_MirrorObj, m_MirrorReflectionObj),
    FIELDS(m_SofaObj, m_SofaKoteiRObj, m_SofaKoteiBoltRObj, m_SofaKoteiLObj, m_SofaKoteiBoltLObj,
           m_ShoruiCaseHikidashiObj, m_NejiRObj, m_NejiKanaguRObj, m_NejiLObj, m_NejiKanaguLObj, m_SetItemTokeiPartsObj,
           m_TokeiHariSObj, m_TokeiHariLObj, m_TokeiSound, m_AnimeKasaPrefab),
    FIELDS(m_AttacheCaseLockObj, m_AttacheCaseFutaObj, m_BookObj, m_TsumikiControllerObj, m_TakasaStar1Obj,
           m_TakasaStar2Obj, m_TakasaStar3Obj, m_TakasaStar4Obj, m_ShikakeTakasaHikidashiObj, m_DoorObj,
           m_FlashRoomObj),
    FIELDS(m_NezumiDoorObj, m_CharaNezumiObj, m_CharaNezumiHanaChotinObj, m_SetItemCheeseObj, m_CheeseZangaiObj,
           m_BehindNezumiDoorObj, m_CheeseCutscene, m_SleepCutscene, m_EffHatenaPrefab, m_EffIkariPrefab),
    FIELDS(m_GetItemSliderObj, m_GetItemButtonObj, m_GetItemKasaObj, m_GetItemSupanaObj, m_GetItemTokeiPartsObj,
           m_GetItemCheeseObj, m_GetItemDriverObj, m_GetItemMemoObj, m_GetItemLastKeyObj, m_GetItemTsumikiChaObj,
           m_GetItemTsumikiBlueObj, m_GetItemTsumikiPinkObj, m_GetItemTsumikiGreenObj),
    OPERATIONS(SaveTsumikiPos, UnDispGetItemSliderObj, UnDispGetItemKasaObj, UnDispGetItemSupanaObj,
               UnDispGetItemCheese, UnDispGetItemDriver, UnDispGetItemMemo, UnDispGetItemLastKey,
               UnDispGetItemTsumikiCha, UnDispGetItemTsumikiBlue, UnDispGetItemTsumikiPinkObj,
               UnDispGetItemTsumikiGreen),
    OPERATIONS(PushPictureLeftButton, PushPictureRightButton, EndTurnLeftPicture, EndTurnRightPicture,
               PlayKaitenPictureSound, DispSetItemButton, DispBunchoPictureForHint, DispYajirushiPictureForHint,
               ModosuPictureForHint),
    OPERATIONS(DispShikakeBunchoButtonGrpObj, DispShikakeBunchoButtonKoObj, OpenShikakeBunchoHikidashi,
               OpenSujiTanaHirakiObj, OpenWallHiraki, OpenShoruiCaseHikidashi, OpenDeskHikidashi,
               OpenShikakeTakasaHikidashi, OpenAttacheCaseFuta, OpenReizokoTobira, CloseReizokoTobira,
               OpenReizokoDoorForHint, CloseReizokoDoorForHint, ModosuReizokoDoorForHint, OpenSukoshiTsumikiFutaYellow,
               OpenDoor),
    OPERATIONS(TurnKumaNuigurumi, DispSetItemSlider, OpenKumaNuigurumi, UnDispGetItemButton, UseItemKasa,
               SetItemTokeiParts, TurnTokeiHari, TurnMirror, MotiageruBook, KaitenBook, SetInitPosBook),
    OPERATIONS(UnDispSofaKoteiR, UnDispSofaKoteiL, MoveSofa, UnDispNejiKanaguR, UnDispNejiKanaguL, CheckKaijoNeji,
               DetekuruNezumi, DispSetItemCheese, TapNezumiDoor, OpenNezumiDoor, CloseNezumiDoor));

namespace {

constexpr std::string_view CONST_KEY_TSUMIKI_POS = "TsumikiPos", CONST_KEY_SAVE_TSUMIKI_POS = "SaveTsumikiPos";
// Shared by loading and saving, so both use the same pair of names.
constexpr RoomKey kSlotsKey{CONST_KEY_TSUMIKI_POS, CONST_KEY_SAVE_TSUMIKI_POS};

// A row for something that slides: where it stands once the event has happened, then where it
// stands before. `rest` has to be the noted position and not the current one, or a second set-up
// would slide an open drawer further out.
PoseRow Slid(NodeRef node, Event event, Slide slide, Vec3 rest) {
    return {node, Once(event), At(slide.From(rest)), At(rest)};
}

// The same for something that turns, where the closed pose is kFront. What rests at another angle,
// such as the mirror, needs a row written out in full.
PoseRow Swung(NodeRef node, Event event, Vec3 angles) { return {node, Once(event), Turned(angles), Turned(kFront)}; }

}  // namespace

// A reference to storage that PerWorld provides, so assigning to it changes the slots for everyone
// who reads them.
BlockSlots& Room101Controller::tsumikiPos = PerWorld<BlockSlots>();

Room101Controller::Room101Controller() : RoomController({kSlotsKey}) {}

void Room101Controller::OnCreate() {
    RoomController::OnCreate();
    // These have to be read before anything has been moved. RestorePoses measures its slides from
    // them.
    m_ShikakeBunchoHikidashiPosBK = m_ShikakeBunchoHikidashiObj->Position();
    m_SofaPosBK = m_SofaObj->Position();
    m_ShoruiCaseHikidashiPosBK = m_ShoruiCaseHikidashiObj->Position();
    m_DeskHikidashiPosBK = m_DeskHikidashiObj->Position();
    m_ShikakeTakasaHikidashiPosBK = m_ShikakeTakasaHikidashiObj->Position();
    m_BookPosBK = m_BookObj->Position();
    m_BookRotateBK = m_BookObj->Rotation();
    for (int star = 0; star < kStarCount; ++star) m_TakasaStarPosBK[star] = Stars()[star]->Position();
}

// Index 0 is star 1. m_TakasaStarPosBK and SolvedStarPos go by the same index.
std::array<NodeRef, kStarCount> Room101Controller::Stars() const {
    return {m_TakasaStar1Obj, m_TakasaStar2Obj, m_TakasaStar3Obj, m_TakasaStar4Obj};
}

// Sets things both ways, closed as well as open, so it does not depend on how the room was left.
void Room101Controller::InitRoom() {
    // Has to come before InitTsumiki, which reconciles tsumikiPos with the flags and moves the
    // blocks to their slots.
    LoadTsumikiPos();
    m_TsumikiControllerObj->Send("InitTsumiki");

    // These always start at rest, whatever the player last did with them.
    m_PictureStatus = CONST_PICTURE_NUTRAL;
    ShowPicture(m_PictureStatus);
    DispShikakeBunchoButtonGrpObj();
    // The flag and the door's angle are reset together, because ModosuReizokoDoorForHint turns the
    // door to whatever the flag says.
    m_OnOpenReizoko = false;
    m_ReizokoTobiraObj->SetEuler(kFront);
    SetInitPosBook();
    m_DoorObj->SetEuler(kFront);
    m_FlashRoomObj->Hide();

    RestoreShown();
    RestorePoses();
    SetInitKumaNuigurumi();
    SetInitNezumi();
}

// Derives visibility from the events alone, so nothing about it needs saving. Until shows a thing
// before its event, Once after it, and Between from the first event up to the second: the slider
// appears when it is set and goes when the bear is opened. m_GetItemButtonObj and
// m_GetItemDriverObj have no row, so this method leaves them as they are.
void Room101Controller::RestoreShown() {
    ShowByEvent({
        {m_GetItemSliderObj, Until(kSliderTaken)},
        {m_GetItemKasaObj, Until(kUmbrellaTaken)},
        {m_GetItemSupanaObj, Until(kWrenchTaken)},
        {m_GetItemTokeiPartsObj, Until(kCogTaken)},
        {m_GetItemCheeseObj, Until(kCheeseTaken)},
        {m_GetItemMemoObj, Until(kMemoTaken)},
        {m_GetItemLastKeyObj, Until(kKeyTaken)},
        {m_GetItemTsumikiChaObj, Until(kBrownTaken)},
        {m_GetItemTsumikiBlueObj, Until(kBlueTaken)},
        {m_GetItemTsumikiPinkObj, Until(kPinkTaken)},
        {m_GetItemTsumikiGreenObj, Until(kGreenTaken)},
        {m_SetItemButtonObj, Once(kButtonSet)},
        {m_SetItemSliderObj, Between(kSliderSet, kBearOpened)},
        {m_SetItemTokeiPartsObj, Once(kCogSet)},
        {m_MirrorReflectionObj, Once(kMirrorTilted)},
        {m_SofaKoteiRObj, Until(kRightBoltOut)},
        {m_SofaKoteiBoltRObj, Until(kRightBoltOut)},
        {m_SofaKoteiLObj, Until(kLeftBoltOut)},
        {m_SofaKoteiBoltLObj, Until(kLeftBoltOut)},
        {m_NejiRObj, Until(kRightScrewOut)},
        {m_NejiKanaguRObj, Until(kRightScrewOut)},
        {m_NejiLObj, Until(kLeftScrewOut)},
        {m_NejiKanaguLObj, Until(kLeftScrewOut)},
    });
}

// Puts each thing straight into its final pose, with no animation. Parts that move together share
// an event: the clasp and the lid of the case follow kCaseOpen, and both clock hands follow
// kCogSet.
void Room101Controller::RestorePoses() {
    PoseByEvent({
        Slid(m_ShikakeBunchoHikidashiObj, kBirdDrawerOpen, kBirdDrawerSlide, m_ShikakeBunchoHikidashiPosBK),
        Slid(m_SofaObj, kSofaMoved, kSofaSlide, m_SofaPosBK),
        Slid(m_ShoruiCaseHikidashiObj, kFileDrawerOpen, kFileDrawerSlide, m_ShoruiCaseHikidashiPosBK),
        Slid(m_DeskHikidashiObj, kDeskOpen, kDeskDrawerSlide, m_DeskHikidashiPosBK),
        Slid(m_ShikakeTakasaHikidashiObj, kStarsSolved, kStarDrawerSlide, m_ShikakeTakasaHikidashiPosBK),
        Swung(m_WallHirakiObj, kFlapOpen, kFlapDown),
        Swung(m_SujiTanaHirakiObj, kCupboardOpen, kCupboardSwing),
        Swung(m_AttacheCaseLockObj, kCaseOpen, kClaspSwing),
        Swung(m_AttacheCaseFutaObj, kCaseOpen, kCaseLidSwing),
        Swung(m_TokeiHariSObj, kCogSet, kShortHandTurn),
        Swung(m_TokeiHariLObj, kCogSet, kLongHandTurn),
        {m_MirrorObj, Once(kMirrorTilted), Turned(kMirrorUpright + kMirrorTilt), Turned(kMirrorUpright)},
    });
    // The stars do not share one slide. Each has a solved place of its own, so they are set one by
    // one, and an unsolved row goes back to its noted places.
    for (int star = 0; star < kStarCount; ++star)
        Stars()[star]->SetPosition(Once(kStarsSolved) ? SolvedStarPos(star) : m_TakasaStarPosBK[star]);
    SetPosSetItemSliderObj();
}

// Falls back on empty slots whether the value is absent or unreadable, but only a value that
// exists is logged as damaged. Blocks already placed are not lost by this, since InitTsumiki gives
// them slots again from their flags.
void Room101Controller::LoadTsumikiPos() {
    auto saved = ParseSlots(Store().GetString(kSlotsKey.key));
    if (!saved && kSlotsKey.Exists()) LogDamagedValue(kSlotsKey.key);
    // Assigns through the reference, so the shelf sees the loaded slots at once.
    tsumikiPos = saved.value_or(kEmptySlots);
}

// Writes one digit a slot, from the left. The solved order is "2103", and ParseSlots reads the
// same form back.
void Room101Controller::SaveTsumikiPos() { kSlotsKey.SaveDigits(tsumikiPos); }

}  // namespace doors::r101
