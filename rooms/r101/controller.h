/*
 * Declares the controller that owns the living room's scene nodes and the operations that move,
 * show and hide them. Most operations take no argument, so that they can be called by name, and
 * pairs such as left and right pass their difference on to a shared private method. Saved events
 * carry the lasting progress, while the private flags and counters hold only what is going on at
 * the moment. The BK members keep the scene's original places, from which the room is set up.
 */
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

    // The node and component members from here on are bound under these names by the FIELDS lists
    // in controller.cpp, so a new or renamed one has to be entered there as well.
    NodeRef m_PictureObj, m_SetItemButtonObj;
    Ref<MeshRenderer> m_LampL_Renderer, m_LampR_Renderer;
    NodeRef m_ShikakeBunchoButtonGrpObj, m_ShikakeBunchoButtonKoObj, m_ShikakeBunchoHikidashiObj;
    // The slider node is visible only from kSliderSet until kBearOpened.
    NodeRef m_KumaNuigurumiObj, m_KumaNuigurumiOpenObj, m_SetItemSliderObj;
    NodeRef m_WallHirakiObj, m_SujiTanaHirakiObj, m_ReizokoTobiraObj, m_DeskHikidashiObj;
    // Each side's fixture and bolt vanish together, at kRightBoltOut or kLeftBoltOut. The sofa
    // itself follows kSofaMoved.
    NodeRef m_SofaObj, m_SofaKoteiRObj, m_SofaKoteiBoltRObj, m_SofaKoteiLObj, m_SofaKoteiBoltLObj;
    // The reflection is hidden until the mirror has been tilted.
    NodeRef m_MirrorObj, m_MirrorReflectionObj;
    // Each screw goes together with its bracket, and the drawer has an event of its own.
    NodeRef m_ShoruiCaseHikidashiObj, m_NejiRObj, m_NejiKanaguRObj, m_NejiLObj, m_NejiKanaguLObj;
    // One event, kCogSet, both shows the part and decides where the two hands point.
    NodeRef m_SetItemTokeiPartsObj, m_TokeiHariSObj, m_TokeiHariLObj;
    Ref<AudioSource> m_TokeiSound;
    NodeRef m_AttacheCaseLockObj, m_AttacheCaseFutaObj, m_BookObj;
    // Reached by messages and not as a typed component, so the names sent to it have to match the
    // operations that the shelf registers.
    NodeRef m_TsumikiControllerObj;
    // Stars() gathers the four stars into an array, in this order.
    NodeRef m_TakasaStar1Obj, m_TakasaStar2Obj, m_TakasaStar3Obj, m_TakasaStar4Obj, m_ShikakeTakasaHikidashiObj;
    NodeRef m_DoorObj, m_FlashRoomObj;
    NodeRef m_NezumiDoorObj, m_CharaNezumiObj, m_CharaNezumiHanaChotinObj, m_SetItemCheeseObj, m_CheeseZangaiObj;
    // What stirs behind the mouse's door.
    std::vector<NodeRef> m_BehindNezumiDoorObj;
    Ref<Cutscene> m_CheeseCutscene, m_SleepCutscene;
    Template m_AnimeKasaPrefab, m_EffHatenaPrefab, m_EffIkariPrefab;
    // What lies about until it is picked up.
    NodeRef m_GetItemSliderObj, m_GetItemButtonObj, m_GetItemKasaObj, m_GetItemSupanaObj, m_GetItemTokeiPartsObj,
        m_GetItemCheeseObj, m_GetItemDriverObj, m_GetItemMemoObj, m_GetItemLastKeyObj, m_GetItemTsumikiChaObj,
        m_GetItemTsumikiBlueObj, m_GetItemTsumikiPinkObj, m_GetItemTsumikiGreenObj;

    Room101Controller();

    // Needs the places noted by OnCreate.
    void InitRoom() override;
    // Has to be called after each change to tsumikiPos that should last, as assigning to the slots
    // saves nothing.
    void SaveTsumikiPos();

    // These only hide the thing and record nothing. Whether it stays away at the next set-up
    // depends on its Taken event, which the caller has to see to.
    void UnDispGetItemSliderObj() { m_GetItemSliderObj->Hide(); }
    void UnDispGetItemKasaObj() { m_GetItemKasaObj->Hide(); }
    void UnDispGetItemSupanaObj() { m_GetItemSupanaObj->Hide(); }
    void UnDispGetItemCheese() { m_GetItemCheeseObj->Hide(); }
    void UnDispGetItemDriver() { m_GetItemDriverObj->Hide(); }
    void UnDispGetItemMemo() { m_GetItemMemoObj->Hide(); }
    void UnDispGetItemLastKey() { m_GetItemLastKeyObj->Hide(); }
    void UnDispGetItemTsumikiCha() { m_GetItemTsumikiChaObj->Hide(); }
    void UnDispGetItemTsumikiBlue() { m_GetItemTsumikiBlueObj->Hide(); }
    // Unlike its neighbours this name ends in Obj, and the operation is registered under that
    // spelling.
    void UnDispGetItemTsumikiPinkObj() { m_GetItemTsumikiPinkObj->Hide(); }
    void UnDispGetItemTsumikiGreen() { m_GetItemTsumikiGreenObj->Hide(); }

    // picture.cpp
    void PushPictureLeftButton();
    void PushPictureRightButton();
    // These two name the face that the picture has reached, as an operation called by name brings
    // no argument.
    void EndTurnLeftPicture() { EndTurnPicture(CONST_PICTURE_LEFT); }
    void EndTurnRightPicture() { EndTurnPicture(CONST_PICTURE_RIGHT); }
    void PlayKaitenPictureSound() { PlaySound("PlayKaitenPictureSound"); }
    void DispSetItemButton();
    // A hint shows a face without touching m_PictureStatus, which is what lets
    // ModosuPictureForHint bring back the face the player left.
    void DispBunchoPictureForHint() { ShowPicture(CONST_PICTURE_LEFT); }
    void DispYajirushiPictureForHint() { ShowPicture(CONST_PICTURE_RIGHT); }
    void ModosuPictureForHint() { ShowPicture(m_PictureStatus); }

    // openings.cpp
    void DispShikakeBunchoButtonGrpObj() { ShowSingleBirdButtons(false); }
    // The counterpart of DispShikakeBunchoButtonGrpObj, which InitRoom calls to start with the
    // group.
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
    // The hint operations turn the door at once and leave m_OnOpenReizoko alone. The flag
    // therefore still tells whether the player had the door open, and ModosuReizokoDoorForHint
    // goes by it.
    void OpenReizokoDoorForHint() { m_ReizokoTobiraObj->SetEuler(kFridgeSwing); }
    void CloseReizokoDoorForHint() { m_ReizokoTobiraObj->SetEuler(kFront); }
    void ModosuReizokoDoorForHint() { m_ReizokoTobiraObj->SetEuler(m_OnOpenReizoko ? kFridgeSwing : kFront); }
    // Only passes the call on to the shelf, which plays the sound and turns the lid.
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
    void MotiageruBook() { MoveBook(kBookLifted); }
    void KaitenBook();
    // Also part of InitRoom, so the book is back in place at every set-up.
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
    void DispSetItemCheese();
    void TapNezumiDoor();
    void OpenNezumiDoor();
    void CloseNezumiDoor();
    // Only the cheese cutscene counts here. m_OnSleepCutscene does not make the room busy.
    bool IsBusy() const override { return m_OnCheeseCutscene; }

