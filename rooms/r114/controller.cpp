#include "rooms/r114/controller.h"

#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "ui/hints/hint_number.h"

namespace doors::r114 {

DOORS_COMPONENT(Room114Controller, BASE(RoomController),
                FIELDS(m_CharaNezumiJijiObj, m_CharaToraObj, m_CharaUsagiObj, m_CharaUsagiTakoObj, m_JyomaeObj,
                       m_FusumaRObj, m_FusumaUshiroItaObj, m_FlashRoomObj, m_EffFirePrefab, m_ShichirinSumiObj,
                       m_ShichirinSumiMoetaObj, m_FireSound),
                OPERATIONS(UseMatch, CheckGetSujiHint, UnDispJyomae, OpenSukoshiFusumaR, OpenFusumaR,
                           ShikakeJunbanButtonDispButtonGrp, ShikakeDarumaBackScreenTable, ShikakeTakoStopUpDownTako,
                           ShikakeTakoStartUpDownTako));

namespace {

constexpr float kAjarTime = 0.8f, kOpenTime = 1.5f;

}  // namespace

void Room114Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room114Controller::InitRoom() {
    for (NodeRef child : RoomObject("ShikakeObj")->Children()) child->SendOptional("InitProc");
    m_CharaNezumiJijiObj->Send("InitCharaNezumiJiji");
    m_CharaToraObj->Send("InitCharaTora");
    m_CharaUsagiObj->Send("InitCharaUsagi");
    m_CharaUsagiTakoObj->Send("InitCharaUsagi");
    m_JyomaeObj->SetActive(Until(kPadlockOpened));
    if (Once(kFusumaAjar)) m_FusumaRObj->SetPosition(Axis::x, kFusumaAjarX);
    m_FlashRoomObj->Hide();
    DeleteEffFire();
    if (Once(kCharcoalLit)) DispEffFire();
    m_ShichirinSumiObj->SetActive(Until(kCharcoalLit));
    m_ShichirinSumiMoetaObj->SetActive(!m_ShichirinSumiObj->IsActiveSelf());
}

void Room114Controller::DispEffFire() {
    m_EffFireObj = Instantiate(m_EffFirePrefab, GetNode());
    m_EffFireObj->SetPosition(kFirePos);
    m_EffFireObj->SetEuler(Vec3(0));
}

void Room114Controller::DeleteEffFire() {
    if (m_EffFireObj) m_EffFireObj->Destroy();
    m_EffFireObj = {};
}

void Room114Controller::UseMatch() {
    PlayAudioSound(m_FireSound);
    DispEffFire();
    m_ShichirinSumiMoetaObj->Show();
    m_ShichirinSumiObj->Hide();
}

void Room114Controller::CheckGetSujiHint() {
    if (Once(kCluesFound) || !AreAllEventsSet({kKitesSeen, kMikanLifted, kBannerSeen})) return;
    SaveEvent(kCluesFound);
    m_CharaNezumiJijiObj->Send("WakeUpCharaNezumiJiji");
}

void Room114Controller::OpenSukoshiFusumaR() {
    SaveEvent(kFusumaAjar);
    PlaySound("PlayOpenShojiSound");
    Animate(m_FusumaRObj).MoveTo(Axis::x, kFusumaAjarX, kAjarTime);
}

void Room114Controller::OpenFusumaR() {
    m_FlashRoomObj->Show();
    PlaySound("PlayOpenShojiSound");
    Animate(m_FusumaUshiroItaObj).MoveTo(Axis::x, kFusumaOpenX, kOpenTime);
    Animate(m_FusumaRObj).MoveTo(Axis::x, kFusumaOpenX, kOpenTime).Then(this, [] {
        GoToScreen(kFusumaOpenScreen);
        DispGameClear();
    });
}

// The fusuma once the last key has freed it: a tap slides it open and clears the room. It answers every tap from
// then on, so that a player who left while it opened finds the ending again.
class R114ShikakeFusumaScreen : public Component {
public:
    void OnFusumaButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        UnDispMoveButton();
        if (Until(kFusumaOpened)) SaveEvent(kFusumaOpened);
        SendTo(tag::kRoomController, "OpenFusumaR");
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R114ShikakeFusumaScreen, OPERATIONS(OnFusumaButton));

// The rice cake and the other items open their zoom view as they are; the box key comes out of the envelope in a
// view of its own.
class ItemControllerR114 : public ItemController {
    void GetItem(int itemNo) override {
        PlayGetItemSound();
        GetItemProc(itemNo);
        DispZoomItemBoard({itemNo == kBoxKey ? kBoxKeyFound : itemNo, Const::ZoomItemType::GET_ITEM});
    }
};
DOORS_COMPONENT(ItemControllerR114, BASE(ItemController));

// The envelope and the banknote are shown on a frame of their own colour. A tap opens the envelope, which gives the
// banknote in its place and the box key besides; a tap on the banknote brings it closer, and the next puts it back.
class ZoomItemCameraBoardR114 : public ZoomItemCameraBoard {
public:
    Color m_NewBGColor = Color::Bytes(200, 40, 45);
    Color m_BGColorBK{};
    Vec3 m_OsatsuPosBK{0};
    bool m_OnZoomOsatsu = false;

    static constexpr Vec3 kOsatsuZoomPos{0.0165f, 0.2931f, 0.1735f};

    void OpenOtoshidama() {
        SaveEvent(kEnvelopeOpened);
        ReplaceItem({kEnvelope, kBanknote}, Const::ItemInfo::GET_ITEM);
        GetItem(kBoxKey);
    }
    void ZoomUpOsatsu() {
        m_OnZoomOsatsu = !m_OnZoomOsatsu;
        m_ItemObj->SetPosition(m_OnZoomOsatsu ? kOsatsuZoomPos : m_OsatsuPosBK);
    }

private:
    void InitItemProc() override {
        m_BGColorBK = TintFrame(m_NewBGColor);
        if (m_ItemNo == kBanknote && m_ItemObj) m_OsatsuPosBK = m_ItemObj->Position();
    }
    // The frame has its colour back already: TintFrame sees to that however the board ends.
    void CloseBoardProc() override {}
    void ItemButtonProc() override {
        if (m_ItemNo == kBanknote && m_ItemObj) ZoomUpOsatsu();
        if (m_ItemNo == kEnvelope) OpenOtoshidama();
    }
};
DOORS_COMPONENT(ZoomItemCameraBoardR114, BASE(ZoomItemCameraBoard), FIELDS(m_NewBGColor),
                OPERATIONS(OpenOtoshidama, ZoomUpOsatsu));

}  // namespace doors::r114

namespace doors {

using namespace r114;

DOORS_HINT_SELECTOR(GetHintNoR114, ROOM114,
                    .priorities = {{kOrderScreen, {kOrderClueSeen, kOrderSolved}},
                                   {kWindowScreen, {kArrowsClueSeen, kWindowOpened}}});

}  // namespace doors
