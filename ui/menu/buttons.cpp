// The small buttons that open a board or switch the sound.
#include "core/core.h"
#include "engine/engine.h"

namespace doors {

// Opens the menu of a room. It does nothing while navigation is locked, so the menu cannot be
// opened from here in the middle of a locked sequence.
class MenuButton : public Component {
public:
    void OnMenuButton() {
        if (App::onMoveLock) return;
        PlaySound(kSmallPress.sound);
        SendToUI("DispMenuBoard");
    }
};
DOORS_COMPONENT(MenuButton, OPERATIONS(OnMenuButton));

class BoardButton : public Pressable {
protected:
    // The lambda keeps the view, not a copy of the text, and may run after this call has returned.
    // Pass only text that lives on, such as the literals used below.
    void Open(std::string_view message) {
        auto open = [message] { SendToUI(message); };
        Press(Find("Image"), open, kConfirmPress);
    }
};

class HowToPlayButton : public BoardButton {
public:
    void OnHowToPlayButton() { Open("DispHowToPlayBoard"); }
};
DOORS_COMPONENT(HowToPlayButton, OPERATIONS(OnHowToPlayButton));

class LanguageButton : public BoardButton {
public:
    void OnLanguageButton() { Open("DispLanguageBoard"); }
};
DOORS_COMPONENT(LanguageButton, OPERATIONS(OnLanguageButton));

// The sound switch.
class MusicButton : public Component {
public:
    NodeRef m_OnImageObj, m_OffImageObj;

    // The setting is flipped first, and the message, the pictures and the stored value then all
    // follow the new state. Moving the flip further down would send the opposite message.
    void OnMusicButton() {
        App::soundOn = IsSoundOn() ? Const::Sound::SOUND_OFF : Const::Sound::SOUND_ON;
        const char* message = IsSoundOn() ? "UnmuteSoundVolume" : "MuteSoundVolume";
        SendTo(tag::kAudioMixerController, message);
        SendToAll(tag::kAudioRoomController, message);
        SetButtonImage();
        Store().SetInt(Const::PlayerPrefsKey::SoundOn, App::soundOn);
        Store().Flush();
    }

    void SetButtonImage() {
        m_OnImageObj->SetActive(IsSoundOn());
        m_OffImageObj->SetActive(!IsSoundOn());
    }

private:
    // The sound may have been switched elsewhere while this button was hidden, so the pictures are
    // matched again.
    void OnEnable() override { SetButtonImage(); }
};
DOORS_COMPONENT(MusicButton, FIELDS(m_OnImageObj, m_OffImageObj), OPERATIONS(OnMusicButton, SetButtonImage));

}  // namespace doors
