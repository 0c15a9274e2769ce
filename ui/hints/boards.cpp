// The boards that take over the screen to show a hint's or an answer's pages.
#include "core/core.h"
#include "core/flow/addresses.h"
#include "engine/content/loader.h"
#include "ui/hints/hint_number.h"

namespace doors {

static void SendToGame(std::string_view message, const std::any& argument = {}) {
    SendTo(tag::kGameController, message, argument);
}

class HelpBoard : public Component {
public:
    void CloseProc() {
        SendToUI("UnDispHintUI");
        RestoreRoom();
        SetActiveItemSlot(true);
        SendToGame("RestoreCameraInfo");
        ReleaseHandles();
        App::onPlayGame = true;
        End();
    }

protected:
    explicit HelpBoard(bool& onDisp) : m_OnDisp(onDisp) {}

    // Asks for the pages of App::hintNo, and marks them as seen whether or not they come.
    void Open(TemplateKind kind, Flags& seen, void (*saveSeen)()) {
        App::onPlayGame = false;
        m_OnDisp = true;
        Load(kind);
        if (!std::exchange(Checked(seen, App::hintNo, "hint"), true)) saveSeen();
        SendToGame("UnDispScopeForHint");
    }

    void RestoreRoom() const {
        if (m_PagesObj) m_PagesObj->Send("SetRestoreGameObject");
    }

    void End() {
        m_OnDisp = false;
        SendToGame("ModosuScopeForHint");
        GetNode().Destroy();
    }

    virtual void ReleaseHandles() {
        if (m_Handle.IsValid()) m_Handle.Release();
    }

    LoadHandle m_Handle;

private:
    void Load(TemplateKind kind) {
        if (Template pages = DevelopmentTemplate(kind, App::hintNo)) return Show(pages);
        std::string address = TemplateAddress(kind, App::hintNo);
        m_Handle = Content().LoadTemplate(address);
        m_Handle.Then(this, [this, address](LoadHandle load) {
            if (load.Succeeded()) return Show(load.GetTemplate());
            // The close control is part of the pages.
            LogError("*** ERROR *** {} could not be loaded", address);
            CloseProc();
        });
    }

    void Show(const Template& pages) {
        m_PagesObj = InstantiateAtOrigin(pages, GetNode());
        SendToUI("DispHintUI");
        SetActiveItemSlot(false);
    }

    // A room's pages may do away with their board instead of closing it.
    void OnDestroy() override { ReleaseHandles(); }

    bool& m_OnDisp;
    NodeRef m_PagesObj;
};
DOORS_COMPONENT(HelpBoard, OPERATIONS(CloseProc));

class HintBoard : public HelpBoard {
public:
    HintBoard() : HelpBoard(App::onDispHint) {}

    // The answer board takes over the hidden interface, the camera and the pause.
    void CloseProcFromAnswer() {
        RestoreRoom();
        SendToGame("EvacuateHintHandle", std::exchange(m_Handle, {}));
        End();
    }

private:
    void Start() override {
        SendToGame("BackUpCameraInfo");
        App::hintNo = GetHintNo::GetRoomHintNo(App::gameStage);
        Open(TemplateKind::Hint, App::hintInfo, App::SaveHintInfoProc);
    }
};
DOORS_COMPONENT(HintBoard, BASE(HelpBoard), OPERATIONS(CloseProcFromAnswer));

// Closing it restores the camera that the hint board backed up.
class AnswerBoard : public HelpBoard {
public:
    AnswerBoard() : HelpBoard(App::onDispAnswer) {}

private:
    void Start() override { Open(TemplateKind::Answer, App::answerInfo, App::SaveAnswerInfoProc); }

    void ReleaseHandles() override {
        HelpBoard::ReleaseHandles();
        SendToOptional(tag::kGameController, "ReleaseHintHandle");
    }
};
DOORS_COMPONENT(AnswerBoard, BASE(HelpBoard));

}  // namespace doors
