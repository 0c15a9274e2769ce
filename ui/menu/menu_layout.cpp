#include "core/core.h"

namespace doors {

// Closes the gaps that the menu's hidden buttons would leave. Content places every part as for a sheet with no rows.
class MenuLayout : public Component {
public:
    // It grows by a pitch for each row on show. The head moves with its upper edge, and the foot with its lower.
    NodeRef m_Sheet;
    std::vector<NodeRef> m_Head, m_Rows, m_Foot;
    float m_RowPitch = 0;
    // Side by side. They take no room on the sheet, so one that comes late moves no row from under the finger.
    std::vector<NodeRef> m_Links;
    float m_LinkPitch = 0;

private:
    // Spreads those on show about the middle, and returns the length of their line.
    static float LineUp(std::vector<NodeRef> parts, Axis axis, float middle, float pitch) {
        std::erase_if(parts, [](const NodeRef& part) { return !part->IsActive(); });
        float length = pitch * static_cast<float>(parts.size()), place = middle - (length - pitch) / 2;
        for (const NodeRef& part : parts) part->SetPosition(axis, std::exchange(place, place + pitch));
        return std::abs(length);
    }

    static void Lift(const std::vector<NodeRef>& parts, float by) {
        for (const NodeRef& part : parts) part->SetPosition(Axis::y, part->Position().y + by);
    }

    void Start() override {
        float height = LineUp(m_Rows, Axis::y, m_Rows.at(0)->Position().y, -m_RowPitch);
        m_Sheet->size.y += height;
        Lift(m_Head, height / 2);
        Lift(m_Foot, -height / 2);
        Lift(m_Links, -height / 2);
        RunAmbient(KeepLinksCentred());
    }

    // As a routine, it comes after the one that shows the messenger's button, within the same frame.
    Routine KeepLinksCentred() {
        for (;;) {
            LineUp(m_Links, Axis::x, 0, m_LinkPitch);
            co_await NextFrame();
        }
    }
};
DOORS_COMPONENT(MenuLayout, FIELDS(m_Sheet, m_Head, m_Rows, m_Foot, m_RowPitch, m_Links, m_LinkPitch));

}  // namespace doors
