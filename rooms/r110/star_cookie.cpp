// The star cookie that the blue mouse holds out: sixteen buttons, each stepping through three colours, and the
// hinged door of the oven's upper compartment.
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r110/names.h"
#include "units/unit_shikake.h"

namespace doors::r110 {

// Keeps a colour index for each of the sixteen buttons, steps it on a tap and compares the whole
// set with a fixed answer. The screen class below takes the taps, drops new ones while m_OnButton
// is set and passes the rest to this component, which paints the buttons and runs the solving
// steps. The indices go back to 0 in Start; the solved event is what lasts, and Start poses the
// door by it. Hints repaint the buttons without touching the indices.
class R110ShikakeCookieStar : public Component {
public:
    static constexpr int kButtons = 16;

    NodeRef m_StarButtonGrpObj, m_StarButtonObj, m_HirakiObj;
    // The answer uses indices 0 to 2, so with fewer than three colours at() would throw when the
    // hint paints index 2.
    std::vector<Color> m_ButtonColor{kWhite, kWhite, kWhite};

    void DispStarButtonGRP() {
        m_StarButtonGrpObj->Show();
        m_StarButtonObj->Hide();
    }
    void DispStarButton() {
        m_StarButtonGrpObj->Hide();
        m_StarButtonObj->Show();
    }
    // `done` is dropped with its owner.
    void ChangeColorStarButton(int button, Callback done) {
        // at() throws for a button outside 0 to 15 before the unchecked renderer lookup below.
        // With three colours the index runs 0, 1, 2 and back to 0, so a button whose answer is 2
        // needs two taps from the start.
        int& index = m_ColorPass.at(button);
        index = (index + 1) % static_cast<int>(m_ButtonColor.size());
        PlaySound("PlayButtonTapSound");
        m_StarButtonRenderer[button]->color = m_ButtonColor.at(index);
        done();
    }
    void CheckKaijo(Ref<Object> owner, const std::function<void(bool)>& done) {
        bool right = m_ColorPass == kAngo;
        // The verdict goes out before the solving steps, so the screen has hidden its buttons by
        // the time the event is saved. A lost owner skips only the report: a right answer still
        // solves the cookie.
        if (owner) done(right);
        if (!right) return;
        SaveEvent(kStarCookieSolved);
        UnlockLockImage();
        UnDispMoveButton();
        RoomObject(kBlueMousePath)->Send("ModosuNezumiPos");
        RoomObject(kOvenPath)->Send("CloseOvenTobiraUe");
        GoToScreenAfter(*this, kStarCookieSolvedScreen, 1);
    }
    void OpenHiraki() { SwingDoor(true); }
    void CloseHiraki() { SwingDoor(false); }
    void SetSeikaiColorForHint();
    void ModosuColorForHint();

    const std::array<int, kButtons>& Colors() const { return m_ColorPass; }

private:
    static constexpr std::array<int, kButtons> kAngo{2, 2, 0, 1, 1, 1, 1, 2, 0, 0, 1, 2, 2, 1, 1, 0};
    static constexpr Vec3 kDoorOpen{0, 110, 0};
    static constexpr float kDoorTime = 0.8f;

    void Start() override {
        m_OnOpenHiraki = Once(kStarCookieSolved);
        m_HirakiObj->SetEuler(m_OnOpenHiraki ? kDoorOpen : Vec3(0));
        for (int i = 0; i < kButtons; ++i) {
            m_StarButtonRenderer[i] = m_StarButtonObj->Find(fmt::format("r110_star_button_{}", i + 1))->Get<Tinted>();
            m_ColorPass[i] = 0;
            m_StarButtonRenderer[i]->color = m_ButtonColor.at(0);
        }
        DispStarButtonGRP();
    }
    void SwingDoor(bool open) {
        // TurnBy is relative, so a second opening would carry the door from 110 to 220 degrees.
        // Requests for the state it already has, or made during a swing, are dropped and not
        // queued.
        if (m_OnOpen || m_OnOpenHiraki == open) return;
        m_OnOpen = true;
        m_OnOpenHiraki = open;
        PlaySound("PlayOpenHirakidoSound2");
        Animate(m_HirakiObj).TurnBy(open ? kDoorOpen : -kDoorOpen, kDoorTime).Then(this, [this, open] {
            if (open) DispStarButtonGRP();
            m_OnOpen = false;
        });
    }

