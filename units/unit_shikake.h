#pragma once

#include "core/state/tags.h"
#include "engine/engine.h"
#include "units/pieces/press_motion.h"
#include "units/pieces/press_queue.h"
#include "units/pieces/refusal.h"

namespace doors {

// The frame of every lock on a screen: buttons that appear on arrival, presses that may move a part, and an OK that
// judges the input and runs the follow-ups. A family supplies the protected steps; a kind (units/kind.h) chooses
// which of the fields content may set, and under what names.
class UnitShikake : public Component {
public:
    // The answer, or its text in the kinds that write it as one.
    std::vector<int> m_Kaito;
    std::string m_Ango;
    int m_EventNo = 0;
    bool m_OnHint = false;
    std::vector<int> m_HintNo;

    // What follows a success.
    bool m_OnSendMessage = false;
    std::string m_SendTag, m_SendMessage;
    bool m_OnDeleteItem = false, m_OnDeleteItem2 = false;
    std::vector<int> m_DeleteItemNo{0};
    int m_DeleteItemNo2 = 0;
    bool m_OnMoveScreenAfterUnlock = false;
    int m_MoveScreenNo = 0;
    float m_MoveScreenTime = 1;

    // One part for each button: either in the room, at a prefix and a path below a tagged node, or below the unit
    // itself, at a path in which "{0}" stands for the button's number.
    int m_ButtonCount = 0;
    std::string m_TagName{tag::kRoomController}, m_ObjKyotsuPass;
    std::vector<std::string> m_ButtonPass;
    std::string m_OwnPartPass;
    // The child that shows the values, if there is one. It appears with the buttons.
    std::string m_DisplayGroup;

    // How a pressed part moves. The pulse goes before the push.
    bool m_OnMoveButton = false, m_OnScaleAnimeButton = false;
    Hoko OsuHoko = Hoko::forward, m_LastHoko = Hoko::down;
    float m_MoveValue = 0.05f, m_ScaleValue = 1.2f;

    // How it sounds: as another shared effect, or from the unit's own audio source.
    bool m_OnChangeSound = false, m_HasOwnSound = false;
    std::string m_OnSoundName;

    // Where the input is kept while the player stays in the room. Empty if it is not.
    std::string m_PassKey;
    // The digits of each element. A single element can be written as a plain number.
    static constexpr int kWholeNumber = 0;
    int m_PassDigits = 1;

    virtual void MoveEnd();
    // Buttons count from 0.
    void ButtonProc(int button);
    void OnOKButton();

    // The input as it stands, for tools that play by taps.
    virtual std::vector<int> Entry() const { return m_Input; }

protected:
    void OnCreate() override;
    // On creation, once the parts are found: sets the input and shows it.
    virtual void SetUp() {}

    // A press, in order. One that is not accepted makes no sound. A press that comes while another's motion runs
    // waits for it, so that quick taps all count.
    virtual bool Accepts(int /*button*/) const { return true; }
    virtual void PlayTapSound();
    virtual void OnPress(int /*button*/) {}
    // An empty tween means that nothing moves.
    virtual Tween StartMotion(int button);
    virtual void OnPressEnd(int /*button*/) {}

    // Whether an OK that comes while presses still move waits for them, to judge all that was tapped before it. Where
    // a press is a step of an ordered entry it must; elsewhere the OK judges what shows.
    virtual bool WaitsForPresses() const { return false; }
    virtual bool CheckHint() const;
    // Whether the input begins with the answer.
    virtual bool CheckAngo() const;
    // After a refused OK.
    virtual void ClearAngo() {}
    // A success, in order.
    virtual void Unlock();
    virtual void HideButtons();
    virtual void FollowUp();
    void SendUnlockMessage();
    void DeleteItems();

    // Takes the remembered input, if there is one of this length with every element below `valueCount`.
    bool RestoreInput(int valueCount);
    void StoreInput();

    NodeRef FindInRoom(const std::string& path) const;
    // The push offset of a part.
    Vec3 SetMoveValue(int button) const;
    void Paint(int button, Color color);
    // Opened on this visit, or on any.
    bool IsUnlocked() const { return m_Unlocked; }
    bool IsSolved() const;

    // The OK button shakes its head and blushes: the sight of a refusal, and of an entry lost on the way.
    void ShakeOKButton();

    std::vector<int> m_Input;
    std::vector<NodeRef> m_ButtonObj;
    NodeRef m_GrpButtonObj;

private:
    // Stands in the queue of presses for an OK tapped while they wait.
    static constexpr int kQueuedOK = -1;

    void FindParts();
    void Press(int button);
    void PlayQueued();
    void Judge();

    bool m_OnButton = false, m_Unlocked = false;
    Refusal m_Refusal;
    PressQueue m_Queued;
};

}  // namespace doors
