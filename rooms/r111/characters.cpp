// The mouse, and the clear picture.
#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r111/names.h"
#include "ui/clear/clear_canvas.h"

namespace doors::r111 {

// Seated on its shelf until it has jumped on the mushrooms; then it sits by the tea things with a cookie.
class R111CharaNezumi : public Component {
public:
    void InitCharaNezumi() {
        if (Once(kMouseJumped)) return PlayAnimeTaberu();
        UnDispCookie();
        m_Animator->Play("idleSuwaru");
        GetNode().SetPosition({3.656f, 5.475f, -3.703f});
        GetNode().SetEuler(Vec3(0));
        GetNode().SetScale(1);
    }
    void UnDispCookie() { m_CookieObj->Hide(); }
    void PlayAnimeTaberu() {
        m_Animator->Play("taberu");
        m_CookieObj->Show();
        GetNode().SetPosition({7.187f, 1.729f, -0.333f});
        GetNode().SetEuler({0, -44.58f, 0});
        GetNode().SetScale(1);
    }

private:
    void OnCreate() override {
        m_Animator = Get<Animator>();
        m_CookieObj = Find("r111_cookie");
    }

    Ref<Animator> m_Animator;
    NodeRef m_CookieObj;
};
DOORS_COMPONENT(R111CharaNezumi, OPERATIONS(InitCharaNezumi, UnDispCookie, PlayAnimeTaberu));

class R111ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        ApplyCameraRow(kClearView);
        m_ClearImageObj->size = Vec2(1400, 1400);
        m_ClearImageObj->SetPosition({0, -27, 0});
    }
};
DOORS_COMPONENT(R111ClearCanvas, BASE(ClearCanvas));

}  // namespace doors::r111