    std::array<Ref<Tinted>, kButtons> m_StarButtonRenderer;
    std::array<int, kButtons> m_ColorPass{};
    bool m_OnOpen = false, m_OnOpenHiraki = false;
    // What the hint pose changed.
    bool m_StarButtonGrpObjActiveSelfBK = false, m_StarButtonObjActiveSelfBK = false;
    std::array<Color, kButtons> m_StarButtonColorBK{};
};
DOORS_COMPONENT(R110ShikakeCookieStar, FIELDS(m_StarButtonGrpObj, m_StarButtonObj, m_HirakiObj, m_ButtonColor),
                OPERATIONS(DispStarButtonGRP, DispStarButton, OpenHiraki, CloseHiraki, SetSeikaiColorForHint,
                           ModosuColorForHint));

void R110ShikakeCookieStar::SetSeikaiColorForHint() {
    // The active flags must be read before DispStarButton changes them. A second call without
    // ModosuColorForHint in between would store the answer as the player's colours.
    m_StarButtonGrpObjActiveSelfBK = m_StarButtonGrpObj->IsActiveSelf();
    m_StarButtonObjActiveSelfBK = m_StarButtonObj->IsActiveSelf();
    DispStarButton();
    for (int i = 0; i < kButtons; ++i) {
        m_StarButtonColorBK[i] = m_StarButtonRenderer[i]->color;
        m_StarButtonRenderer[i]->color = m_ButtonColor.at(kAngo[i]);
    }
}

void R110ShikakeCookieStar::ModosuColorForHint() {
    for (int i = 0; i < kButtons; ++i) m_StarButtonRenderer[i]->color = m_StarButtonColorBK[i];
    m_StarButtonGrpObj->SetActive(m_StarButtonGrpObjActiveSelfBK);
    m_StarButtonObj->SetActive(m_StarButtonObjActiveSelfBK);
}

// The cookie's screen. Its entry is the cookie's colours, for the walkthrough.
class R110ShikakeCookieStarScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override {
        const auto& colors = m_ShikakeCookieStar->Colors();
        return {colors.begin(), colors.end()};
    }
    void OnStarButton(int button) {
        if (m_OnButton) return;
        m_OnButton = true;
        m_ShikakeCookieStar->ChangeColorStarButton(button, Callback(this, [this] { m_OnButton = false; }));
    }
    void OnKakuninButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        // Until the mitten is given even the right colours are refused. After a right answer
        // m_OnButton stays true, so later taps do nothing.
        if (Until(kMittenGiven)) return Refuse();
        m_ShikakeCookieStar->CheckKaijo(this, [this](bool right) {
            if (right)
                HideButtons();
            else
                Refuse();
        });
    }

private:
    void SetUp() override {
        m_ShikakeCookieStar = RoomObject(kStarCookiePath)->Get<R110ShikakeCookieStar>();
        m_ShikakeCookieStar->DispStarButton();
    }
    void Refuse() {
        PlaySound("PlayLockKeySound");
        m_OnButton = false;
    }

    Ref<R110ShikakeCookieStar> m_ShikakeCookieStar;
    bool m_OnButton = false;
};
// Operation names count from 1 and buttons from 0: OnButton1 steps button 0, OnButton16 button 15.
DOORS_COMPONENT(R110ShikakeCookieStarScreen, BASE(UnitShikake);
                for (int i = 0; i < R110ShikakeCookieStar::kButtons; ++i)
                    builder.OperationAs(fmt::format("OnButton{}", i + 1), [i](Self& self) { self.OnStarButton(i); });
                builder.OperationAs("OnOKButton", [](Self& self) { self.OnKakuninButton(); }));

}  // namespace doors::r110