private:
    enum PictureStatus { CONST_PICTURE_NUTRAL, CONST_PICTURE_LEFT, CONST_PICTURE_RIGHT };

    void OnCreate() override;
    void Update() override;

    void LoadTsumikiPos();
    void RestoreShown();
    void RestorePoses();
    // Built from the four members at each call, so it holds good only once they are bound.
    std::array<NodeRef, kStarCount> Stars() const;

    // Takes the face and its event, so one method can serve both directions.
    void TurnPicture(PictureStatus face, Event event);
    void EndTurnPicture(PictureStatus face);
    void ShowPicture(PictureStatus face);
    void LightLamps(PictureStatus face);
    static Vec3 AngleOf(PictureStatus face);

    void ShowSingleBirdButtons(bool single);

    void SetInitKumaNuigurumi();
    void ShowBearOpen(bool open);
    void SetPosSetItemSliderObj();
    Routine CoUseEndItemKasa(NodeRef umbrella);
    void MoveBook(const Pose& pose);

    // Event, nodes and screen come as arguments, so nothing here is tied to the right or the left
    // side.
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

    // The face that belongs to the player's own turns. It is not saved, and InitRoom puts it back
    // to neutral.
    PictureStatus m_PictureStatus = CONST_PICTURE_NUTRAL;
    // m_OnOpenReizoko has to agree with the fridge door whenever no hint is showing, or the end of
    // a hint would leave the door wrong.
    bool m_OnOpenReizoko = false, m_OnOpenNezumiDoor = false;
    // How often the mouse came out and found no cheese.
    int m_NezumiKnockCount = 0;
    // While m_OnCheeseCutscene is set, IsBusy returns true, so it has to be cleared when the scene
    // ends.
    bool m_OnCheeseCutscene = false, m_OnSleepCutscene = false;

    // How the scene was modelled.
    Vec3 m_ShikakeBunchoHikidashiPosBK{0}, m_SofaPosBK{0}, m_ShoruiCaseHikidashiPosBK{0}, m_DeskHikidashiPosBK{0},
        m_ShikakeTakasaHikidashiPosBK{0}, m_BookPosBK{0};
    // Indexed like Stars().
    std::array<Vec3, kStarCount> m_TakasaStarPosBK{};
    // The real part comes first, so this starts as no rotation until OnCreate reads the book's
    // own.
    Quat m_BookRotateBK{1, 0, 0, 0};
};

}  // namespace doors::r101
