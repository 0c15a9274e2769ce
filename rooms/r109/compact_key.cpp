// The compact key in its lock: without the locked box selected it only rattles; with it, it turns, and a cut-scene
// shows the box, its lid and the crystal ball inside coming open.
#include "core/core.h"
#include "core/inventory/item_controller.h"
#include "engine/motion/animator.h"
#include "rooms/r109/names.h"

namespace doors {

using namespace r109;

class R109AnimeCompactKey : public Component {
public:
    NodeRef m_LockBoxObj, m_LockFutaObj, m_SuishoObj;

    void PlayAnimeTaiki() {
        ShowBox(false);
        Get<Animator>()->Play("taiki");
        m_OnGacha = false;
    }
    void PlayAnimeGacha() {
        if (m_OnGacha) return;
        m_OnGacha = true;
        Get<Animator>()->SetTrigger("gacha");
    }
    // The callback is dropped if its owner is gone when the animation ends.
    void PlayAnimeUnlock(Callback done) {
        m_AnimeUnlockCallback = std::move(done);
        Get<Animator>()->SetTrigger("unlock");
        ShowBox(true);
    }
    void AnimationEventPlaySoundGacha() { SendToRoom("PlayKaraburiKeySound"); }
    void AnimationEventEndGacha() { m_OnGacha = false; }
    void AnimationEventPlaySoundUnlock() { PlaySound("PlayUnlockKeySound"); }
    void AnimationEventPlaySoundOpenFuta() { PlaySound("PlayOpenBoxSound"); }
    void AnimationEventEndUnlock() { std::exchange(m_AnimeUnlockCallback, {})(); }

private:
    void ShowBox(bool shown) {
        m_LockBoxObj->SetActive(shown);
        m_LockFutaObj->SetActive(shown);
        m_SuishoObj->SetActive(shown);
    }

    bool m_OnGacha = false;
    Callback m_AnimeUnlockCallback;
};
DOORS_COMPONENT(R109AnimeCompactKey, FIELDS(m_LockBoxObj, m_LockFutaObj, m_SuishoObj),
                OPERATIONS(PlayAnimeTaiki, PlayAnimeGacha, AnimationEventPlaySoundGacha, AnimationEventEndGacha,
                           AnimationEventPlaySoundUnlock, AnimationEventPlaySoundOpenFuta, AnimationEventEndUnlock));

class R109ShikakeCompactKey : public Component {
public:
    NodeRef m_CompactKeyUgokanaiObj, m_AnimeCompactKeyObj;

    void DispCompactKeyUgokanai() {
        m_CompactKeyUgokanaiObj->Show();
        m_AnimeCompactKeyObj->Hide();
    }
    void DispAnimeCompactKey() {
        m_CompactKeyUgokanaiObj->Hide();
        m_AnimeCompactKeyObj->Show();
        m_AnimeCompactKeyObj->Send("PlayAnimeTaiki");
    }
    void PlayAnimeGacha() { m_AnimeCompactKeyObj->Send("PlayAnimeGacha"); }
    void PlayAnimeUnlock() {
        m_AnimeCompactKeyObj->Get<R109AnimeCompactKey>()->PlayAnimeUnlock(
            {this, [this] { After(1, [this] { Unlocked(); }); }});
    }

private:
    void Start() override { DispCompactKeyUgokanai(); }
    // The box opens on the zoom board over the screen that follows.
    void Unlocked() {
        m_AnimeCompactKeyObj->Send("PlayAnimeTaiki");
        ItemState(kOpenBox) = Const::ItemInfo::ZOOM_ITEM;
        App::SaveItemInfoProc();
        SendTo(tag::kItemController, "DispZoomItemBoard", ZoomItemInfo{kOpenBox, Const::ZoomItemType::ZOOM_ITEM});
        PlaySound("PlayGetItemSound");
        GoToScreen(kOpenBoxScreen);
    }
};
DOORS_COMPONENT(R109ShikakeCompactKey, FIELDS(m_CompactKeyUgokanaiObj, m_AnimeCompactKeyObj),
                OPERATIONS(DispCompactKeyUgokanai, DispAnimeCompactKey, PlayAnimeGacha, PlayAnimeUnlock));

// The key's button on the lock's screen, and on the plate seen from across the room, where a tap without the box
// looks closer.
class R109ShikakeCompactKeyScreen : public Component {
public:
    int m_CloseUpScreenNo = 0;

    void OnKeyButton() {
        if (!IsItemSelected(kLockBox)) {
            if (m_CloseUpScreenNo) return GoToScreen(m_CloseUpScreenNo);
            return RoomObject(kCompactKeyPath)->Send("PlayAnimeGacha");
        }
        SaveEvent(kLockBoxOpen);
        ReplaceItem({kLockBox, kOpenBox}, Const::ItemInfo::GET_ITEM);
        // The turning key takes the still one's place at once, and waits there astir until the box is shown.
        RoomObject(kCompactKeyPath)->Send("DispAnimeCompactKey");
        StartCinema();
        GoToScreenAfter(*this, kUnlockScreen, 1);
    }
};
DOORS_COMPONENT(R109ShikakeCompactKeyScreen, FIELDS(m_CloseUpScreenNo), OPERATIONS(OnKeyButton));

}  // namespace doors
