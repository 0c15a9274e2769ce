// Hint and answer pages that pose the room's own parts.
#include "ui/hints/pages.h"
#include "core/core.h"
#include "rooms/r111/names.h"

namespace doors::r111 {

// The cookie buttons, lit page by page in the order 3, 8, 4, 1, 6. Its first page, which asks for the bookmark, is
// passed over once the bookmark is in the book.
class R111Answer10 : public AnswerBase {
    static constexpr Color kOffColor = kWhite, kOnColor = Color::Bytes(188, 115, 79);
    struct Lighting {
        int page, lit, unlit;
    };
    static constexpr std::array<Lighting, 6> kPages{{{2, 0, 3}, {3, 3, 8}, {4, 8, 4}, {5, 4, 1}, {6, 1, 6}, {7, 6, 0}}};

    void BackUpGameObjectState() override {
        Borrow("HirakiHikidashiObj/r111_tana_c_hikidashiR/r111_shikake_cookie_buttonGRP")->Hide();
        Borrow("ShikakeObj/ShikakeCookieButton/r111_shikake_cookie_button")->Show();
        m_Buttons =
            BorrowNumbered("ShikakeObj/ShikakeCookieButton/r111_shikake_cookie_button/r111_shikake_cookie_button", 9);
        for (const NodeRef& button : m_Buttons) Paint(button, kOffColor);
        m_PageNo = m_StartPageNo = Once(kBookmarkAttached) ? 1 : 0;
    }
    void SetObjectState() override {
        auto page = std::ranges::find(kPages, m_PageNo, &Lighting::page);
        if (page == kPages.end()) return;
        if (page->lit > 0) Paint(m_Buttons.at(page->lit - 1), kOnColor);
        if (page->unlit > 0) Paint(m_Buttons.at(page->unlit - 1), kOffColor);
    }

    std::vector<NodeRef> m_Buttons;
};
DOORS_COMPONENT(R111Answer10, BASE(AnswerBase));

// Its first page, on hanging the frame, is passed over until the frame hangs.
class R111Hint43 : public HintBase {
    void BackUpGameObjectState() override { m_PageNo = m_StartPageNo = Once(kFrameHung) ? 0 : 1; }
};
DOORS_COMPONENT(R111Hint43, BASE(HintBase));

}  // namespace doors::r111
