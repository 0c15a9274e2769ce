// The smaller mechanisms: the height sliders on the cupboard door, the two pairs of shoji, the slide box, the kites
// beyond the window with the scope that looks at them, and the order buttons as the room shows them.
#include <array>

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/scene/guard.h"
#include "rooms/r114/names.h"
#include "ui/hints/pages.h"
#include "units/heights.h"
#include "units/kind.h"

namespace doors::r114 {

namespace {

constexpr char PASS_KEY_TAKASA_OBJ4[] = "TakasaObj4";
constexpr char kSliderPrefix[] = "r114_shikake_takasa_awase_hiraki/";
constexpr int kSliders = 4;
// Each slider's local y at heights 0 to 4.
const std::vector<float> kSlidePosY{-0.808628f, -0.749728f, -0.690828f, -0.631928f, -0.573028f};

std::vector<std::string> SliderPaths() {
    std::vector<std::string> paths;
    for (int slider = 1; slider <= kSliders; ++slider)
        paths.push_back(fmt::format("r114_shikake_takasa_awase_slide{}", slider));
    return paths;
}

constexpr float kShojiTime = 1.2f, kBoxRaisedY = 1.698f, kBoxTime = 0.8f, kFutaTime = 1.2f;
constexpr Vec3 kFutaOpen{-110, 0, 0};
constexpr float kKiteDip = -0.5f, kKiteHalfTime = 6;
constexpr float kButtonsUnlit = 91 / 255.f;

}  // namespace

// Four sliders on the cupboard door, each raised a step by its button and from the top back to the bottom.
class R114ShikakeTakasaObj4 final : public SlidingHeightUnit {};
DOORS_UNIT(R114ShikakeTakasaObj4, SlidingHeightUnit,
           kind.Buttons(kSliders).Answer("m_Ango").OneHint().Key(PASS_KEY_TAKASA_OBJ4).Message(),
           kind.Set(&Self::m_TagName, "Hiraki2")
               .Set(&Self::m_ObjKyotsuPass, kSliderPrefix)
               .Set(&Self::m_ButtonPass, SliderPaths())
               .Set(&Self::m_SlideAxis, Axis::y)
               .Set(&Self::m_TakasaPos, kSlidePosY),
           FIELDS(m_MoveScreenTime));

// A pair of shoji that slide apart to fixed places once their event is set. The window's pair sets the kites
// bobbing when it has opened.
class R114ShikakeShojiPair : public Component {
public:
    NodeRef m_ShojiLObj, m_ShojiRObj;

    void InitProc() {
        const bool open = Once(m_EventNo);
        m_ShojiLObj->SetPosition(open ? WithX(m_ShojiLPosBK, m_OpenL) : m_ShojiLPosBK);
        m_ShojiRObj->SetPosition(open ? WithX(m_ShojiRPosBK, m_OpenR) : m_ShojiRPosBK);
    }
    void OpenShoji() {
        PlaySound("PlayOpenShojiSound");
        Tween left = Animate(m_ShojiLObj).MoveTo(Axis::x, m_OpenL, kShojiTime);
        Animate(m_ShojiRObj).MoveTo(Axis::x, m_OpenR, kShojiTime);
        if (m_StartsKites) left.Then(this, [] { RoomObject(kTakoPath)->Send("StartUpDownTako"); });
    }

protected:
    R114ShikakeShojiPair(int eventNo, float openL, float openR, bool startsKites)
        : m_EventNo(eventNo), m_OpenL(openL), m_OpenR(openR), m_StartsKites(startsKites) {}

private:
    static Vec3 WithX(Vec3 position, float x) { return {x, position.y, position.z}; }
    void OnCreate() override {
        m_ShojiLPosBK = m_ShojiLObj->Position();
        m_ShojiRPosBK = m_ShojiRObj->Position();
    }

