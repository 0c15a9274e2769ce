#pragma once

#include "core/room/camera_pose.h"
#include "engine/motion/tween.h"

namespace doors {

// The root of a screen template. It runs once a visit: it takes the camera to the screen's row of the camera table,
// and then does what its fields say. Each field that begins with m_On switches on those that follow it.
class ScreenController : public Component {
public:
    // Where the move buttons lead; 0 for none.
    int m_LeftScreenNo = 0, m_RightScreenNo = 0, m_UpScreenNo = 0, m_BackScreenNo = 0;
    // Back leads to where the player came from.
    bool m_OnBeforeBack = false;
    bool m_OnEventBack = false;
    int m_EventNo = 0, m_EventBackScreenNo = 0;
    bool m_OnBackSendMessage = false;
    std::string m_BackSendTag, m_BackSendMessage;
    // Either releases the navigation lock on a screen without move buttons.
    bool m_OnUnLockMoveScreen = false, m_OnBackSceneButton = false;

    // As the screen starts.
    bool m_OnSaveEvent = false, m_OnSaveEvent2 = false;
    int m_SaveEventNo = 0, m_SaveEventNo2 = 0;
    bool m_OnCinema = false, m_OnUnDispHintButton = false;
    bool m_OnMoveStartSendMessageObj = false;
    std::string m_OnMoveStartSendTag, m_OnMoveStartSendMessage;

    // The camera glides, except from the listed screens. Otherwise it jumps.
    bool m_OnMoveCamera = false;
    float m_MoveCameraTime = 0.8f, m_MoveCameraDelay = 0;
    std::vector<int> m_IgnoreMoveCameraScreen;

    // On arrival, go on to another screen: always; if all the events are set; if none of them is.
    bool m_OnMoveEndChangeScreen = false;
    int m_OnMoveEndChangeScreenNo = 0;
    float m_OnMoveEndChangeDelay = 0;
    bool m_OnSwitchScreen = false;
    std::vector<int> m_OnSwitchEventNo{0};
    int m_OnSwitchScreenNo = 0;
    bool m_OnSwitchScreenBeforeEvent = false;
    std::vector<int> m_OnSwitchBeforeEventNo{0};
    int m_OnSwitchBeforeEventScreenNo = 0;

    // Messages on arrival. With m_OnMoveEndSendRC the first goes to the room controller.
    bool m_OnMoveEndSendMessageObj = false, m_OnMoveEndSendRC = false;
    std::string m_OnMoveEndSendTag, m_OnMoveEndSendMessage;
    float m_OnMoveEndSendDelay = 0;
    bool m_OnMoveEndSendMessageObj2 = false, m_OnMoveEndSendMessageObj3 = false;
    std::string m_OnMoveEndSendTag2, m_OnMoveEndSendMessage2, m_OnMoveEndSendTag3, m_OnMoveEndSendMessage3;
    bool m_OnShikakeObjSendMessage = false;
    std::string m_ShikakeObjName, m_ShikakeObjSendMessage;
    float m_OnShikakeObjSendMessageDelay = 0;

    bool m_OnDestroySendMessageObj = false;
    std::string m_OnDestroySendTag, m_OnDestroySendMessage;

    // Without arriving.
    void StopGlide() { m_MySequence.Kill(); }

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    virtual void SetCameraPos();
    virtual void MoveStartProc() {}
    // Tells the screen's puzzle units that the camera has arrived.
    virtual void MoveEndProc();

    ScreenCameraInfo m_CameraInfo;

private:
    void Glide();
    void MoveEndKyotsuProc();
    void SendArrivalMessages();
    void NowOrAfter(float seconds, std::function<void()> code);

    Tween m_MySequence;
};

}  // namespace doors
