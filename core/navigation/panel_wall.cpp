#include "core/navigation/panel_wall.h"

#include "core/core.h"
#include "core/flow/addresses.h"
#include "core/navigation/screen_controller.h"

namespace doors {

DOORS_COMPONENT(PanelWall, FIELDS(backIgnoreScreen),
                OPERATIONS(GameStartInitProc, OnScreenButton, ClearScreen, DispScreen, UnDispScreen, SetMoveButton,
                           SetBackButton, DispMoveButton, UnDispMoveButton, OnLeftButton, OnRightButton, OnUpButton,
                           OnBackButton, ClearBackScreenTable, RemoveBackScreenTable));

namespace {

// Three rooms have parts from which there is no way back to the first screen.
int StartScreen() {
    switch (App::gameStage) {
        case Const::STAGE::ROOM108: return Between(43, 45) ? 900 : Once(40) ? 600 : 100;
        case Const::STAGE::ROOM116: return Between(87, 77) ? 600 : Between(29, 87) ? 500 : 100;
        case Const::STAGE::ROOM119: return Once(30) ? 700 : Once(19) ? 500 : 100;
        default: return 100;
    }
}

}  // namespace

void PanelWall::OnCreate() {
    m_PanelWallCanvasParent = Find("PanelWallCanvas");
    m_ScreenCoverObj = Find("ScreenCoverCanvas");
    m_MoveButtonGroupObj = InterfaceObject("GameUIObj/GameUIMoveButtonCanvas");
    NodeRef buttons = m_MoveButtonGroupObj->Find("MoveButtonObj");
    m_LeftButtonObj = buttons->Find("LeftButton");
    m_RightButtonObj = buttons->Find("RightButton");
    m_BackButtonObj = buttons->Find("BackButton");
    m_UpButtonObj = buttons->Find("UpButton");
}

void PanelWall::GameStartInitProc() {
    m_OnStartGame = true;
    ClearBackScreenTable();
    m_CinemaScreens.clear();
    m_PassingScreens.clear();
    m_HandedOver = 0;
    if (IsTablet()) {
        m_LeftButtonObj->SetPosition({-310, 0, 0});
        m_RightButtonObj->SetPosition({310, 0, 0});
    }
    OnScreenButton(StartScreen());
}

void PanelWall::OnScreenButton(int screenNo) {
    // A second tap before the screen has come would make it its own way back, and start it twice.
    if (IsLoadingScreen() && screenNo == App::nowScreenNo) return;
    App::beforeScreenNo = std::exchange(App::nowScreenNo, screenNo);
    m_Moves.leftNo = m_Moves.rightNo = m_Moves.backNo = m_Moves.upNo = 0;
    DispLockImage(false);
    SendToUI("DispCinemaLockImage", false);
    CoverScreens(true);

    int request = ++m_LastRequest;
    if (Template screen = DevelopmentTemplate(TemplateKind::Screen, screenNo)) {
        m_LastSettled = request;
        return ShowScreen(screen, screenNo);
    }
    std::string address = TemplateAddress(TemplateKind::Screen, screenNo);
    if (!Content().Has(address)) ReportFault("there is no screen template " + address);
    Content().LoadTemplate(address).Then(this, [=, this](LoadHandle load) { OnLoaded(load, request, screenNo); });
}

void PanelWall::OnLoaded(LoadHandle load, int request, int screenNo) {
    if (request <= m_LastSettled) return load.Release();
    m_LastSettled = request;
    if (load.Succeeded()) return ShowScreen(load.GetTemplate(), screenNo, load);

    load.Release();
    LogError("*** ERROR *** Screen {} could not be loaded", screenNo);
    if (request == m_LastRequest) Recover();
}

void PanelWall::ShowScreen(const Template& screen, int screenNo, LoadHandle handle) {
    DestroyScreen();
    m_ScreenHandle = std::move(handle);
    m_Shown = {screenNo, App::beforeScreenNo, {}, backScreenTable};
    InstantiateAtOrigin(screen, m_PanelWallCanvasParent);
    if (std::exchange(m_OnStartGame, false)) SendTo(tag::kSceneController, "DeleteLoadingSceneBoard");
}

void PanelWall::Recover() {
    if (std::exchange(m_OnStartGame, false)) {
        SendTo(tag::kSceneController, "DeleteLoadingSceneBoard");
        SendToUI("DispTitleFromMenu");
        SendTo(tag::kSceneController, "DispErrorLoadSceneBoard");
        return;
    }
    App::nowScreenNo = m_Shown.screenNo;
    App::beforeScreenNo = m_Shown.beforeScreenNo;
    App::moveScreenButton = Const::MoveScreenButton::NONE;
    m_Moves = m_Shown.moves;
    backScreenTable = m_Shown.history;
    CoverScreens(false);
    // Undoes whatever the sender did to keep the player still: lock, hidden buttons, cut-scene layer.
    EndCinema();
}

void PanelWall::ClearScreen() {
    m_LastSettled = m_LastRequest;
    CoverScreens(false);
    DestroyScreen();
}

void PanelWall::DestroyScreen() {
    if (m_ScreenHandle.IsValid()) m_ScreenHandle.Release();
    // The screen lasts until the end of the frame, and its glide would undo the next screen's camera pose.
    for (Ref<ScreenController> screen : m_PanelWallCanvasParent->GetAllBelow<ScreenController>()) screen->StopGlide();
    m_PanelWallCanvasParent->DestroyChildren();
}

void PanelWall::SetScreenActive(bool active) {
    for (NodeRef screen : m_PanelWallCanvasParent->Children()) screen->SetActive(active);
}

void PanelWall::SetMoveButton(MoveButtonInfo info) {
    m_Moves = std::move(info);
    if (m_Moves.cinema) m_CinemaScreens.insert(App::nowScreenNo);
    bool standsStill = m_Moves.leftNo == 0 && m_Moves.rightNo == 0 && m_Moves.backNo == 0 && m_Moves.upNo == 0;
    if (standsStill) m_PassingScreens.insert(App::nowScreenNo);
    bool cameBack =
        std::exchange(App::moveScreenButton, Const::MoveScreenButton::NONE) == Const::MoveScreenButton::BACK;
    if (m_Moves.onBeforeBack && !cameBack) {
        if (backScreenTable.emplace(App::nowScreenNo, App::beforeScreenNo).second)
            LogInfo("*** Add Table = {} {}***", App::nowScreenNo, App::beforeScreenNo);
        else if (App::nowScreenNo != m_HandedOver && CameFromOutsideItsWay(App::nowScreenNo, App::beforeScreenNo))
            backScreenTable[App::nowScreenNo] = App::beforeScreenNo;
    }
    m_HandedOver = 0;
    m_Shown.moves = m_Moves;
    m_Shown.history = backScreenTable;
}

void PanelWall::DispMoveButton() {
    m_MoveButtonGroupObj->Show();
    ShowButtons(m_Moves);
}

void PanelWall::UnDispMoveButton() {
    App::onMoveLock = true;
    ShowButtons({});
}

void PanelWall::ShowButtons(const MoveButtonInfo& moves) {
    m_LeftButtonObj->SetActive(moves.leftNo != 0);
    m_RightButtonObj->SetActive(moves.rightNo != 0);
    m_BackButtonObj->SetActive(moves.backNo != 0);
    m_UpButtonObj->SetActive(moves.upNo != 0);
}

void PanelWall::Move(int screenNo) {
    if (!App::onMoveLock && screenNo != 0) OnScreenButton(screenNo);
}

void PanelWall::OnBackButton() {
    if (App::onMoveLock || m_Moves.backNo == 0) return;
    App::moveScreenButton = Const::MoveScreenButton::BACK;
    if (m_Moves.onBackSendMessage) SendTo(m_Moves.backSendTag, m_Moves.backSendMessage);
    OnScreenButton(TakeBackTarget());
}

int PanelWall::TakeBackTarget() {
    if (m_Moves.onEventBack && IsEventSet(m_Moves.eventNo)) return m_Moves.eventBackNo;
    if (m_Moves.onBeforeBack) {
        auto entry = backScreenTable.extract(App::nowScreenNo);
        if (entry && std::ranges::count(backIgnoreScreen, entry.mapped()) == 0 &&
            !m_CinemaScreens.contains(entry.mapped()))
            return entry.mapped();
    }
    return m_Moves.backNo;
}

// A screen keeps its way back while it is entered again from within its own way: from the screen it leads back to,
// or from one whose own way back passes there (a neighbour of the same close-up). One that was left by another way
// (a jump, a cut-scene's end) and is entered from elsewhere leads back there instead. A screen that the player only
// passes through (a cut-scene, one with no way out of its own, an ignored one) says nothing of where they stood.
bool PanelWall::CameFromOutsideItsWay(int screenNo, int fromNo) const {
    if (m_CinemaScreens.contains(fromNo) || m_PassingScreens.contains(fromNo) ||
        std::ranges::count(backIgnoreScreen, fromNo) != 0)
        return false;
    int wayBack = backScreenTable.at(screenNo);
    for (std::size_t step = 0; step <= backScreenTable.size(); ++step) {
        if (fromNo == wayBack) return false;
        auto next = backScreenTable.find(fromNo);
        if (next == backScreenTable.end()) return true;
        fromNo = next->second;
    }
    return true;
}

void PanelWall::ChangeKeyBackScreenTable(int keyNo, int changeKeyNo) {
    auto entry = backScreenTable.find(keyNo);
    if (entry != backScreenTable.end() && backScreenTable.emplace(changeKeyNo, entry->second).second) {
        backScreenTable.erase(entry);
        m_HandedOver = changeKeyNo;
    }
}

}  // namespace doors