    int m_EventNo;
    float m_OpenL, m_OpenR;
    bool m_StartsKites;
    Vec3 m_ShojiLPosBK{0}, m_ShojiRPosBK{0};
};
DOORS_COMPONENT(R114ShikakeShojiPair, FIELDS(m_ShojiLObj, m_ShojiRObj), OPERATIONS(InitProc, OpenShoji));

// The lower pair, opened with the front padlock.
class R114ShikakeShoji : public R114ShikakeShojiPair {
public:
    static constexpr float CONST_MOVE_POSY_L = 2.77f, CONST_MOVE_POSY_R = -5.71f;
    R114ShikakeShoji() : R114ShikakeShojiPair(kPadlockOpened, CONST_MOVE_POSY_L, CONST_MOVE_POSY_R, false) {}
};
DOORS_COMPONENT(R114ShikakeShoji, BASE(R114ShikakeShojiPair));

// The window's pair, opened by the arrow lock.
class R114ShikakeMadoShoji : public R114ShikakeShojiPair {
public:
    static constexpr float CONST_MOVE_POSX_L = -4.229f, CONST_MOVE_POSX_R = -6.895f;
    R114ShikakeMadoShoji() : R114ShikakeShojiPair(kWindowOpened, CONST_MOVE_POSX_L, CONST_MOVE_POSX_R, true) {}
};
DOORS_COMPONENT(R114ShikakeMadoShoji, BASE(R114ShikakeShojiPair));

// The box that the box key raises out of its stand, and whose lid the four-digit lock opens.
class R114ShikakeSujiBox : public Component {
public:
    NodeRef m_SlideBoxObj, m_SlideBoxFutaObj;

    void InitProc() {
        if (Once(kBoxRaised)) m_SlideBoxObj->SetPosition(Axis::y, kBoxRaisedY);
        if (Once(kBoxOpened)) m_SlideBoxFutaObj->SetEuler(kFutaOpen);
    }
    void MoveUpSlideBox() {
        PlaySound("PlayOpenHikidashiSound");
        Animate(m_SlideBoxObj).MoveTo(Axis::y, kBoxRaisedY, kBoxTime).Then(this, [] { GoToScreen(kBoxRaisedScreen); });
    }
    void OpenSlideBoxFuta() {
        PlaySound("PlayOpenBoxSound");
        Animate(m_SlideBoxFutaObj).TurnBy(kFutaOpen, kFutaTime).Then(this, [] { GoToScreen(kBoxOpenScreen); });
    }
};
DOORS_COMPONENT(R114ShikakeSujiBox, FIELDS(m_SlideBoxObj, m_SlideBoxFutaObj),
                OPERATIONS(InitProc, MoveUpSlideBox, OpenSlideBoxFuta));

// The kites and the kite mouse, which bob slowly once the window is open.
class R114ShikakeTako : public Component {
public:
    NodeRef m_CharaNezumiObj;

    void InitProc() {
        m_CharaNezumiObj->Send("InitCharaNezumi");
        if (Once(kWindowOpened))
            StartUpDownTako();
        else
            StopUpDownTako();
    }
    void StartUpDownTako() {
        StopUpDownTako();
        // Scenery: the game is at rest while they bob.
        AmbientScope unheeded(true);
        Sequence bob;
        bob.Append(Animate(m_TakoGrpObj).MoveTo(Axis::y, kKiteDip, kKiteHalfTime))
            .Append(Animate(m_TakoGrpObj).MoveTo(Axis::y, 0, kKiteHalfTime))
            .Loop();
        m_UpDownSequence = bob;
    }
    void StopUpDownTako() {
        m_UpDownSequence.Kill();
        m_TakoGrpObj->SetPosition(Vec3(0));
    }
    void StopUpDownTakoForClearScreen() { m_UpDownSequence.Kill(); }

private:
    void OnCreate() override { m_TakoGrpObj = GetNode().Find("ShikakeTakoGrp"); }

    NodeRef m_TakoGrpObj;
    Tween m_UpDownSequence;
};
DOORS_COMPONENT(R114ShikakeTako, FIELDS(m_CharaNezumiObj),
                OPERATIONS(InitProc, StartUpDownTako, StopUpDownTako, StopUpDownTakoForClearScreen));

// The window: the kites are too far to read without the scope.
class R114ShikakeTakoScreen : public Component {
public:
    // The kite mouse's banner, which flutters at a tap without the scope.
    std::string m_RattlePath;

    void OnScopeButton() {
        if (IsItemSelected(kScope)) return GoToScreen(kKitesScopeScreen);
        RoomObject(m_RattlePath)->Send("OnRattle");
    }
};
DOORS_COMPONENT(R114ShikakeTakoScreen, FIELDS(m_RattlePath), OPERATIONS(OnScopeButton));

// The nine order buttons: one model, dim until they are solved, and the separate buttons that the lock presses.
class R114ShikakeJunbanButton : public Component {
public:
    NodeRef m_ButtonGrpObj, m_ButtonKoObj;

