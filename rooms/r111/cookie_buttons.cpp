// Nine cookie buttons in a drawer: each press lights one, a lit one pressed again goes out with those after it, and
// five in the right order open the drawer's back.
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r111/names.h"
#include "units/unit_shikake.h"

namespace doors::r111 {

class R111ShikakeCookieButton : public Component {
public:
    static constexpr std::array<int, 9> kKaito{3, 8, 4, 1, 6, 0, 0, 0, 0};

    Color m_OffColor = kWhite, m_OnColor = Color::Bytes(188, 115, 79);

    void ClearColor() {
        for (const Ref<Tinted>& renderer : m_ButtonRenderer) renderer->color = m_OffColor;
        m_InputAngo.fill(0);
        m_InputAngoIndex = 0;
    }
    // A lit one goes out again, with every one pressed after it.
    void TapButton(int button) {
        auto lit = std::ranges::find(m_InputAngo, button + 1);
        if (lit != m_InputAngo.end()) return PutOutFrom(static_cast<size_t>(lit - m_InputAngo.begin()));
        PlaySound("PlayButtonTapSound");
        m_ButtonRenderer.at(button)->color = m_OnColor;
        m_InputAngo.at(m_InputAngoIndex) = button + 1;
        if (m_InputAngoIndex < 8) ++m_InputAngoIndex;
    }
    bool CheckInputAngo(int number) const { return std::ranges::find(m_InputAngo, number) != m_InputAngo.end(); }
    // A wrong OK puts every button out. The order is taken once the card's back, its only clue, can have been read.
    bool OKButton() {
        if (Once(kBookmarkTurned) && m_InputAngo == kKaito) return true;
        PlaySound("PlayLockKeySound");
        ClearColor();
        return false;
    }
    const std::array<int, 9>& Input() const { return m_InputAngo; }

private:
    void PutOutFrom(size_t index) {
        PlaySound("PlayButtonTapSound");
        for (size_t i = index; i < m_InputAngo.size(); ++i) {
            if (m_InputAngo[i] != 0) m_ButtonRenderer.at(m_InputAngo[i] - 1)->color = m_OffColor;
            m_InputAngo[i] = 0;
        }
        m_InputAngoIndex = index;
    }
    void OnCreate() override {
        for (int k = 1; k <= 9; ++k)
            m_ButtonRenderer.at(k - 1) =
                Find(fmt::format("r111_shikake_cookie_button/r111_shikake_cookie_button{}", k))->Get<Tinted>();
        ClearColor();
    }

    std::array<Ref<Tinted>, 9> m_ButtonRenderer;
    std::array<int, 9> m_InputAngo{};
    size_t m_InputAngoIndex = 0;
};
DOORS_COMPONENT(R111ShikakeCookieButton, FIELDS(m_OffColor, m_OnColor), OPERATIONS(ClearColor));

class R111ShikakeCookieButtonScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override {
        const auto& input = m_ShikakeCookieButton->Input();
        return {input.begin(), input.end()};
    }
    void OnCookie(int button) {
        if (m_Busy) return;
        m_ShikakeCookieButton->TapButton(button);
    }
    void OnOK() {
        if (m_Busy) return;
        if (!m_ShikakeCookieButton->OKButton()) return ShakeOKButton();
        m_Busy = true;
        UnlockLockImage();
        HideButtons();
        SaveEvent(kCookieButtonsSolved);
        // The card whose back was the clue is given up to the drawer, with the sound of an item set in place.
        if (Until(kBookmarkAttached)) {
            if (IsItemHeld(kBookmarkTurnedOver)) PlaySound("PlaySetItemSound");
            DeleteItem(kBookmarkTurnedOver);
        }
        UnDispMoveButton();
        After(1, [] {
            SendToRoom("DispCookieButtonGrp");
            GoToScreen(kCookieButtonsSolvedScreen);
        });
    }

private:
    void SetUp() override { m_ShikakeCookieButton = RoomObject(kCookieButtonPath)->Get<R111ShikakeCookieButton>(); }

    Ref<R111ShikakeCookieButton> m_ShikakeCookieButton;
    bool m_Busy = false;
};
DOORS_COMPONENT(R111ShikakeCookieButtonScreen, BASE(UnitShikake);
                for (int i = 0; i < 9; ++i)
                    builder.OperationAs(fmt::format("OnButton{}", i + 1), [i](Self& self) { self.OnCookie(i); });
                builder.OperationAs("OnOKButton", [](Self& self) { self.OnOK(); }));

}  // namespace doors::r111
