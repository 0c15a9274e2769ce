#include "rooms/r101/controller.h"

#include "engine/scene/per_world.h"

namespace doors::r101 {

DOORS_COMPONENT(Room101Controller, BASE(RoomController),
                FIELDS(m_PictureObj, m_SetItemButtonObj, m_LampL_Renderer, m_LampR_Renderer,
                       m_ShikakeBunchoButtonGrpObj, m_ShikakeBunchoButtonKoObj, m_ShikakeBunchoHikidashiObj,
                       m_KumaNuigurumiObj, m_KumaNuigurumiOpenObj, m_SetItemSliderObj, m_WallHirakiObj,
                       m_SujiTanaHirakiObj, m_ReizokoTobiraObj, m_DeskHikidashiObj, m_MirrorObj, m_MirrorReflectionObj),
                FIELDS(m_SofaObj, m_SofaKoteiRObj, m_SofaKoteiBoltRObj, m_SofaKoteiLObj, m_SofaKoteiBoltLObj,
                       m_ShoruiCaseHikidashiObj, m_NejiRObj, m_NejiKanaguRObj, m_NejiLObj, m_NejiKanaguLObj,
                       m_SetItemTokeiPartsObj, m_TokeiHariSObj, m_TokeiHariLObj, m_TokeiSound, m_AnimeKasaPrefab),
                FIELDS(m_AttacheCaseLockObj, m_AttacheCaseFutaObj, m_BookObj, m_TsumikiControllerObj, m_TakasaStar1Obj,
                       m_TakasaStar2Obj, m_TakasaStar3Obj, m_TakasaStar4Obj, m_ShikakeTakasaHikidashiObj, m_DoorObj,
                       m_FlashRoomObj),
                FIELDS(m_NezumiDoorObj, m_CharaNezumiObj, m_CharaNezumiHanaChotinObj, m_SetItemCheeseObj,
                       m_CheeseZangaiObj, m_BehindNezumiDoorObj, m_CheeseCutscene, m_SleepCutscene, m_EffHatenaPrefab,
                       m_EffIkariPrefab),
                FIELDS(m_BirdFaceTurn, m_ArrowFaceTurn, m_BookAtRest, m_BookLifted, m_BookOnEdge, m_MouseAtDoor,
                       m_SolvedStarPos, m_GetItemButtonObj, m_GetItemDriverObj),
                OPERATIONS(SaveTsumikiPos),
                OPERATIONS(PushPictureLeftButton, PushPictureRightButton, EndTurnLeftPicture, EndTurnRightPicture,
                           PlayKaitenPictureSound, DispSetItemButton, DispBunchoPictureForHint,
                           DispYajirushiPictureForHint, ModosuPictureForHint),
                OPERATIONS(DispShikakeBunchoButtonGrpObj, DispShikakeBunchoButtonKoObj, OpenShikakeBunchoHikidashi,
                           OpenSujiTanaHirakiObj, OpenWallHiraki, OpenShoruiCaseHikidashi, OpenDeskHikidashi,
                           OpenShikakeTakasaHikidashi, OpenAttacheCaseFuta, OpenReizokoTobira, CloseReizokoTobira,
                           OpenReizokoDoorForHint, CloseReizokoDoorForHint, ModosuReizokoDoorForHint,
                           OpenSukoshiTsumikiFutaYellow, OpenDoor),
                OPERATIONS(TurnKumaNuigurumi, DispSetItemSlider, OpenKumaNuigurumi, UnDispGetItemButton, UseItemKasa,
                           SetItemTokeiParts, TurnTokeiHari, TurnMirror, MotiageruBook, KaitenBook, SetInitPosBook),
                OPERATIONS(UnDispSofaKoteiR, UnDispSofaKoteiL, MoveSofa, UnDispNejiKanaguR, UnDispNejiKanaguL,
                           CheckKaijoNeji, DetekuruNezumi, UnDispGetItemDriver, DispSetItemCheese, TapNezumiDoor,
                           OpenNezumiDoor, CloseNezumiDoor));

namespace {

constexpr std::string_view CONST_KEY_TSUMIKI_POS = "TsumikiPos", CONST_KEY_SAVE_TSUMIKI_POS = "SaveTsumikiPos";
constexpr RoomKey kSlotsKey{CONST_KEY_TSUMIKI_POS, CONST_KEY_SAVE_TSUMIKI_POS};

}  // namespace

BlockSlots& Room101Controller::tsumikiPos = PerWorld<BlockSlots>();

Room101Controller::Room101Controller() : RoomController({kSlotsKey}) {}

void Room101Controller::OnCreate() {
    RoomController::OnCreate();
    for (int star = 0; star < kStarCount; ++star) m_TakasaStarPosBK[star] = Stars()[star]->Position();
}

std::array<NodeRef, kStarCount> Room101Controller::Stars() const {
    return {m_TakasaStar1Obj, m_TakasaStar2Obj, m_TakasaStar3Obj, m_TakasaStar4Obj};
}

void Room101Controller::InitRoom() {
    LoadTsumikiPos();
    m_TsumikiControllerObj->Send("InitTsumiki");

    // These always start at rest, whatever the player last did with them.
    m_PictureStatus = CONST_PICTURE_NUTRAL;
    ShowPicture(m_PictureStatus);
    DispShikakeBunchoButtonGrpObj();
    m_OnOpenReizoko = false;
    m_ReizokoTobiraObj.SetOpen(false);
    SetInitPosBook();
    m_DoorObj.SetOpen(false);
    m_FlashRoomObj->Hide();

    RestoreShown();
    RestorePoses();
    SetInitKumaNuigurumi();
    SetInitNezumi();
}

void Room101Controller::RestoreShown() {
    ShowByEvent({
        {m_SetItemButtonObj, Once(kButtonSet)},
        {m_SetItemSliderObj.node, Between(kSliderSet, kBearOpened)},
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

void Room101Controller::RestorePoses() {
    PoseByEvent({
        m_ShikakeBunchoHikidashiObj.When(Once(kBirdDrawerOpen)),
        m_SofaObj.When(Once(kSofaMoved)),
        m_ShoruiCaseHikidashiObj.When(Once(kFileDrawerOpen)),
        m_DeskHikidashiObj.When(Once(kDeskOpen)),
        m_ShikakeTakasaHikidashiObj.When(Once(kStarsSolved)),
        m_WallHirakiObj.When(Once(kFlapOpen)),
        m_SujiTanaHirakiObj.When(Once(kCupboardOpen)),
        m_AttacheCaseLockObj.When(Once(kCaseOpen)),
        m_AttacheCaseFutaObj.When(Once(kCaseOpen)),
        m_TokeiHariSObj.When(Once(kCogSet)),
        m_TokeiHariLObj.When(Once(kCogSet)),
        m_MirrorObj.When(Once(kMirrorTilted)),
        m_SetItemSliderObj.When(Once(kSofaMoved)),
    });
    for (int star = 0; star < kStarCount; ++star)
        Stars()[star]->SetPosition(Once(kStarsSolved) ? m_SolvedStarPos[star] : m_TakasaStarPosBK[star]);
}

void Room101Controller::LoadTsumikiPos() {
    auto saved = ParseSlots(Store().GetString(kSlotsKey.key));
    if (!saved && kSlotsKey.Exists()) LogDamagedValue(kSlotsKey.key);
    tsumikiPos = saved.value_or(kEmptySlots);
}

void Room101Controller::SaveTsumikiPos() { kSlotsKey.SaveDigits(tsumikiPos); }

}  // namespace doors::r101
