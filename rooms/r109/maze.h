#pragma once

#include "core/core.h"
#include "rooms/r109/maze_grid.h"
#include "units/pieces/screen_puzzle.h"

namespace doors::r109 {

// The desk's board game: a lid over the maze, the mouse piece that is steered through it, and the desk's drawer.
class R109ShikakeMaze : public Component {
public:
    NodeRef m_HirakiTopObj, m_NezumiKomaObj, m_DeskGameHikidashiObj;

    MazeCell Cell() const { return m_Koma; }
    // Each takes a step if no wall stands in the way. The callback, dropped if its owner is gone, frees the arrows.
    void KomaMoveUp(Callback done) { KomaMove(MazeWay::Up, std::move(done)); }
    void KomaMoveDown(Callback done) { KomaMove(MazeWay::Down, std::move(done)); }
    void KomaMoveRight(Callback done) { KomaMove(MazeWay::Right, std::move(done)); }
    void KomaMoveLeft(Callback done) { KomaMove(MazeWay::Left, std::move(done)); }
    Vec3 GetNezumiKomaCameraPos() const;

    void OpenHirakiTop();
    void DispNezumiKoma();
    void OpenHikidashi();
    void CloseHikidashi();
    void OpenStatusHikidashiForHint() { m_DeskGameHikidashiObj->SetPosition(Axis::z, kDrawerOpenZ); }
    void CloseStatusHikidashiForHint() { m_DeskGameHikidashiObj->SetPosition(Axis::z, 0); }
    void ModosuStatusHikidashiForHint() {
        m_DeskGameHikidashiObj->SetPosition(Axis::z, m_OnOpenHikidashi ? kDrawerOpenZ : 0);
    }

private:
    static constexpr float kDrawerOpenZ = 0.5f;

    void Start() override;
    void KomaMove(MazeWay way, Callback done);
    void MoveNezumiKoma(Vec3 target, Callback done);

    MazeCell m_Koma = MazeGrid::kStart;
    bool m_OnOpenHikidashi = false;
};

// Screen 180: the whole board with Back, or the piece's own view with the four arrows.
class R109Screen180 : public ScreenPuzzle {
public:
    int m_BackScreenNo = 0;
    NodeRef m_GameButtonObj, m_ShikakeMazeUIObj;

    void OnGameButton();
    void OnMapButton();
    void OnMoveUpButton() { Move(&R109ShikakeMaze::KomaMoveUp); }
    void OnMoveDownButton() { Move(&R109ShikakeMaze::KomaMoveDown); }
    void OnMoveRightButton() { Move(&R109ShikakeMaze::KomaMoveRight); }
    void OnMoveLeftButton() { Move(&R109ShikakeMaze::KomaMoveLeft); }
    // The piece's column and row.
    std::vector<int> Entry() const override;

private:
    void OnCreate() override;
    void Start() override;
    void SetCameraMap();
    void SetCameraNezumiKoma();
    void SetCamera(Vec3 position);
    void Move(void (R109ShikakeMaze::*step)(Callback));
    void KomaMoveCallback() { m_OnButton = false; }

    Ref<R109ShikakeMaze> m_ShikakeMaze;
    bool m_OnButton = false;
};

}  // namespace doors::r109
