#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/audio_source.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/motion/cutscene.h"
#include "rooms/r101/blocks.h"
#include "rooms/r101/names.h"
#include "rooms/r101/poses.h"

namespace doors::r101 {

// The living room. controller.cpp rebuilds it from a save; the other operations are in the files named below.
class Room101Controller : public RoomController {
public:
    // The block that stands in each slot of the toy shelf.
    static BlockSlots& tsumikiPos;

    NodeRef m_PictureObj, m_SetItemButtonObj;
    Ref<MeshRenderer> m_LampL_Renderer, m_LampR_Renderer;
    NodeRef m_ShikakeBunchoButtonGrpObj, m_ShikakeBunchoButtonKoObj;
    NodeRef m_KumaNuigurumiOpenObj;
    NodeRef m_SofaKoteiRObj, m_SofaKoteiBoltRObj, m_SofaKoteiLObj, m_SofaKoteiBoltLObj;
    NodeRef m_MirrorReflectionObj;
    NodeRef m_NejiRObj, m_NejiKanaguRObj, m_NejiLObj, m_NejiKanaguLObj;
    NodeRef m_SetItemTokeiPartsObj;
    Ref<AudioSource> m_TokeiSound;
    NodeRef m_BookObj;
    NodeRef m_TsumikiControllerObj;
    NodeRef m_TakasaStar1Obj, m_TakasaStar2Obj, m_TakasaStar3Obj, m_TakasaStar4Obj;
    NodeRef m_FlashRoomObj;
    NodeRef m_CharaNezumiObj, m_CharaNezumiHanaChotinObj, m_SetItemCheeseObj, m_CheeseZangaiObj;
    // What moves between two poses, as the content gives them.
    Slide m_ShikakeBunchoHikidashiObj, m_SofaObj, m_ShoruiCaseHikidashiObj, m_DeskHikidashiObj,
        m_ShikakeTakasaHikidashiObj;
    // On the bear's back it goes with the sofa, though it is a child of neither.
    Slide m_SetItemSliderObj;
    Hinge m_KumaNuigurumiObj, m_WallHirakiObj, m_SujiTanaHirakiObj, m_ReizokoTobiraObj, m_MirrorObj, m_TokeiHariSObj,
        m_TokeiHariLObj, m_AttacheCaseLockObj, m_AttacheCaseFutaObj, m_DoorObj, m_NezumiDoorObj;
    // What stirs behind the mouse's door.
    std::vector<NodeRef> m_BehindNezumiDoorObj;
    Ref<Cutscene> m_CheeseCutscene, m_SleepCutscene;
    Template m_AnimeKasaPrefab, m_EffHatenaPrefab, m_EffIkariPrefab;
    // How the picture turns to show the birds or the arrows; where the book rests, is lifted and stands on its edge;
    // the mouse at its door; and the stars where they stand solved.
    Vec3 m_BirdFaceTurn{0}, m_ArrowFaceTurn{0};
    Pose m_BookAtRest, m_BookLifted, m_BookOnEdge, m_MouseAtDoor;
    std::array<Vec3, kStarCount> m_SolvedStarPos{};
    // Pick-ups that show at other times than until they are taken: the bear's button, the mouse's screwdriver.
    NodeRef m_GetItemButtonObj, m_GetItemDriverObj;

    Room101Controller();

    void InitRoom() override;
    void SaveTsumikiPos();

    // picture.cpp
    void PushPictureLeftButton();
    void PushPictureRightButton();
    void EndTurnLeftPicture() { EndTurnPicture(CONST_PICTURE_LEFT); }
    void EndTurnRightPicture() { EndTurnPicture(CONST_PICTURE_RIGHT); }
    void PlayKaitenPictureSound() { PlaySound("PlayKaitenPictureSound"); }
    void DispSetItemButton();
    void DispBunchoPictureForHint() { ShowPicture(CONST_PICTURE_LEFT); }
    void DispYajirushiPictureForHint() { ShowPicture(CONST_PICTURE_RIGHT); }
    void ModosuPictureForHint() { ShowPicture(m_PictureStatus); }

