// The hint button of the game interface, and the small parts of hint and answer templates.
#include "core/core.h"
#include "core/navigation/panel_wall.h"
#include "engine/canvas/canvas.h"

namespace doors {

class HintButton : public Pressable {
public:
    void OnHintButton() {
        if (App::onMoveLock) return;
        Press(Find("Image"), [this] {
            if (IsStillAtRest()) SendToUI("DispHintBoard");
        });
    }

private:
    // During the punch the player may have begun a move or opened another board. A hint would cut that short.
    bool IsStillAtRest() const {
        return IsLive() && App::onPlayGame && !App::onMoveLock &&
               !FindTagged(tag::kPanelWall)->Get<PanelWall>()->IsLoadingScreen();
    }
};
DOORS_COMPONENT(HintButton, OPERATIONS(OnHintButton));

// Passes its tap on to the pages, which are its parent.
class PageControl : public Component {
protected:
    void Forward(std::string_view message) const { GetNode().Parent()->Send(message); }
};

class HintRightButton : public PageControl {
public:
    void OnHintRightButton() { Forward("OnRightButton"); }

private:
    void OnEnable() override {
        NodeRef arrow = Find("RightImageObj/Image");
        arrow->SetPosition({-10, 0, 0});
        tween = Animate(arrow).MoveTo(Axis::x, 10, 0.5f).Loop();
    }
    void OnDisable() override { tween.Kill(); }

    Tween tween;
};
DOORS_COMPONENT(HintRightButton, OPERATIONS(OnHintRightButton));

struct HintLeftButton : PageControl {
    void OnHintLeftButton() { Forward("OnLeftButton"); }
};
DOORS_COMPONENT(HintLeftButton, OPERATIONS(OnHintLeftButton));

struct HintAnswerButton : PageControl {
    void OnHintAnswerButton() { Forward("OnAnserButton"); }
};
DOORS_COMPONENT(HintAnswerButton, OPERATIONS(OnHintAnswerButton));

struct HintCloseButton : PageControl {
    void OnHintCloseButton() { Forward("OnCloseButton"); }
};
DOORS_COMPONENT(HintCloseButton, OPERATIONS(OnHintCloseButton));

// A finger that presses and lifts.
class HintTapImage : public Component {
public:
    Ref<Image> m_TapImage;
    PictureRef m_TapSprite, m_TapOffSprite;

private:
    static constexpr float kBlinkSeconds = 0.7f;

    void OnEnable() override { SetTap(false); }
    void Update() override {
        m_Timer += DeltaTime();
        if (m_Timer >= kBlinkSeconds) SetTap(!m_OnTap);
    }
    void SetTap(bool onTap) {
        m_Timer = 0;
        m_OnTap = onTap;
        m_TapImage->picture = onTap ? m_TapSprite : m_TapOffSprite;
    }

    float m_Timer = 0;
    bool m_OnTap = false;
};
DOORS_COMPONENT(HintTapImage, FIELDS(m_TapImage, m_TapSprite, m_TapOffSprite));

// Marks what only readers of Japanese need to see.
class AnswerJPN : public Component {
    void OnEnable() override {
        if (!IsJapanese()) GetNode().Hide();
    }
};
DOORS_COMPONENT(AnswerJPN);

}  // namespace doors
