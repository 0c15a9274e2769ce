// The menu's buttons that keep one copy of a room's progress, and put it back.
#include "core/core.h"
#include "core/state/progress.h"

namespace doors {

static const GetPlayerPrefsKey kDebugCopy{"Save"};

class DebugSaveButton : public Component {
public:
    void OnSaveButton() {
        PlaySound("PlaySystemButtonTapSound");
        // The progress goes under the keys of the copy before the room controller is told. The
        // flush comes last so that it covers both.
        WriteProgress(kDebugCopy);
        SendToOptional(tag::kRoomController, "DebugSaveProc");
        Store().Flush();
    }
};
DOORS_COMPONENT(DebugSaveButton, OPERATIONS(OnSaveButton));

class DebugLoadButton : public Component {
public:
    NodeRef m_MenuBoardObj;

    void OnLoadButton() {
        PlaySound("PlaySystemButtonTapSound");
        // The copy becomes the live progress first, and WriteProgress then saves that under the
        // usual keys. In the other order the progress from before the load would be saved.
        ReadProgress(kDebugCopy);
        WriteProgress();
        SendToOptional(tag::kRoomController, "DebugLoadProc");
        Store().Flush();
        SendTo(tag::kGameController, "NoSaveGameDataInit");
        SendToUI("DispTitleFromMenu");
        m_MenuBoardObj->Send("DestroyBoard");
    }
};
DOORS_COMPONENT(DebugLoadButton, FIELDS(m_MenuBoardObj), OPERATIONS(OnLoadButton));

}  // namespace doors
