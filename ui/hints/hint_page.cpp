/*
 * Poses the room for one page of a hint or an answer, and takes the poses back when the page is
 * left. SetHintPage does it all in a fixed order: the item background, the listed poses, free
 * messages, then drawers and hinged doors. LeavePage puts back what m_Before noted.
 */
#include "ui/hints/hint_page.h"

#include "core/mechanisms/openable.h"

namespace doors {

DOORS_COMPONENT(HintPage,
                FIELDS(m_OnSendTag1, m_SendTag1, m_SendMessage1, m_OnSendTag2, m_SendTag2, m_SendMessage2,
                       m_OnSendPass1, m_SendPass1, m_SendMessagePass1, m_OnSendPass2, m_SendPass2, m_SendMessagePass2,
                       m_OnDispItemBG, m_Poses),
                AddMechanismFlags(builder, "m_OnHikidashi{}Open", &HintPage::m_OnHikidashiOpen),
                AddMechanismFlags(builder, "m_OnHikidashi{}Close", &HintPage::m_OnHikidashiClose),
                AddMechanismFlags(builder, "m_OnHiraki{}Open", &HintPage::m_OnHirakiOpen),
                AddMechanismFlags(builder, "m_OnHiraki{}Close", &HintPage::m_OnHirakiClose),
                OPERATIONS(SetHintPage, LeavePage));

// Index 0 stands for number 1, so open[2] addresses the mechanism whose tag ends in 3. With both
// flags set, the close message goes out last.
static void Snap(std::string_view kind, const MechanismFlags& open, const MechanismFlags& close) {
    for (size_t i = 0; i < open.size(); ++i) {
        if (open[i]) SendTo(MechanismTag(kind, i), fmt::format("OpenState{}", kind));
        if (close[i]) SendTo(MechanismTag(kind, i), fmt::format("CloseState{}", kind));
    }
}

void HintPage::SetHintPage() {
    // Sent for false as well, so that a page without the background also hides the one that an
    // earlier page showed.
    GetNode().Parent()->Send("SetDispItemBG", m_OnDispItemBG);
    SetPoses();
    SendProc();
    SetHikidashi();
    SetHiraki();
}

void HintPage::SetPoses() {
    for (const PagePose& pose : m_Poses) {
        // Noted before the first change. A path listed twice keeps the pose from before its first
        // row.
        NodeRef node = m_Before.Remember(RoomObject(pose.path));
        if (pose.onPosition) node->SetPosition(pose.position);
        if (pose.onEuler) node->SetEuler(pose.euler);
        if (pose.onScale) node->SetScale(pose.scale);
        if (pose.onShown) node->SetActive(pose.shown);
    }
}

void HintPage::LeavePage() {
    // This also empties m_Before, so a page that is turned to again notes the room afresh.
    m_Before.Restore();
    // A drawer may have been remembered in mid-travel.
    for (const PagePose& pose : m_Poses)
        if (Ref<Openable> openable = RoomObject(pose.path)->TryGet<Openable>()) openable->RestoreState();
}

void HintPage::SendProc() const {
    if (m_OnSendTag1) SendTo(m_SendTag1, m_SendMessage1);
    if (m_OnSendTag2) SendTo(m_SendTag2, m_SendMessage2);
    if (m_OnSendPass1) RoomObject(m_SendPass1)->Send(m_SendMessagePass1);
    if (m_OnSendPass2) RoomObject(m_SendPass2)->Send(m_SendMessagePass2);
}

void HintPage::SetHikidashi() const { Snap(tag::kHikidashi, m_OnHikidashiOpen, m_OnHikidashiClose); }

void HintPage::SetHiraki() const { Snap(tag::kHiraki, m_OnHirakiOpen, m_OnHirakiClose); }

}  // namespace doors
