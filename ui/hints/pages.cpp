/*
 * Runs a hint or answer board from its first page to its closing. Start finds the controls and
 * pages, sends the start messages, lets the derived class prepare, and shows a page; DispPage then
 * repeats the camera, the room's pose and the controls for each page turned to.
 * SetRestoreGameObject undoes the work in layers, with RestoreRoom as the point where hints and
 * answers differ.
 */
#include "ui/hints/pages.h"

namespace doors {

DOORS_COMPONENT(HelpPages, FIELDS(m_ScreenNo, m_OnEvent, m_EventNo, m_SaveEventPageNo, m_StartPageNo),
                FIELDS(m_OnStartSendMessage, m_StartSendTag, m_StartSendMessage, m_OnStartSendMessagePath,
                       m_StartSendPath, m_StartSendPathMessage, m_OnEndSendMessage, m_EndSendTag, m_EndSendMessage,
                       m_OnEndSendMessagePath, m_EndSendPath, m_EndSendPathMessage),
                AddMechanismFlags(builder, "m_OnChangeHikidashiState{}", &HelpPages::m_OnChangeHikidashiState),
                AddMechanismFlags(builder, "m_OnChangeHirakiState{}", &HelpPages::m_OnChangeHirakiState),
                OPERATIONS(OnRightButton, OnLeftButton, OnCloseButton, SetRestoreGameObject, SetDispItemBG));
DOORS_COMPONENT(HintBase, BASE(HelpPages), FIELDS(m_OnAnswer, m_OnDoNotChangeCamera), OPERATIONS(OnAnserButton));
DOORS_COMPONENT(AnswerBase, BASE(HelpPages));

void HelpPages::Start() {
    m_CloseImageObj = Find("HintCloseButton/CloseImage");
    m_RightButtonObj = Find("HintRightButton");
    m_LeftButtonObj = Find("HintLeftButton");
    m_HintItemBGObj = Find("HintItemBG");
    FindControls();

    // The camera rows decide how many pages there are: three entries in m_ScreenNo need Page1 to
    // Page3 in the template, and make m_LastPageNo 2.
    m_PageCount = static_cast<int>(m_ScreenNo.size());
    for (int page = 1; page <= m_PageCount; ++page) m_PageObj.emplace_back(Find(fmt::format("Page{}", page)))->Hide();
    // The range is set before BackUpGameObjectState, so that an override can change it and have
    // its choice kept.
    m_PageNo = 0;
    m_LastPageNo = m_PageCount - 1;

    // These go out before anything is borrowed, so what they change at once belongs to the state
    // that is put back later.
    if (m_OnStartSendMessage) SendTo(m_StartSendTag, m_StartSendMessage);
    if (m_OnStartSendMessagePath) RoomObject(m_StartSendPath)->Send(m_StartSendPathMessage);
    try {
        BackUpGameObjectState();
        m_Posed = true;
    } catch (const std::exception&) {
        // m_Posed is still false here, so the page and its controls appear before the fault is
        // passed on.
        DispPage();
        throw;
    }
    DispPage();
}

void HelpPages::DispPage() {
    Page()->Show();
    // Pages whose room could not be posed (a content fault, reported as it happened) still turn, but pose nothing
    // more: what a page would move may be missing.
    if (m_Posed) {
        SetCameraPos();
        SetObjectState();
    }
    ShowControls();
    // One number counts from 1 and the other from 0: a value of 2 matches when m_PageNo is 1, and
    // the default of 0 matches no page.
    if (m_OnEvent && m_SaveEventPageNo == m_PageNo + 1) SaveEvent(m_EventNo);
    // Last, so that the page's own poses lie on top of those of SetObjectState. They are also the
    // first to be undone.
    Page()->Send("SetHintPage");
}

// Hiding a control at its end of the range is what keeps m_PageNo within it, since TurnPage adds
// its step without comparing.
void HelpPages::ShowControls() {
    m_RightButtonObj->SetActive(m_PageNo < m_LastPageNo);
    m_LeftButtonObj->SetActive(m_PageNo > m_StartPageNo);
}

void HelpPages::TurnPage(NodeRef image, int step) {
    auto turn = [this, step] {
        // The old page has to be left and hidden while m_PageNo still points to it.
        Page()->Send("LeavePage");
        Page()->Hide();
        m_PageNo += step;
        DispPage();
    };
    Press(image, turn, kPagePress);
}

// It has a guard of its own, so that the way out stays open whatever the page controls are doing.
void HelpPages::OnCloseButton() {
    if (std::exchange(m_OnClose, true)) return;
    m_OnButton = true;
    PlaySound(kPagePress.sound);
    Animate(m_CloseImageObj).PunchScale(Vec3(kPagePress.punch), kPagePress.seconds).Then(this, [this] {
        // A board that has handed over meanwhile is destroyed, and so hears nothing.
        GetNode().Parent()->Send("CloseProc");
    });
}

void HelpPages::SetRestoreGameObject() {
    // The newest layer goes first. m_Borrowed comes last, so borrowed nodes end as they were first
    // remembered, whatever RestoreRoom did to them.
    Page()->Send("LeavePage");
    RestoreRoom();
    m_Borrowed.Restore();
}

void HelpPages::RestoreMechanisms() const {
    for (auto [kind, flags] :
         {std::pair(tag::kHikidashi, m_OnChangeHikidashiState), {tag::kHiraki, m_OnChangeHirakiState}})
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i]) SendToAll(MechanismTag(kind, i), fmt::format("RestoreState{}", kind));
}

void HelpPages::SendEndMessages() const {
    if (m_OnEndSendMessage) SendTo(m_EndSendTag, m_EndSendMessage);
    if (m_OnEndSendMessagePath) RoomObject(m_EndSendPath)->Send(m_EndSendPathMessage);
}

std::vector<NodeRef> HelpPages::BorrowNumbered(std::string_view prefix, int count, Place place) {
    std::vector<NodeRef> nodes;
    for (int number = 1; number <= count; ++number) nodes.push_back(Borrow(fmt::format("{}{}", prefix, number), place));
    return nodes;
}

void HintBase::OnAnserButton() {
    Press(
        m_AnswerButtonObj->Find("AnswerImageObj"), [] { SendToUI("DispAnswerBoard"); }, kPagePress);
}

void HintBase::SetCameraPos() {
    if (!m_OnDoNotChangeCamera) HelpPages::SetCameraPos();
}

void HintBase::ShowControls() {
    HelpPages::ShowControls();
    m_AnswerButtonObj->SetActive(m_OnAnswer && m_PageNo == m_LastPageNo);
}

void HintBase::RestoreRoom() {
    RestoreMechanisms();
    SendEndMessages();
    RestoreGameObject();
}

// Unlike a hint, an answer sends its end messages before the mechanisms are restored, which
// happens inside RestoreGameObject.
void AnswerBase::RestoreRoom() {
    SendEndMessages();
    RestoreGameObject();
}

}  // namespace doors
