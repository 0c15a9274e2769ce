/*
 * Carries a board's puzzle from locked to solved: ShowLocked frees it for taps, Guarded admits one
 * step at a time, and Solved swaps the padlock and reports upwards.
 */
#include "units/pieces/board_puzzle.h"

#include "core/core.h"

namespace doors {

DOORS_COMPONENT(BoardPuzzle, FIELDS(m_EventNo, m_AudioSource, m_LockImageObj, m_UnLockImageObj));

void BoardPuzzle::ShowLocked() {
    m_LockImageObj->Show();
    m_UnLockImageObj->Hide();
    m_OnButton = false;
}

void BoardPuzzle::Solved(std::string_view message) {
    m_LockImageObj->Hide();
    m_UnLockImageObj->Show();
    PlaySound("PlayUnlockKeySound");
    // Saved before the message goes out, so that the parent already finds the event set.
    SaveEvent(m_EventNo);
    GetNode().Parent()->Send(message);
}

void BoardPuzzle::PlayTap() const { PlayOwnSound(m_AudioSource); }

void BoardPuzzle::Guarded(const std::function<void()>& step) {
    // The flag goes up before the step runs, so a tap made during the step is dropped, not queued.
    if (std::exchange(m_OnButton, true)) return;
    step();
}

}  // namespace doors
