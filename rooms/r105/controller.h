#pragma once

#include "core/core.h"

namespace doors::r105 {

// The donut kitchen. It stands as its flags say on every entry; the parts that open on a tap and close on the way
// back stand shut, since only memory knows them.
class Room105Controller : public Component {
public:
    std::string m_RoomVersionNo;
    // Shown until their item is taken.
    NodeRef m_GetItemMemoObj, m_GetItemMilkObj, m_GetItemEggObj, m_GetItemDonutMotoObj, m_GetItemLastKeyObj,
        m_GetItemTebukuroObj, m_GetItemBoshiObj, m_GetItemNagagutsuObj;
    // What moves between two poses, as the content gives them.
    Hinge m_WallHatchObj, m_ShikakeBoxFutaObj, m_DoorChuboObj, m_ReizokoTobiraObj, m_ChuboRackHirakiObj,
        m_CounterHirakiObj, m_WallRackBoxFutaObj, m_DoorObj;
    Slide m_RackHikidashiUeObj, m_RackHikidashiShitaObj, m_MadoCounterHikidashiObj, m_PresentBoxFutaLift;
    NodeRef m_YukidarumaTsuikaObj, m_BaketsuObj, m_PresentBoxButtonGrpObj, m_PresentBoxButtonObj, m_PresentBoxRibbonObj,
        m_EggKarabakoObj;
    // Where the present box's lid lies once it is off.
    Pose m_PresentBoxFutaAside;

    void InitRoom();
    void DebugSaveProc() {}
    void DebugLoadProc() {}
    void DeleteRoomData() {}

    void OpenWallHatch();
    void OpenShikakeBoxFuta();
    void OpenChuboDoor();
    void OpenCounterHiraki();
    void OpenWallRackBoxFuta();
    void DispPresentBoxButtonGrp();
    void DispPresentBoxButton();
    void OpenPresentBox();
    void SetOkuPosPresentBoxFuta();
    void DispEggKarabako() { m_EggKarabakoObj->Show(); }
    void DispYukidarumaTsuika();
    void OpenDoor();

    // openings.cpp: what opens on a tap and closes on the way back.
    bool m_OnOpenReizokoTobira = false, m_OnOpenRackHikidashiUe = false, m_OnOpenRackHikidashiShita = false,
         m_OnOpenChuboRackHiraki = false, m_OnOpenMadoCounterHikidashi = false;

private:
    void OnCreate() override { App::roomVersionNo = m_RoomVersionNo; }
    Routine CoOpenPresentBox();
    Routine CoLayPresentBoxFuta();
    void InitOpenings();
};

}  // namespace doors::r105
