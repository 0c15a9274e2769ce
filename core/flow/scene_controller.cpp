/*
 * Loads the selected room's scene beside those already there, shows the progress on a board, and
 * then starts the room by a fixed sequence of messages. A load that fails ends in an error board
 * instead. The handle of a loaded room is kept until the return to the title, where it is given
 * up. The content catalogs and the cache of a room's download are looked after here too.
 */
#include "core/flow/scene_controller.h"

#include "core/core.h"
#include "core/flow/addresses.h"
#include "core/settings.h"
#include "core/state/progress.h"

namespace doors {

DOORS_COMPONENT(SceneController, FIELDS(m_LoadingSceneBoardPrefab, m_ErrorLoadSceneBoardPrefab),
                OPERATIONS(LoadScene, DeleteLoadingSceneBoard, DispErrorLoadSceneBoard, UnloadSceneFromTitle,
                           UnloadScene, CheckUpdateCatalog, DeleteCacheProc));

namespace {

const char* Outcome(const LoadHandle& work) { return work.Succeeded() ? "succeeded" : "failed"; }

}  // namespace

void SceneController::OnCreate() {
    // The hook holds its own copy of the content settings, so later changes to them do not reach
    // it.
    Content().SetAddressHook([content = GameSettings().content](const std::string& address) {
        return SignAddress(address, content.containerAddress, content.signedQuery);
    });
}

void SceneController::LoadScene() {
    m_LoadSceneName = RoomSceneName(App::gameStage);
    // For the log alone: the load below neither waits for the size nor depends on it.
    Content().GetDownloadSize(m_LoadSceneName).Then(this, [](LoadHandle size) {
        if (size.Succeeded()) LogInfo("Download size = {} bytes", size.GetSize());
    });
    Run(LoadSceneAdditive());
}

Routine SceneController::LoadSceneAdditive() {
    LogInfo("Loaded scene = {}", m_LoadSceneName);
    DispLoadingSceneBoard();
    // Additive, so that the scene with this controller and the loading board stays while the room
    // comes in.
    LoadHandle load = Content().LoadScene(m_LoadSceneName, SceneMode::Additive);
    while (!load.IsDone()) {
        m_LoadingSceneSlider->SetValue(load.Progress());
        co_await NextFrame();
    }

    LogInfo("Scene load {}", Outcome(load));
    if (load.Succeeded()) {
        LogInfo("Successfully loaded scene = {}", m_LoadSceneName);
        // Kept for UnloadSceneFromTitle. A failed load is released at once and does not touch this
        // handle.
        m_SceneHandle = load;
        World::Current().SetActiveScene(load.GetScene());
        // This routine does not take the loading board down after a success; that is left to the
        // DeleteLoadingSceneBoard operation.
        SuccessLoadSceneProc();
    } else {
        LogError("*** ERROR ***");
        load.Release();
        // Taken down before the error board opens, so that the two do not lie over each other.
        DeleteLoadingSceneBoard();
        DispErrorLoadSceneBoard();
    }
}

void SceneController::SuccessLoadSceneProc() {
    SendToUI("DispGamePlayUI");
    // Item states are written whenever a room starts. Without them, a new game was cut short before it came this far,
    // and the room's own keys are still those of the old one.
    if (App::onNewGame || !Store().Has(GetPlayerPrefsKey().GetItemInfoKey()))
        SendToOptional(tag::kRoomController, "DeleteRoomData");
    // After the deletion above, or the room would set itself up from the keys of the old game.
    SendToRoom("InitRoom");
    SendTo(tag::kItemController, "InitItemProc");
    // Comes last: it writes the item states whose absence is tested above, so sending it sooner
    // would hide that a new game was cut short.
    SendTo(tag::kGameController, "GameStart");
}

void SceneController::DispLoadingSceneBoard() {
    m_LoadingSceneBoardObj = OpenBoard(m_LoadingSceneBoardPrefab);
    // The board's template must have a child named "Slider", which LoadSceneAdditive moves at each
    // frame of the load.
    m_LoadingSceneSlider = m_LoadingSceneBoardObj->Find("Slider")->Get<Slider>();
}

void SceneController::DeleteLoadingSceneBoard() {
    // The operation may be sent when no board has been opened.
    if (m_LoadingSceneBoardObj) m_LoadingSceneBoardObj->Destroy();
}

void SceneController::DispErrorLoadSceneBoard() { OpenBoard(m_ErrorLoadSceneBoardPrefab); }

void SceneController::UnloadSceneFromTitle() {
    // Leaving a room is a quiet moment: its log is emptied into the store, and the store copied as the last good one.
    Store().KeepGoodCopy();
    UnloadScene();
    // There is no handle if no room was loaded, or if the last one has already been given back.
    if (!m_SceneHandle.IsValid()) return;
    // The exchange empties the member at once, so a second call stops at the test above and does
    // not unload the same scene twice.
    Content().UnloadScene(std::exchange(m_SceneHandle, {})).Then(this, [](LoadHandle unload) {
        if (unload.Succeeded()) LogInfo("Successfully unloaded scene.");
    });
}

void SceneController::UnloadScene() {
    // Goes through the names of all stages, so it does not depend on which stage is selected now.
    for (int stage = 0; stage < kStageCapacity; ++stage) World::Current().UnloadScene(RoomSceneName(stage));
}

void SceneController::CheckUpdateCatalog() {
    Content().CheckForCatalogUpdates().Then(this, [this](LoadHandle check) {
        LogInfo("Catalog check {}", Outcome(check));
        // After a failed check, or one that finds nothing new, the catalogs stay as they are and
        // the tiles are not told.
        if (!check.Succeeded()) return;
        std::vector<std::string> catalogs = check.GetCatalogs();
        if (catalogs.empty()) return;
        for (const std::string& catalog : catalogs) LogInfo("Catalog to update = {}", catalog);
        Content().UpdateCatalogs(catalogs).Then(this, [](LoadHandle update) {
            LogInfo("Catalog update {}", Outcome(update));
            // Sent whether or not the update succeeded, so a tile must not take it as proof of new
            // content.
            SendToAll(tag::kStageTile, "OnCatalogUpdated");
        });
    });
}

void SceneController::DeleteCacheProc() {
    // Clears the cache of the selected room alone, so App::gameStage must name the right one when
    // this is sent.
    std::string scene = RoomSceneName(App::gameStage);
    LogInfo("Delete cache scene = {}", scene);
    Content().ClearCache(scene);
}

}  // namespace doors
