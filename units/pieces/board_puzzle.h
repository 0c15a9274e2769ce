#pragma once

#include "engine/audio_source.h"
#include "engine/scene/component.h"

namespace doors {

// A puzzle that a zoom board shows over an item, rather than a screen: it has a padlock, a busy flag and a tap
// sound of its own, and tells its parent, the board, when it is solved. No screen's arrival reaches it.
class BoardPuzzle : public Component {
public:
    int m_EventNo = 0;
    Ref<AudioSource> m_AudioSource;
    NodeRef m_LockImageObj, m_UnLockImageObj;
    bool m_OnButton = false;

    // What has been entered, one number a key, as the walkthrough reads it.
    virtual std::vector<int> Entry() const { return {}; }

protected:
    BoardPuzzle() = default;

    // Closed padlock, and free for a tap.
    void ShowLocked();
    // Saves the event and sends `message` to the board. Busy stays set: the board takes over.
    void Solved(std::string_view message);
    void PlayTap() const;
    // Runs `step` unless a tap is at work; `step` clears the flag when it is done.
    void Guarded(const std::function<void()>& step);
};

}  // namespace doors
