// The present box on the shelf: its lid lifts, tips over and settles beside it.
#include "core/core.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

class R110ShikakePresentBox : public Component {
public:
    NodeRef m_FutaObj;
    std::vector<NodeRef> m_DialObj;

    void OpenFuta() {
        PlaySound("PlayOpenBoxSound");
        Sequence()
            .Append(Animate(m_FutaObj).MoveTo(Axis::y, kLiftedY, kLiftTime))
            .Append(Animate(m_FutaObj).MoveTo(kAside, kAsideTime))
            .Join(Animate(m_FutaObj).TurnBy(kTip, kAsideTime))
            .Append(Animate(m_FutaObj).MoveTo(Axis::y, kOpenAt.y, kLiftTime).Then(this, [] {
                GoToScreen(kPresentBoxOpenScreen);
            }));
    }

    void BackUpDialRotateForHint() { m_DialsKept.Keep(m_DialObj); }
    void SetSeikaiDialForHint() { TurnEach(m_DialObj, kSeikai); }
    void ModosuDialForHint() { m_DialsKept.GiveBack(m_DialObj); }

private:
    static constexpr float kLiftedY = 1.8f, kLiftTime = 0.3f, kAsideTime = 0.5f;
    // The lid comes down beside the box, its foot on the shelf and its top leaning on the box's side.
    static constexpr Vec3 kAside{-14.49f, 1.8f, 0.4f}, kOpenAt{-14.49f, 1.423f, 0.4f}, kTip{0, 0, 72.84f};
    static constexpr std::array<Vec3, 4> kSeikai{{{0, -90, 0}, {0, 90, 0}, {0, 90, 0}, {0, -90, 0}}};

    void Start() override {
        if (Until(kPresentBoxOpen)) return;
        m_FutaObj->SetPosition(kOpenAt);
        m_FutaObj->SetEuler(kTip);
    }

    TurnsKept m_DialsKept;
};
DOORS_COMPONENT(R110ShikakePresentBox, FIELDS(m_FutaObj, m_DialObj),
                OPERATIONS(OpenFuta, BackUpDialRotateForHint, SetSeikaiDialForHint, ModosuDialForHint));

}  // namespace doors::r110
