#pragma once

#include "core/core.h"
#include "core/room/room_controller.h"
#include "engine/scene/per_world.h"

namespace doors {

// Restores the ninja house from its flags, opens its doors, and passes other steps on to its mechanisms.
class Room104Controller : public RoomController {
public:
    // The coins in the stack that the player holds.
    static inline int& kobanCount = PerWorld<int>();

    NodeRef m_GetItemHyotanObj, m_GetItemJyomaeKeyObj, m_GetItemUchiwaObj, m_GetItemHookObj, m_GetItemTObj;
    NodeRef m_GetItemKunaiChip1Obj, m_GetItemKunaiChip2Obj, m_GetItemKunaiChip3Obj;
    NodeRef m_GetItemKoban1Obj, m_GetItemKoban2Obj, m_GetItemKoban3Obj, m_GetItemShurikenObj, m_GetItemHashigoObj;
    NodeRef m_SetItemTObj, m_SetItemHashigoObj;
    NodeRef m_ShojiLObj, m_ShojiRObj, m_MadoShojiLObj, m_MadoShojiRObj, m_MadoShojiJyomaeObj, m_LowTanaHirakiRObj;
    NodeRef m_FusumaRObj, m_FusumaUshiroItaObj, m_FlashRoomObj;
    NodeRef m_HirakiNObj, m_HirakiTObj, m_HirakiUObj, m_ShurikenHatchObj, m_ShurikenAngoHatchObj;
    NodeRef m_ShikakeButtonHirakiObj, m_ShikakeDialFutaObj, m_ShikakeSujiHatchObj, m_ShikakeTakasaHatchObj;
    // The kunai that brings the last key.
    Template m_AnimeKunaiPrefab;

    Room104Controller();

    void InitRoom() override;
    static void SaveKobanCount();

    void UnDispGetItemLastKey();
    void DispSetItemT() { m_SetItemTObj->Show(); }
    void DispSetItemHashigo();
    void UnDispMadoShojiJyomae() { m_MadoShojiJyomaeObj->Hide(); }

    void OpenShoji();
    void OpenMadoShoji();
    void OpenLowTanaHirakiR();
    void OpenShurikenHatch();
    void OpenShurikenAngoHatch();
    void UraGaesuMomijiAka();
    void TondeKuruKunai();
    void OpenSukoshiFusumaR();
    void OpenFusumaR();

private:
    void OnCreate() override;
    void InitPanels();
    void InitKunai();
    void MakeKunai(Vec3 position);
    void SlideOpen(int eventNo);

    // Where each sliding panel stands in the scene, which is closed.
    std::vector<float> m_PanelPosBK;
    NodeRef m_AnimeKunaiObj;
};

}  // namespace doors
