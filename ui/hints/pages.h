#pragma once

#include "ui/hints/hint_page.h"

// The root of a hint or answer template, from which a room derives the classes that pose its objects:
//
//   class R103Hint14 : public HintBase {
//       void SetObjectState() override { Borrow("r103_reizoko_tobira")->SetEuler({0, m_PageNo < 2 ? 0 : 110, 0}); }
//   };
//   DOORS_COMPONENT(R103Hint14, BASE(HintBase));
namespace doors {

// Turns the pages "Page1" to "PageN", each seen from one row of the camera table.
class HelpPages : public Pressable {
public:
    std::vector<int> m_ScreenNo{0, 0};
    // Showing that page, counted from 1, records the event.
    bool m_OnEvent = false;
    int m_EventNo = 0, m_SaveEventPageNo = 0;
    // What to restore on closing. Content names these one by one: m_OnChangeHikidashiState1.
    MechanismFlags m_OnChangeHikidashiState{}, m_OnChangeHirakiState{};
    bool m_OnStartSendMessage = false, m_OnStartSendMessagePath = false;
    std::string m_StartSendTag{tag::kRoomController}, m_StartSendMessage, m_StartSendPath, m_StartSendPathMessage;
    bool m_OnEndSendMessage = false, m_OnEndSendMessagePath = false;
    std::string m_EndSendTag{tag::kRoomController}, m_EndSendMessage, m_EndSendPath, m_EndSendPathMessage;
    // The page on show and the range that the controls reach, all counted from 0.
    int m_PageNo = 0, m_StartPageNo = 0, m_LastPageNo = 0;

    void OnRightButton() { TurnPage(m_RightButtonObj->Find("RightImageObj"), 1); }
    void OnLeftButton() { TurnPage(m_LeftButtonObj->Find("LeftImageObj"), -1); }
    void OnCloseButton();
    void SetRestoreGameObject();
    void SetDispItemBG(bool shown) { m_HintItemBGObj->SetActive(shown); }

protected:
    static constexpr PressStyle kPagePress{.seconds = 0.1f};

    HelpPages() = default;

    // Once, before the first page. It may choose another first page and range.
    virtual void BackUpGameObjectState() {}
    // These two run whenever a page is shown.
    virtual void SetCameraPos() { ApplyCameraRow(Checked(m_ScreenNo, m_PageNo, "page")); }
    virtual void SetObjectState() {}
    // On closing. What was borrowed is put back afterwards, with no help from here.
    virtual void RestoreGameObject() {}

    // A node, by its path below the room controller, to move, turn, hide or paint. Borrowing it again is harmless.
    NodeRef Borrow(std::string_view path, Place place = Place::current()) { return Borrow(RoomObject(path, place)); }
    NodeRef Borrow(NodeRef node) { return m_Borrowed.Remember(node); }
    // Those at `prefix` + "1" to `prefix` + `count`.
    std::vector<NodeRef> BorrowNumbered(std::string_view prefix, int count, Place place = Place::current());
    void Paint(NodeRef node, Color color) { Borrow(node)->Get<Tinted>()->color = color; }

    // Where hints and answers differ. The template places the controls.
    virtual void FindControls() {}
    virtual void ShowControls();
    virtual void RestoreRoom() = 0;
    void RestoreMechanisms() const;
    void SendEndMessages() const;

private:
    void Start() final;
    void DispPage();
    void TurnPage(NodeRef image, int step);
    NodeRef Page() const { return Checked(m_PageObj, m_PageNo, "page"); }

    std::vector<NodeRef> m_PageObj;
    int m_PageCount = 0;
    NodeRef m_RightButtonObj, m_LeftButtonObj, m_CloseImageObj, m_HintItemBGObj;
    bool m_OnClose = false;
    bool m_Posed = false;
    PoseSnapshot m_Borrowed;
};

class HintBase : public HelpPages {
public:
    // The last page shows the answer control.
    bool m_OnAnswer = false;
    bool m_OnDoNotChangeCamera = false;

    void OnAnserButton();

protected:
    void SetCameraPos() override;

private:
    void FindControls() final { m_AnswerButtonObj = Find("HintAnswerButton"); }
    void ShowControls() final;
    void RestoreRoom() final;

    NodeRef m_AnswerButtonObj;
};

class AnswerBase : public HelpPages {
protected:
    // An override runs this one first.
    void RestoreGameObject() override { RestoreMechanisms(); }

private:
    void RestoreRoom() final;
};

}  // namespace doors
