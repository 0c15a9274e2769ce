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

    NodeRef m_LowRackHirakiRObj, m_LowRackHirakiLObj, m_CounterHirakiObj, m_PurinFutaObj;
    NodeRef m_DialPlantUeObj, m_DialPlant1Obj, m_DialPlant2Obj, m_DialPlant3Obj;
    NodeRef m_CanFutaObj, m_CanShikakeRiftObj, m_RackDoorYokoHikidashiObj, m_Table2HirakiObj, m_Table2Hiraki2Obj;
    NodeRef m_CounterBoxFutaObj, m_CounterBoxButtonGRPObj, m_CounterBoxButtonObj, m_CounterBoxButtonFutaObj;
    NodeRef m_SetItemCoffee1Obj, m_SetItemCoffee2Obj, m_SetItemCoffee3Obj, m_SofaRackHikidashiObj;
    NodeRef m_CardReaderMarkObj, m_AnimeItemCardKeyObj, m_TableGlassOpenObj, m_TableRiftObj, m_ShikakeCoinOki;
    NodeRef m_DoorObj, m_FlashRoomObj, m_CharaRoboObj;
    NodeRef m_GetItemKeyObj, m_GetItemMemo1Obj, m_GetItemZenmaiObj, m_GetItemMemo2CloseObj, m_GetItemCoffeeMameObj;
    NodeRef m_GetItemCoin1Obj, m_GetItemCoin2Obj, m_GetItemCoin3Obj, m_GetItemCoin4Obj, m_GetItemCoin5Obj;
    NodeRef m_GetItemScratchCardObj, m_GetItemLastKeyObj, m_GetItemCardKeyObj;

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
    void OnCreate() override;
    void LoadRoomData();
    void PoseMechanisms();
    void ShowThings();
    void ShowSingleButtons(bool shown);

    // Where the sliding parts stand while they are shut.
    Vec3 m_PurinFutaPosBK{0}, m_DialPlantUePosBK{0}, m_CanFutaPosBK{0}, m_CanShikakeRiftPosBK{0};
    Vec3 m_RackDoorYokoHikidashiPosBK{0}, m_SofaRackHikidashiPosBK{0}, m_TableRiftPosBK{0};
};

}  // namespace doors
