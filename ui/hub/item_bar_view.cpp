#include "core/core.h"
#include "engine/canvas/controls.h"

namespace doors {

// The window of the item bar. It keeps the cells in a row, and slides them by drag, by the arrows, and to bring a new
// one into view. The item controller decides the window's width and where the arrows stand.
class ItemBarView : public Draggable {
public:
    NodeRef m_Content, m_EmptySlots, m_Background, m_RightArrow;

    void OnLeftArrow() { TurnPage(-1); }
    void OnRightArrow() { TurnPage(1); }

    void OnDrag(Vec2 /*point*/, Vec2 moved) override {
        m_Slide.Kill();
        m_First = Clamped(m_First - moved.x / Pitch());
    }
    void OnRelease() override { SlideTo(std::round(m_First)); }
    bool IsBusy() const override { return m_CellCount != CellCount() || m_LaidOutFirst != m_First; }

private:
    static constexpr float kCellWidth = 110, kBackgroundMargin = 11, kSlideSeconds = 0.2f;

    int CellCount() const { return static_cast<int>(m_Content->Children().size()); }
    float Capacity() const { return std::max(1.f, std::floor(GetNode().size.x / kCellWidth)); }
    float Pitch() const { return GetNode().size.x / Capacity(); }
    float Clamped(float first) const {
        return std::max(0.f, std::min(first, static_cast<float>(CellCount()) - Capacity()));
    }

    void TurnPage(float direction) {
        PlaySound("PlaySystemButtonTapSound");
        SlideTo(std::round(m_First) + direction * Capacity());
    }

    void SlideTo(float first) {
        m_Slide.Kill();
        if (Clamped(first) != m_First) m_Slide = AnimateValue(this, m_First, Clamped(first), kSlideSeconds);
    }

    void LayOutRow(NodeRef row, float first) const {
        float place = 0.5f - first;
        for (const NodeRef& cell : row->Children())
            cell->SetPosition(Axis::x, place++ * Pitch() - GetNode().size.x / 2);
    }

    void Update() override {
        int count = CellCount();
        if (count != m_CellCount) SlideTo(count > m_CellCount ? static_cast<float>(count) : std::round(m_First));
        m_CellCount = count;
        m_LaidOutFirst = m_First;
        LayOutRow(m_Content, m_First);
        LayOutRow(m_EmptySlots, 0);
        m_Background->size.x = 2 * (m_RightArrow->Position().x + kBackgroundMargin);
    }

    // How many cells have slid out to the left.
    float m_First = 0, m_LaidOutFirst = 0;
    int m_CellCount = 0;
    Tween m_Slide;
};
DOORS_COMPONENT(ItemBarView, FIELDS(m_Content, m_EmptySlots, m_Background, m_RightArrow),
                OPERATIONS(OnLeftArrow, OnRightArrow));

}  // namespace doors
