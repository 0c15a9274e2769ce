#include "rooms/r109/maze.h"

#include "core/navigation/panel_wall.h"
#include "rooms/r109/names.h"

namespace doors::r109 {

DOORS_COMPONENT(R109ShikakeMaze, FIELDS(m_HirakiTopObj, m_NezumiKomaObj, m_DeskGameHikidashiObj),
                OPERATIONS(OpenHirakiTop, DispNezumiKoma, OpenHikidashi, CloseHikidashi, OpenStatusHikidashiForHint,
                           CloseStatusHikidashiForHint, ModosuStatusHikidashiForHint));
DOORS_COMPONENT(R109Screen180, BASE(ScreenPuzzle), FIELDS(m_BackScreenNo, m_GameButtonObj, m_ShikakeMazeUIObj),
                OPERATIONS(OnGameButton, OnMapButton, OnMoveUpButton, OnMoveDownButton, OnMoveRightButton,
                           OnMoveLeftButton));

namespace {

constexpr float kLidTime = 1.5f, kDrawerTime = 0.8f, kStepTime = 0.1f;
// Where the camera of the piece's view stands, from the piece.
const Vec3 kCameraFromKoma{-0.665f, 0.7649f, 0.3834f};
const Vec3 kMapCameraAt{1.903f, 3.99f, 4.847f}, kCameraEuler{50, 120, 0};
constexpr float kNearClip = 0.3f;

// The board lies turned in the room, so a step along a row or a column moves the piece on both axes.
Vec3 StepOf(MazeWay way) {
    switch (way) {
        case MazeWay::Up: return {0.0646f, 0, -0.0373f};
        case MazeWay::Down: return {-0.0646f, 0, 0.0373f};
        case MazeWay::Right: return {-0.0373f, 0, -0.0646f};
        case MazeWay::Left: return {0.0373f, 0, 0.0646f};
    }
    return Vec3(0);
}

Node& MainCameraObj() { return Camera::Main()->GetNode(); }

}  // namespace

void R109ShikakeMaze::Start() {
    m_HirakiTopObj->SetActive(Until(kMazeLidOpen));
    m_NezumiKomaObj->SetActive(Once(kKomaSet));
    // The scene lays the piece on the start cell.
    m_Koma = MazeGrid::kStart;
    // Once the maze is done, its drawer stands open in every view, as the player left it.
    m_OnOpenHikidashi = Once(kMazeGoal);
    if (m_OnOpenHikidashi) {
        Vec3 at = m_DeskGameHikidashiObj->Position();
        m_DeskGameHikidashiObj->SetPosition({at.x, at.y, kDrawerOpenZ});
    }
}

Vec3 R109ShikakeMaze::GetNezumiKomaCameraPos() const { return m_NezumiKomaObj->Position() + kCameraFromKoma; }

void R109ShikakeMaze::OpenHirakiTop() {
    PlaySound("PlayOpenShojiSound");
    Vec3 scale = m_HirakiTopObj->Scale();
    Animate(m_HirakiTopObj).ScaleTo({scale.x, scale.y, 0}, kLidTime).Then(this, [] { GoToScreen(kBoardScreen); });
}

void R109ShikakeMaze::DispNezumiKoma() {
    PlaySound("PlaySetItemSound");
    m_NezumiKomaObj->Show();
}

void R109ShikakeMaze::OpenHikidashi() {
    if (m_OnOpenHikidashi) return;
    m_OnOpenHikidashi = true;
    PlaySound("PlayOpenHikidashiSound");
    Animate(m_DeskGameHikidashiObj).MoveTo(Axis::z, kDrawerOpenZ, kDrawerTime);
}

void R109ShikakeMaze::CloseHikidashi() {
    if (!m_OnOpenHikidashi) return;
    m_OnOpenHikidashi = false;
    PlaySound("PlayOpenHikidashiSound");
    Animate(m_DeskGameHikidashiObj).MoveTo(Axis::z, 0, kDrawerTime);
}

// A wall, or the edge of the board below the goal row, frees the arrows at once, silently.
void R109ShikakeMaze::KomaMove(MazeWay way, Callback done) {
    std::optional<MazeCell> to = MazeGrid::Step(m_Koma, way);
    if (!to) return done();
    m_Koma = *to;
    MoveNezumiKoma(m_NezumiKomaObj->Position() + StepOf(way), std::move(done));
}

void R109ShikakeMaze::MoveNezumiKoma(Vec3 target, Callback done) {
    PlaySound("PlaySetItemSound");
    Animate(MainCameraObj()).MoveTo(target + kCameraFromKoma, kStepTime);
    Animate(m_NezumiKomaObj).MoveTo(target, kStepTime).Then(this, [this, done = std::move(done)] {
        if (MazeGrid::Code(m_Koma) != MazeGrid::kGoal) return done();
        // At the goal the arrows stay blocked until the screen is built anew.
        SaveEvent(kMazeGoal);
        SendToUI("StartCinemaDispLockImage");
        Run(UnlockCinemaThenGo(kMazeGoalScreen));
    });
}

std::vector<int> R109Screen180::Entry() const {
    MazeCell at = m_ShikakeMaze->Cell();
    return {at.x, at.y};
}

void R109Screen180::OnCreate() { m_ShikakeMaze = RoomObject(kMazePath)->Get<R109ShikakeMaze>(); }

void R109Screen180::Start() {
    UnDispMoveButton();
    SendToUI("DispHintButton");
    SendToUI("DispMenu");
    SendTo(tag::kPanelWall, "SetMoveButton", MoveButtonInfo{.backNo = m_BackScreenNo});
    if (App::beforeScreenNo == kDeskScreen) return SetCameraMap();
    DispLockImage(true);
    SetCameraNezumiKoma();
}

void R109Screen180::SetCamera(Vec3 position) {
    Camera& camera = *Camera::Main();
    Node& node = camera.GetNode();
    node.SetPosition(position);
    node.SetEuler(kCameraEuler);
    camera.nearClip = kNearClip;
    camera.fieldOfView = ByShape<float>({.on919 = 36, .on12 = 33.6f, .other = 30});
}

void R109Screen180::SetCameraMap() {
    SetCamera(kMapCameraAt);
    m_GameButtonObj->Show();
    m_ShikakeMazeUIObj->Hide();
    DispMoveButton();
    App::onMoveLock = false;
}

// Back is hidden here, while the hint and the menu stay at hand.
void R109Screen180::SetCameraNezumiKoma() {
    SetCamera(m_ShikakeMaze->GetNezumiKomaCameraPos());
    m_GameButtonObj->Hide();
    m_ShikakeMazeUIObj->Show();
    UnDispMoveButton();
    App::onMoveLock = false;
}

void R109Screen180::OnGameButton() {
    DispLockImage(true);
    SetCameraNezumiKoma();
}

void R109Screen180::OnMapButton() {
    DispLockImage(false);
    SetCameraMap();
}

// Taps while the piece moves are dropped, not queued.
void R109Screen180::Move(void (R109ShikakeMaze::*step)(Callback)) {
    if (m_OnButton) return;
    m_OnButton = true;
    ((*m_ShikakeMaze).*step)({this, [this] { KomaMoveCallback(); }});
}

}  // namespace doors::r109
