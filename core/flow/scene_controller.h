#pragma once

#include "engine/canvas/controls.h"
#include "engine/content/loader.h"

namespace doors {

// Brings room scenes in from the content store, hands them over to the game, and takes them away again.
class SceneController : public Component {
public:
    // The loading board has a child "Slider".
    Template m_LoadingSceneBoardPrefab, m_ErrorLoadSceneBoardPrefab;

    void LoadScene();
    void DeleteLoadingSceneBoard();
    void DispErrorLoadSceneBoard();
    void UnloadSceneFromTitle();
    void UnloadScene();
    void CheckUpdateCatalog();
    void DeleteCacheProc();

private:
    void OnCreate() override;
    Routine LoadSceneAdditive();
    void DispLoadingSceneBoard();
    void SuccessLoadSceneProc();

    NodeRef m_LoadingSceneBoardObj;
    Ref<Slider> m_LoadingSceneSlider;
    LoadHandle m_SceneHandle;
    std::string m_LoadSceneName;
};

}  // namespace doors
