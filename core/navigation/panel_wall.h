#pragma once

#include <set>

#include "engine/content/loader.h"

namespace doors {

// Where a screen's move buttons lead; 0 for a button that it lacks.
struct MoveButtonInfo {
    int leftNo = 0, rightNo = 0, backNo = 0, upNo = 0;
    // Once the event is set, back leads to `eventBackNo`.
    bool onEventBack = false;
    int eventNo = 0, eventBackNo = 0;
    // Back leads to the screen from which this one was entered.
    bool onBeforeBack = false;
    bool onBackSendMessage = false;
    std::string backSendTag, backSendMessage;
    // The screen is a cut-scene: going back into it would play it again, so the back history never leads there.
    bool cinema = false;
};

// Hosts the screen on show under its child "PanelWallCanvas", and drives the move buttons and the back history.
class PanelWall : public Component {
public:
    // Screens to which the back history never returns.
    std::vector<int> backIgnoreScreen;

    void GameStartInitProc();
    void OnScreenButton(int screenNo);
    bool IsLoadingScreen() const { return m_LastSettled != m_LastRequest; }
    // Takes the screen away, and forgets those that are still loading.
    void ClearScreen();
    // The camera of the screen on show has come to rest: its tap areas may be reached again.
    void ScreenArrived() { CoverScreens(false); }
    void DispScreen() { SetScreenActive(true); }
    void UnDispScreen() { SetScreenActive(false); }

    void SetMoveButton(MoveButtonInfo info);
    void SetBackButton(int screenNo) { m_Moves.backNo = screenNo; }
    void DispMoveButton();
    // Sets the navigation lock as well.
    void UnDispMoveButton();
    void OnLeftButton() { Move(m_Moves.leftNo); }
    void OnRightButton() { Move(m_Moves.rightNo); }
    void OnUpButton() { Move(m_Moves.upNo); }
    void OnBackButton();

    void ClearBackScreenTable() { backScreenTable.clear(); }
    void RemoveBackScreenTable(int screenNo) { backScreenTable.erase(screenNo); }
    void ChangeKeyBackScreenTable(int keyNo, int changeKeyNo);

private:
    // What the player gets back when the next screen cannot be loaded.
    struct Shown {
        int screenNo = 0, beforeScreenNo = 0;
        MoveButtonInfo moves;
        std::map<int, int> history;
    };

    void OnCreate() override;
    void Move(int screenNo);
    int TakeBackTarget();
    bool CameFromOutsideItsWay(int screenNo, int fromNo) const;
    void OnLoaded(LoadHandle load, int request, int screenNo);
    void ShowScreen(const Template& screen, int screenNo, LoadHandle handle = {});
    void Recover();
    void DestroyScreen();
    void SetScreenActive(bool active);
    void CoverScreens(bool covered) { m_ScreenCoverObj->SetActive(covered); }
    void ShowButtons(const MoveButtonInfo& moves);

    NodeRef m_PanelWallCanvasParent, m_MoveButtonGroupObj;
    // It lies over every screen from the moment a move is asked for until the next screen has arrived. The screen on
    // its way out must take no more taps, and the areas of the one that comes stand where its camera is going.
    NodeRef m_ScreenCoverObj;
    NodeRef m_LeftButtonObj, m_RightButtonObj, m_BackButtonObj, m_UpButtonObj;
    MoveButtonInfo m_Moves;
    // From each screen to the one from which it was entered.
    std::map<int, int> backScreenTable;
    // The cut-scenes shown since the room began.
    std::set<int> m_CinemaScreens;
    // The screens shown since the room began with no move button of their own, which lead on by themselves.
    std::set<int> m_PassingScreens;
    // The screen to which a way back was just handed, which it keeps when it comes.
    int m_HandedOver = 0;
    // From the start of a room until its first screen is on show.
    bool m_OnStartGame = false;
    LoadHandle m_ScreenHandle;
    Shown m_Shown;
    // Requests are numbered. A load that is no newer than the last one settled comes too late.
    int m_LastRequest = 0, m_LastSettled = 0;
};

}  // namespace doors
