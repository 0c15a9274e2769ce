#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace doors {

// What drawers and doors share. Hint pages may snap one open or shut; `standsOpen` remembers where it really stands.
class Openable : public Component {
public:
    float m_OpenTime = 0.8f;
    // It stands open while this event is set.
    bool m_OnOpenEvent = false;
    int m_EventNo = 0;
    // An effect to play in place of its own.
    bool m_OnSound = false;
    std::string m_SoundName;

    bool IsOpen() const { return standsOpen; }
    // With sound and motion, unless it stands so already.
    void Open() { Operate(true); }
    void Close() { Operate(false); }
    // These three change the pose alone.
    void OpenState() { Snap(true); }
    void CloseState() { Snap(false); }
    void RestoreState() { Snap(standsOpen); }
    // Stands as its event says.
    void SetInitProc();

protected:
    explicit Openable(std::string_view sound) : ownSound(sound) {}

    virtual void SoundProc();
    virtual void Snap(bool open) = 0;
    virtual void Travel(bool open) = 0;

private:
    void Operate(bool open);

    std::string_view ownSound;
    bool standsOpen = false;
};

// A drawer. It slides along one axis to m_MovePos, or to the point m_MoveXYZPos.
class HikidashiController : public Openable {
public:
    enum class SlideAxis { x, y, z, xyz };

    // Content calls it "Type".
    SlideAxis m_SlideAxis = SlideAxis::x;
    float m_MovePos = 0;
    Vec3 m_MoveXYZPos{0};
    float m_CloseTime = 0.8f;

    HikidashiController() : Openable("PlayOpenHikidashiSound") {}

private:
    void OnCreate() override;
    void OnEnable() override { SetInitProc(); }
    void Snap(bool open) override;
    void Travel(bool open) override;

    Vec3 openPosition{0}, closedPosition{0};
};

// A sliding door of one or two panels. It looks at its event only when sent "SetInitProc".
class ShojiController : public Openable {
public:
    NodeRef m_Shoji1Obj, m_Shoji2Obj;
    bool m_OnDoubleShoji = false;
    Vec3 m_OpenPos1{0}, m_OpenPos2{0};
    float m_CloseTime = 0.8f;
    // Sent when it has opened.
    bool m_OnOpenSendMessage = false;
    std::string m_OpenSendMessageTag, m_OpenSendMessage;

    ShojiController() : Openable("PlayOpenShojiSound") {}

private:
    void OnCreate() override;
    void Snap(bool open) override;
    void Travel(bool open) override;

    Vec3 closedPosition1{0}, closedPosition2{0};
};

// A hinged door of one or two leaves. It turns to its angles in the scene's frame or, with m_OnLocal, by them about
// the leaves' own axes. Snapping takes them as relative to the parent.
class HirakiController : public Openable {
public:
    NodeRef m_Hiraki1Obj, m_Hiraki2Obj;
    bool m_OnDoubleHiraki = false;
    Vec3 m_OpenAngle1{0}, m_OpenAngle2{0};
    bool m_OnLocal = false;
    Vec3 m_LocalCloseAngle1{0}, m_LocalCloseAngle2{0};

    HirakiController() : Openable("PlayOpenHirakidoSound2") {}

private:
    void OnCreate() override;
    void OnEnable() override { SetInitProc(); }
    void Snap(bool open) override;
    void Travel(bool open) override;

    Vec3 closedAngle1{0}, closedAngle2{0};
};

DOORS_ENUM_NAMES(HikidashiController::SlideAxis, x, y, z, xyz);

}  // namespace doors
