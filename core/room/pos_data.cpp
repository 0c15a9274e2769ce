/*
 * Finds the loaded room's tables through a tagged object and looks up item rows in them.
 */
#include "core/room/pos_data.h"

#include "core/state/application_controller.h"
#include "core/state/tags.h"
#include "engine/engine.h"

namespace doors {

DOORS_COMPONENT(PosData, FIELDS(m_CameraPosData, m_ItemPosData, m_ItemSizeData));

Ref<PosData> PosData::OfRoom() { return FindTagged(tag::kPosData)->Get<PosData>(); }

void PosData::PoseItem(NodeRef model, int itemNo) const {
    auto rows = m_ItemPosData.Rows();
    // Matched by itemno, so gaps and order do not matter; of duplicates the first wins.
    auto row = std::ranges::find(rows, itemNo, &ItemPosRow::itemno);
    if (row == rows.end()) return;
    model->SetPosition({row->x, row->y, row->z});
    model->SetEuler({row->rx, row->ry, row->rz});
    model->SetScale({row->sx, row->sy, row->sz});
}

ItemSizeRow PosData::ItemSize(int itemNo) const {
    auto rows = m_ItemSizeData.Rows();
    // Here the position is the key: item 3 takes the fourth row.
    return Checked(rows, itemNo, "size row for item");
}

}  // namespace doors
