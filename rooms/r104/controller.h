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

    NodeRef m_SetItemTObj, m_SetItemHashigoObj, m_MadoShojiJyomaeObj, m_FlashRoomObj;
    // What moves between two poses, as the content gives them.
    Slide m_ShojiLObj, m_ShojiRObj, m_MadoShojiLObj, m_MadoShojiRObj, m_LowTanaHirakiRObj, m_FusumaRObj,
        m_FusumaUshiroItaObj;
    Hinge m_HirakiNObj, m_HirakiTObj, m_HirakiUObj, m_ShurikenHatchObj, m_ShurikenAngoHatchObj;
    Hinge m_ShikakeButtonHirakiObj, m_ShikakeDialFutaObj, m_ShikakeSujiHatchObj, m_ShikakeTakasaHatchObj;
    // The kunai that brings the last key, and where it flies from and lands, as content gives them.
    Template m_AnimeKunaiPrefab;
    Vec3 m_KunaiStart{0}, m_KunaiLanded{0};

    Room104Controller();

    void InitRoom() override;
    static void SaveKobanCount();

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
    void InitPanels();
    void InitKunai();
    void MakeKunai(Vec3 position);
    void SlideOpen(int eventNo);

    NodeRef m_AnimeKunaiObj;
};

}  // namespace doors
