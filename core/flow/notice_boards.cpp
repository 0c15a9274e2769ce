// The small boards that go with the loading of rooms, and with the saved game.
#include "core/core.h"

namespace doors {

class ErrorLoadSceneBoard : public Pressable {
public:
    void OnCloseButton() { PressToClose(Find("CloseButton/CloseImage")); }
};
DOORS_COMPONENT(ErrorLoadSceneBoard, OPERATIONS(OnCloseButton));

class ConnectInternetBoard : public ErrorLoadSceneBoard {};
DOORS_COMPONENT(ConnectInternetBoard, BASE(ErrorLoadSceneBoard));

class SaveNoticeBoard : public ErrorLoadSceneBoard {};
DOORS_COMPONENT(SaveNoticeBoard, BASE(ErrorLoadSceneBoard));

class ClearCacheBoard : public Pressable {
public:
    void OnCheckButton() {
        PressToClose(
            Find("CheckButton"), [] { SendTo(tag::kSceneController, "DeleteCacheProc"); }, kConfirmPress);
    }
    void OnCloseButton() { PressToClose(Find("CloseButton")); }
};
DOORS_COMPONENT(ClearCacheBoard, OPERATIONS(OnCheckButton, OnCloseButton));

}  // namespace doors
