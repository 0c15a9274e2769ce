/*
 * Carries a lock from its creation to its opening. The buttons stay hidden until MoveEnd; after
 * that a tap goes through ButtonProc to Press, which runs the family's steps around an optional
 * motion. While a motion runs, m_OnButton is set and further taps queue up, to be played in order
 * by PlayQueued when it ends. An OK leads to Judge, at once or through the same queue, and from
 * there to Unlock or to a refusal. Between visits the input can be kept as text in
 * App::shikakePass under the unit's key.
 */
#include "units/unit_shikake.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/scene/guard.h"

namespace doors {

DOORS_COMPONENT(UnitShikake, FIELDS(m_EventNo, m_OnMoveScreenAfterUnlock, m_MoveScreenNo),
                OPERATIONS(MoveEnd, OnOKButton));

void UnitShikake::OnCreate() {
    m_GrpButtonObj = Find("GrpButtonObj");
    HideButtons();
    if (!m_DisplayGroup.empty()) Find(m_DisplayGroup)->Hide();
    // Before SetUp, because families show their first values on these parts there.
    FindParts();
    SetUp();
}

// A path below the unit wins over one in the room, and its numbers count from 1. A button with
// neither keeps an empty reference.
void UnitShikake::FindParts() {
    m_ButtonObj.resize(m_ButtonCount);
    for (size_t i = 0; i < m_ButtonObj.size(); ++i) {
        if (!m_OwnPartPass.empty())
            m_ButtonObj[i] = Find(fmt::format(fmt::runtime(m_OwnPartPass), i + 1));
        else if (i < m_ButtonPass.size() && !m_ButtonPass[i].empty())
            m_ButtonObj[i] = FindInRoom(m_ButtonPass[i]);
    }
}

NodeRef UnitShikake::FindInRoom(const std::string& path) const {
    return FindTagged(m_TagName)->Find(m_ObjKyotsuPass + path);
}

void UnitShikake::MoveEnd() {
    DispLockImage(true);
    m_GrpButtonObj->Show();
    if (!m_DisplayGroup.empty()) Find(m_DisplayGroup)->Show();
}

void UnitShikake::ButtonProc(int button) {
    // Asked when the tap comes, and not again when a queued press is played.
    if (m_Unlocked || !Accepts(button)) return;
    if (!m_OnButton) {
        PlayTapSound();
        return Press(button);
    }
    if (m_Queued.Add(button)) PlayTapSound();
}

void UnitShikake::Press(int button) {
    OnPress(button);
    Tween motion = StartMotion(button);
    m_OnButton = motion.IsPlaying();
    if (!m_OnButton) return OnPressEnd(button);
    motion.Then(this, [this, button] {
        // Cleared first, since PlayQueued does nothing while it is set.
        m_OnButton = false;
        // An OK may have opened the lock meanwhile, and what opened it should stay on show.
        if (m_Unlocked) return m_Queued.Clear();
        OnPressEnd(button);
        PlayQueued();
    });
}

void UnitShikake::PlayQueued() {
    // A press with no motion is finished within Press, so the loop goes straight on. One that
    // moves sets m_OnButton and ends the loop, and its end calls this again.
    while (!m_OnButton && !m_Unlocked) {
        std::optional<int> next = m_Queued.Next();
        if (!next) return;
        if (*next == kQueuedOK)
            Judge();
        else
            Press(*next);
    }
    if (m_Unlocked) m_Queued.Clear();
}

void UnitShikake::PlayTapSound() {
    if (m_HasOwnSound)
        PlayOwnSound(Get<AudioSource>());
    else
        PlaySound(m_OnChangeSound ? m_OnSoundName : "PlayButtonTapSound");
}

Tween UnitShikake::StartMotion(int button) {
    if (m_OnScaleAnimeButton) return Pulse(m_ButtonObj[button], m_ScaleValue);
    if (m_OnMoveButton) return Push(m_ButtonObj[button], SetMoveValue(button));
    return {};
}

Vec3 UnitShikake::SetMoveValue(int button) const {
    // A direction past m_LastHoko is brought back to it.
    return PushOffset(*m_ButtonObj[button], std::min(OsuHoko, m_LastHoko), m_MoveValue);
}

void UnitShikake::Paint(int button, Color color) { m_ButtonObj[button]->Get<Tinted>()->color = color; }

void UnitShikake::OnOKButton() {
    if (m_Unlocked) return;
    // If the queue does not take the OK, it is judged now.
    if (m_OnButton && WaitsForPresses() && m_Queued.Add(kQueuedOK)) return;
    Judge();
}

void UnitShikake::Judge() {
    // A right answer is still refused while a required hint event is not set.
    if (CheckHint() && CheckAngo()) return Unlock();
    m_Refusal.Show(m_GrpButtonObj);
    ClearAngo();
}

void UnitShikake::ShakeOKButton() { m_Refusal.ShakeOK(m_GrpButtonObj); }

bool UnitShikake::CheckHint() const { return !m_OnHint || AreAllEventsSet(m_HintNo); }

// Elements past the answer's length are ignored: 1 2 3 passes for the answer 1 2. An empty answer
// passes with any input.
bool UnitShikake::CheckAngo() const {
    return m_Kaito.size() <= m_Input.size() && std::equal(m_Kaito.begin(), m_Kaito.end(), m_Input.begin());
}

bool UnitShikake::IsSolved() const { return m_Unlocked || IsEventSet(m_EventNo); }

void UnitShikake::Unlock() {
    // Set before anything else, so that taps from here on are ignored. The event is saved before
    // the follow-ups run, so they already find the lock solved.
    m_Unlocked = true;
    UnlockLockImage();
    HideButtons();
    SaveEvent(m_EventNo);
    App::shikakePass.erase(m_PassKey);
    FollowUp();
    if (!m_OnMoveScreenAfterUnlock) return;
    UnDispMoveButton();
    GoToScreenAfter(*this, m_MoveScreenNo, m_MoveScreenTime);
}

void UnitShikake::HideButtons() { m_GrpButtonObj->Hide(); }

void UnitShikake::FollowUp() {
    SendUnlockMessage();
    DeleteItems();
}

void UnitShikake::SendUnlockMessage() {
    if (m_OnSendMessage) SendTo(m_SendTag, m_SendMessage);
}

void UnitShikake::DeleteItems() {
    if (m_OnDeleteItem)
        for (int item : m_DeleteItemNo) DeleteItem(item);
    if (m_OnDeleteItem2) DeleteItem(m_DeleteItemNo2);
}

// The input must have its full length already, as the stored text is read against it. On failure
// it is left unchanged.
bool UnitShikake::RestoreInput(int valueCount) {
    auto stored = App::shikakePass.find(m_PassKey);
    if (stored == App::shikakePass.end()) return false;
    // Another unit with the same key may have written it.
    const std::string& text = stored->second;
    // A whole number takes all of the text as its one element, so "12" is read as 12 and not as 1
    // and 2.
    auto input = m_PassDigits == kWholeNumber
                     ? ParseDigits(text, m_Input.size(), valueCount, std::max<size_t>(text.size(), 1))
                     : ParseWidenedDigits(text, m_Input.size(), valueCount, m_PassDigits);
    if (input) m_Input = *input;
    return input.has_value();
}

void UnitShikake::StoreInput() {
    // A value past what the digits hold widens them, rather than be lost on the way back.
    if (!m_PassKey.empty())
        App::shikakePass[m_PassKey] =
            m_PassDigits == kWholeNumber ? ToDigits(m_Input) : ToWidenedDigits(m_Input, m_PassDigits);
}

}  // namespace doors
