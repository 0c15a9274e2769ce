// The components of the two scenes that come before the manager scene.
#include "core/state/application_controller.h"
#include "engine/canvas/controls.h"
#include "engine/content/loader.h"
#include "engine/engine.h"

namespace doors {

// Goes straight on to the loading scene, which replaces this one. A failure is logged and not
// tried again.
class StartSceneController : public Component {
    void Start() override {
        Content().LoadScene("NowLoadingScene", SceneMode::Replace).Then(this, [](LoadHandle load) {
            if (!load.Succeeded()) LogError("*** ERROR *** The loading scene could not be loaded");
        });
    }
};
DOORS_COMPONENT(StartSceneController);

// Prepares the content loader, then loads the manager scene in place of this one. The slider moves
// in the second stage only, so it stands still while the loader is being initialised. m_Slider
// must be set; m_FailedObj may be left empty.
class NowLoading : public Component {
public:
    Ref<Slider> m_Slider;
    // Told when the game cannot go on from here; the loading scene then stays as it is.
    NodeRef m_FailedObj;

private:
    void Start() override { Run(CoLoadManagerScene()); }

    Routine CoLoadManagerScene() {
        LoadHandle initialization = Content().Initialize();
        while (!initialization.IsDone()) co_await NextFrame();
        if (!initialization.Succeeded()) {
            // Ends the routine here, since the manager scene is loaded through the same loader.
            Fail("The content loader could not be initialised");
            co_return;
        }
        LogInfo("*** Content loader initialised ***");

        LoadHandle load = Content().LoadScene("ManagerScene", SceneMode::Replace);
        while (!load.IsDone()) {
            m_Slider->SetValue(load.Progress());
            co_await NextFrame();
        }
        // Success needs no step of its own, as the new scene takes this one's place.
        if (!load.Succeeded()) Fail("The manager scene could not be loaded");
    }

    void Fail(std::string_view what) {
        LogError("*** ERROR *** {}", what);
        if (m_FailedObj) m_FailedObj->Show();
    }
};
DOORS_COMPONENT(NowLoading, FIELDS(m_Slider, m_FailedObj));

class NowLoadingTitle : public Component {
public:
    NodeRef m_JPNObj;

private:
    // Set both ways, so it does not matter whether the content left the node shown. It goes by the
    // language of the device.
    void Start() override { m_JPNObj->SetActive(DeviceLanguage() == Const::Language::JAPANESE); }
};
DOORS_COMPONENT(NowLoadingTitle, FIELDS(m_JPNObj));

// Put on a node that must outlast the scene it came with, even when the next one is loaded with
// SceneMode::Replace.
class DontDestroyObject : public Component {
    void Start() override { World::Current().KeepAcrossScenes(GetNode()); }
};
DOORS_COMPONENT(DontDestroyObject);

}  // namespace doors