    void InitProc() { DispButtonGrp(); }
    void DispButtonGrp() {
        const float v = Once(kOrderSolved) ? 1 : kButtonsUnlit;
        m_ButtonGrpRenderer->color = Color(v, v, v, v);
        m_ButtonGrpObj->Show();
        m_ButtonKoObj->Hide();
    }
    void DispButtonKo() {
        m_ButtonGrpObj->Hide();
        m_ButtonKoObj->Show();
    }

private:
    void OnCreate() override { m_ButtonGrpRenderer = m_ButtonGrpObj->Get<Tinted>(); }

    Ref<Tinted> m_ButtonGrpRenderer;
};
DOORS_COMPONENT(R114ShikakeJunbanButton, FIELDS(m_ButtonGrpObj, m_ButtonKoObj),
                OPERATIONS(InitProc, DispButtonGrp, DispButtonKo));

// Answer 2: the sliders from the bottom, raised one by one to 3, 4, 2 and 1.
class R114Answer2 : public AnswerBase {
    void BackUpGameObjectState() override {
        const NodeRef door = FindTagged("Hiraki2");
        for (int slider = 0; slider < kSliders; ++slider) {
            m_Obj[slider] = Borrow(door->Find(std::string(kSliderPrefix) + SliderPaths()[slider]));
            SetSlidePos(slider, 0);
        }
    }
    void SetObjectState() override {
        struct Setting {
            int page, slider, height;
        };
        constexpr std::array<Setting, 8> kPages{
            {{1, 0, 0}, {2, 0, 3}, {4, 1, 0}, {5, 1, 4}, {7, 2, 0}, {8, 2, 2}, {10, 3, 0}, {11, 3, 1}}};
        for (const Setting& setting : kPages)
            if (setting.page == m_PageNo) SetSlidePos(setting.slider, setting.height);
    }
    void SetSlidePos(int slider, int height) { m_Obj[slider]->SetPosition(Axis::y, kSlidePosY.at(height)); }

    std::array<NodeRef, kSliders> m_Obj;
};
DOORS_COMPONENT(R114Answer2, BASE(AnswerBase));

// Answer 6: the nine buttons dark, then lit one at a time in the order 5, 8, 7, 4, 1, 2, 3, 6, 9.
class R114Answer6 : public AnswerBase {
    static constexpr std::array<int, 9> kOrder{5, 8, 7, 4, 1, 2, 3, 6, 9};
    static constexpr int kFirstPage = 10;

    void BackUpGameObjectState() override {
        m_ButtonGrpObj =
            Borrow(FindTagged("Hiraki1")->Find("r114_shikake_junban_button_hiraki/r114_shikake_junban_buttonGRP"));
        m_ButtonKoObj = Borrow(fmt::format("{}/r114_shikake_junban_button", kJunbanButtonPath));
        for (int button = 0; button < 9; ++button) {
            NodeRef node = Borrow(m_ButtonKoObj->Find(fmt::format("r114_shikake_junban_button{}", button + 1)));
            m_ButtonRenderer[button] = node->Get<Tinted>();
            m_ColorBK[button] = m_ButtonRenderer[button]->color;
            m_ButtonRenderer[button]->color = CONST_OFF_COLOR;
        }
        m_ButtonGrpObj->Hide();
        m_ButtonKoObj->Show();
    }
    void SetObjectState() override {
        if (m_PageNo == kFirstPage - 1) Light(kOrder[0], false);
        const int turn = m_PageNo - kFirstPage;
        if (turn < 0 || turn >= static_cast<int>(kOrder.size())) return;
        Light(kOrder[turn], true);
        if (turn + 1 < static_cast<int>(kOrder.size())) Light(kOrder[turn + 1], false);
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        for (int button = 0; button < 9; ++button)
            if (m_ButtonRenderer[button]) m_ButtonRenderer[button]->color = m_ColorBK[button];
    }
    void Light(int button, bool lit) {
        m_ButtonRenderer.at(button - 1)->color = lit ? CONST_ON_COLOR : CONST_OFF_COLOR;
    }

    const Color CONST_OFF_COLOR = Color::Bytes(91, 91, 91, 255), CONST_ON_COLOR = Color::Bytes(255, 255, 255, 255);
    NodeRef m_ButtonGrpObj, m_ButtonKoObj;
    std::array<Ref<Tinted>, 9> m_ButtonRenderer;
    std::array<Color, 9> m_ColorBK{};
};
DOORS_COMPONENT(R114Answer6, BASE(AnswerBase));

}  // namespace doors::r114
