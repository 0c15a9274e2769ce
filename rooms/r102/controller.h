#pragma once

#include "core/core.h"
#include "core/inventory/item_places.h"
#include "core/room/room_controller.h"
#include "rooms/r102/names.h"

namespace doors {

// The cafe: its lids, doors and lifts, the cups and coins that lie about, and the way to the robot.
class Room102Controller : public RoomController {
public:
    static inline auto& coffeePos = PerWorld<std::array<int, 3>>();
    // Whether the cups have been set down in the order of their places. It is saved, but decides nothing.
    static inline auto& checkCoffee = PerWorld<bool>();
    static inline auto& coinPos = PerWorld<std::array<int, 12>>();

    static ItemPlaces Cups() { return {coffeePos, r102::kCup1, r102::kCup3, {"R102CoffeePos", "R102SaveCoffeePos"}}; }
    static ItemPlaces Coins() { return {coinPos, r102::kCoin1, r102::kCoin5, {"R102CoinPos", "R102SaveCoinPos"}}; }

    NodeRef m_DialPlant1Obj, m_DialPlant2Obj, m_DialPlant3Obj;
    NodeRef m_CounterBoxButtonGRPObj, m_CounterBoxButtonObj;
    NodeRef m_SetItemCoffee1Obj, m_SetItemCoffee2Obj, m_SetItemCoffee3Obj;
    NodeRef m_CardReaderMarkObj, m_AnimeItemCardKeyObj, m_TableGlassOpenObj, m_ShikakeCoinOki;
    // Where the lids are put aside, the glass folded, and the card key on its way into the reader, as content gives.
    Pose m_PuddingLidAside, m_TinLidAside, m_GlassFolded, m_CardKeyFrom;
    Vec3 m_CardKeyTo{0};
    NodeRef m_FlashRoomObj, m_CharaRoboObj;
    // What moves between two poses, as the content gives them. The two lids rise, and are then put aside.
    Hinge m_LowRackHirakiRObj, m_LowRackHirakiLObj, m_CounterHirakiObj, m_Table2HirakiObj, m_Table2Hiraki2Obj,
        m_CounterBoxFutaObj, m_CounterBoxButtonFutaObj, m_DoorObj;
    Slide m_PurinFutaObj, m_CanFutaObj, m_DialPlantUeObj, m_CanShikakeRiftObj, m_RackDoorYokoHikidashiObj,
        m_SofaRackHikidashiObj, m_TableRiftObj;
    // The robot holds it out, so it shows at other times than until it is taken.
    NodeRef m_GetItemCardKeyObj;

    Room102Controller();

    void InitRoom() override;
    void SaveCoffeePos() { Cups().Save(); }
    void SaveCheckCoffee();
    void SaveCoinPos() { Coins().Save(); }

    void OpenLowRackHirakiR();
    void OpenLowRackHirakiL();
    void OpenCounterHiraki();
    void OpenPurinFuta();
    void MoveUpDialPlantUe();
    void OpenCanFuta();
    void OpenCanShikakeRift();
    void OpenRackDoorYokoHikidashi();
    void OpenTable2Hiraki();
    void OpenTable2Hiraki2();
    void OpenCounterBoxFuta();
    void OpenCounterBoxButtonFuta();
    void OpenSofaRackHikidashi();
    void UseCardKey();
    void OpenTableGlass();
    void OpenTableRift();
    void OpenDoor();

    // The counter box's buttons are one mesh, except while they must light up one by one.
    void DispCounterBoxButtonGRP() { ShowSingleButtons(false); }
    void DispCounterBoxButtonKo() { ShowSingleButtons(true); }

    void SetZenmaiRobo() { m_CharaRoboObj->Send("SetZenmaiRobo"); }
    void WakeUpRobo() { m_CharaRoboObj->Send("WakeUpRobo"); }
    void RoboMakeCoffee() { m_CharaRoboObj->Send("RoboMakeCoffee"); }
    void RoboDozoItem() { m_CharaRoboObj->Send("DozoItem"); }
    void DispGetItemCardKey() { m_GetItemCardKeyObj->Show(); }
    void GetItemCardKey();

private:
    void LoadRoomData();
    void PoseMechanisms();
    void ShowThings();
    void ShowSingleButtons(bool shown);
};

}  // namespace doors
