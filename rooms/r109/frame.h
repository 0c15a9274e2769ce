#pragma once

#include <array>
#include <functional>

#include "core/common/pose.h"
#include "core/core.h"
#include "rooms/r109/names.h"

namespace doors {

namespace r109 {

enum FrameStatus { CONST_TANA = 0, CONST_TAKE = 1, CONST_TURN = 2, CONST_MOVE_FUTA = 3 };

// The frame's parent is not turned, so its angles in the room are its own.
const Vec3 kFrameHeldAt{-5.093f, 10.876f, -4.955f}, kFrameHeld{-3.62f, 20, 0}, kFrameTurned{3.62f, 200, 0};
constexpr float kFrameTime = 0.4f, kLidDrop = -0.05f, kLidSlideX = 2.54f;

// The photo frame on the shelf, its back lid and its four screws.
class R109ShikakePhotoFrame : public Component {
public:
    NodeRef m_PhotoFrameObj, m_PhotoFrameFutaObj;
    std::vector<NodeRef> m_NejiObj = std::vector<NodeRef>(4);

    // One step a tap: held up, turned over, lid slid open, memo taken. The callback gets the status reached.
    void PhotoFrameProc(std::function<void(int)> done, Ref<Object> owner) {
        // A copy: the memo, taken at once, is reported through `done` itself.
        auto reached = [this, done](int status) {
            m_PhotoFrameStatus = status;
            m_Moving = false;
            App::onMoveLock = false;
            done(status);
        };
        switch (m_PhotoFrameStatus) {
            case CONST_TANA:
                Hold();
                Animate(m_PhotoFrameObj).TurnToWorld(kFrameHeld, kFrameTime);
                Animate(m_PhotoFrameObj).MoveTo(kFrameHeldAt, kFrameTime).Then(owner, [reached] {
                    reached(CONST_TAKE);
                });
                return;
            case CONST_TAKE:
                Hold();
                Animate(m_PhotoFrameObj).TurnToWorld(kFrameTurned, kFrameTime).Then(owner, [reached] {
                    reached(CONST_TURN);
                });
                return;
            case CONST_TURN: {
                Hold();
                PlaySound("PlayOpenBoxSound");
                Animate lid(m_PhotoFrameFutaObj);
                Sequence()
                    .Append(lid.MoveTo(Axis::z, kLidDrop, 0.01f))
                    .Append(lid.MoveTo(Axis::x, kLidSlideX, 0.5f))
                    .Then(owner, [reached] { reached(CONST_MOVE_FUTA); });
                return;
            }
            default:
                if (Until(kMemo2Taken)) {
                    SaveEvent(kMemo2Taken);
                    GetItem(kMemo2);
                    UnDispGetItem(kMemo2);
                }
                done(CONST_MOVE_FUTA);
        }
    }
    void ToruNeji1() { ToruNeji(0); }
    void ToruNeji2() { ToruNeji(1); }
    void ToruNeji3() { ToruNeji(2); }
    void ToruNeji4() { ToruNeji(3); }
    // A movement cut off by leaving the screen stops where it is, and gives up the navigation lock.
    void ModosuPhotoFrame() {
        Animate(m_PhotoFrameObj).KillAll();
        Animate(m_PhotoFrameFutaObj).KillAll();
        if (m_Moving) App::onMoveLock = false;
        m_Moving = false;
        m_PhotoFrameStatus = CONST_TANA;
        PoseForStatus(CONST_TANA);
    }
    void OkuTanaPhotoFrameForHint() { PoseForStatus(CONST_TANA); }
    void TakePhotoFrameForHint() { PoseForStatus(CONST_TAKE); }
    void TurnPhotoFrameForHint() { PoseForStatus(CONST_TURN); }
    void MovePhotoFrameFutaForHint() { PoseForStatus(CONST_MOVE_FUTA); }
    void ModosuPhotoFrameForHint() { PoseForStatus(m_PhotoFrameStatus); }

private:
    void Start() override {
        m_PhotoFrameStatus = CONST_TANA;
        m_FrameBK = Pose::Of(m_PhotoFrameObj);
        m_LidBK = Pose::Of(m_PhotoFrameFutaObj);
        constexpr std::array kScrewEvents{kScrew1Out, kScrew2Out, kScrew3Out, kScrew4Out};
        for (size_t k = 0; k < m_NejiObj.size(); ++k) m_NejiObj[k]->SetActive(Until(kScrewEvents[k]));
    }
    void Hold() {
        m_Moving = true;
        App::onMoveLock = true;
    }
    void ToruNeji(int k) {
        PlaySound("PlayNejiSound");
        m_NejiObj[k]->Hide();
    }
    void PoseForStatus(int status) {
        m_FrameBK.ApplyTo(m_PhotoFrameObj);
        m_LidBK.ApplyTo(m_PhotoFrameFutaObj);
        if (status == CONST_TANA) return;
        m_PhotoFrameObj->SetPosition(kFrameHeldAt);
        m_PhotoFrameObj->SetEuler(status == CONST_TAKE ? kFrameHeld : kFrameTurned);
        if (status == CONST_MOVE_FUTA)
            m_PhotoFrameFutaObj->SetPosition({kLidSlideX, m_PhotoFrameFutaObj->Position().y, kLidDrop});
    }

    int m_PhotoFrameStatus = CONST_TANA;
    bool m_Moving = false;
    Pose m_FrameBK, m_LidBK;
};
}  // namespace r109
}  // namespace doors
