/*
 * Paints progress dots from a list of key numbers. Find must run first, since it collects the
 * images and key pictures that both forms of Show go through. The form that takes a count only
 * builds such a list and hands it on.
 */
#include "units/pieces/guide_dots.h"

namespace doors {
namespace {

constexpr float kEmptyScale = 0.6f;

}  // namespace

void GuideDots::Find(Node& unit, size_t count, Color filled, Color empty) {
    m_Filled = filled;
    m_Empty = empty;
    m_CheckImage.clear();
    m_KeyImage.clear();
    for (size_t i = 1; i <= count; ++i) {
        NodeRef dot = unit.Find(fmt::format("GuideObj/checkImage{}", i));
        m_CheckImage.push_back(dot->Get<Image>());
        // Keys are looked up as Key1, Key2 and so on until one is not found, so a gap in the
        // numbering ends the list. A dot may have none.
        std::vector<NodeRef>& keys = m_KeyImage.emplace_back();
        while (NodeRef key = dot->TryFind(fmt::format("Key{}", keys.size() + 1))) keys.push_back(key);
    }
}

void GuideDots::Show(size_t count) const {
    // Filled, but with no key to show.
    std::vector<int> keys(m_CheckImage.size());
    std::fill_n(keys.begin(), std::min(count, keys.size()), -1);
    Show(keys);
}

void GuideDots::Show(const std::vector<int>& keys) const {
    for (size_t i = 0; i < m_CheckImage.size(); ++i) {
        // A list shorter than the row leaves the remaining dots empty, and entries beyond the row
        // are ignored.
        int key = i < keys.size() ? keys[i] : 0;
        m_CheckImage[i]->color = key != 0 ? m_Filled : m_Empty;
        m_CheckImage[i]->GetNode().SetScale(key != 0 ? 1 : kEmptyScale);
        // Key k + 1 belongs to index k. The -1 of a plain filled dot matches none, so all its key
        // pictures are hidden.
        for (size_t k = 0; k < m_KeyImage[i].size(); ++k) m_KeyImage[i][k]->SetActive(key == static_cast<int>(k) + 1);
    }
}

}  // namespace doors
