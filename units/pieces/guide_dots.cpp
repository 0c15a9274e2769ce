#include "units/pieces/guide_dots.h"

namespace doors {
namespace {

constexpr float kEmptyScale = 0.6f;

}  // namespace

void GuideDots::Find(Node& unit, size_t count, Color filled, Color empty) {
    m_Filled = filled;
    m_Empty = empty;
    m_CheckImage.clear();
    for (size_t i = 1; i <= count; ++i)
        m_CheckImage.push_back(unit.Find(fmt::format("GuideObj/checkImage{}", i))->Get<Image>());
}

void GuideDots::Show(size_t count) const {
    for (size_t i = 0; i < m_CheckImage.size(); ++i) {
        m_CheckImage[i]->color = i < count ? m_Filled : m_Empty;
        m_CheckImage[i]->GetNode().SetScale(i < count ? 1 : kEmptyScale);
    }
}

}  // namespace doors