    // openings.cpp
    void DispShikakeBunchoButtonGrpObj() { ShowSingleBirdButtons(false); }
    void DispShikakeBunchoButtonKoObj() { ShowSingleBirdButtons(true); }
    void OpenShikakeBunchoHikidashi();
    void OpenSujiTanaHirakiObj();
    void OpenWallHiraki();
    void OpenShoruiCaseHikidashi();
    void OpenDeskHikidashi();
    void OpenShikakeTakasaHikidashi();
    void OpenAttacheCaseFuta();
    void OpenReizokoTobira();
    void CloseReizokoTobira();
    void OpenReizokoDoorForHint() { m_ReizokoTobiraObj.SetOpen(true); }
    void CloseReizokoDoorForHint() { m_ReizokoTobiraObj.SetOpen(false); }
    void ModosuReizokoDoorForHint() { m_ReizokoTobiraObj.SetOpen(m_OnOpenReizoko); }
    void OpenSukoshiTsumikiFutaYellow() { m_TsumikiControllerObj->Send("OpenSukoshiTsumikiFutaYellow"); }
    void OpenDoor();

    // gimmicks.cpp
    void TurnKumaNuigurumi();
    void DispSetItemSlider();
    void OpenKumaNuigurumi();
    void UnDispGetItemButton();
    void UseItemKasa();
    void SetItemTokeiParts();
    void TurnTokeiHari();
    void TurnMirror();
    void MotiageruBook() { MoveBook(m_BookLifted); }
    void KaitenBook();
    void SetInitPosBook();

    // fastenings.cpp
    void UnDispSofaKoteiR();
    void UnDispSofaKoteiL();
    void MoveSofa();
    void UnDispNejiKanaguR();
    void UnDispNejiKanaguL();
    void CheckKaijoNeji();

    // mouse.cpp
    void DetekuruNezumi();
    void UnDispGetItemDriver() { m_GetItemDriverObj->Hide(); }
    void DispSetItemCheese();
    void TapNezumiDoor();
    void OpenNezumiDoor();
    void CloseNezumiDoor();
    bool IsBusy() const override { return m_OnCheeseCutscene; }

private:
    enum PictureStatus { CONST_PICTURE_NUTRAL, CONST_PICTURE_LEFT, CONST_PICTURE_RIGHT };

    void OnCreate() override;
    void Update() override;

    void LoadTsumikiPos();
    void RestoreShown();
    void RestorePoses();
    std::array<NodeRef, kStarCount> Stars() const;

    void TurnPicture(PictureStatus face, Event event);
    void EndTurnPicture(PictureStatus face);
    void ShowPicture(PictureStatus face);
    void LightLamps(PictureStatus face);
    Vec3 AngleOf(PictureStatus face) const;

    void ShowSingleBirdButtons(bool single);

    void SetInitKumaNuigurumi();
    void ShowBearOpen(bool open);
    Routine CoUseEndItemKasa(NodeRef umbrella);
    void MoveBook(const Pose& pose);

    void TakeOutBolt(Event event, NodeRef bolt, NodeRef fixture, Screen screen);
    Routine CoUnDispSofaKotei(NodeRef bolt, NodeRef fixture, Screen screen);
    Routine CoKaijoSofaKotei();
    void TakeOutScrew(Event event, NodeRef screw, NodeRef bracket);
    Routine CoUnDispNejiKanagu(NodeRef screw, NodeRef bracket);
    Routine CoKaijoNeji();
    Routine CoMoveScreen(Screen screen, float seconds);

    void SetInitNezumi();
    void SetNezumiDoorMaeDriver();
    void NeruNezumi();
    Tween SwingNezumiDoor(bool open, float seconds);
    Routine CoCheeseNashi();
    Routine CoDispEffHatena();
    Routine CoDispEffIkari();
    Routine CoNezumiDozoDriver();

    PictureStatus m_PictureStatus = CONST_PICTURE_NUTRAL;
    bool m_OnOpenReizoko = false, m_OnOpenNezumiDoor = false;
    // How often the mouse came out and found no cheese.
    int m_NezumiKnockCount = 0;
    bool m_OnCheeseCutscene = false, m_OnSleepCutscene = false;

    // How the scene was modelled.
    std::array<Vec3, kStarCount> m_TakasaStarPosBK{};
};

}  // namespace doors::r101
