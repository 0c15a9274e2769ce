#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace doors {

// A table of rows. Only its first sheet is ever read.
template <class Row>
struct SheetTable {
    using Param = Row;
    struct Sheet {
        std::string name;
        std::vector<Param> list;
        DOORS_RECORD(name, list);
    };

    std::vector<Sheet> sheets;
    DOORS_RECORD(sheets);

    std::span<const Param> Rows() const { return sheets.empty() ? std::span<const Param>() : sheets.front().list; }
};

struct CameraPosRow {
    int screen = 0;
    float posx = 0, posy = 0, posz = 0, rotatex = 0, rotatey = 0, rotatez = 0;
    float fov = 0, fov919 = 0, fov12 = 0, NearClipPlane = 0;
    DOORS_RECORD(screen, posx, posy, posz, rotatex, rotatey, rotatez, fov, fov919, fov12, NearClipPlane);
};

// How an item's model stands in the zoom view.
struct ItemPosRow {
    int itemno = 0;
    float x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0, sx = 1, sy = 1, sz = 1;
    DOORS_RECORD(itemno, x, y, z, rx, ry, rz, sx, sy, sz);
};

// The size of an item's picture in its cell and on a flat zoom board. Row n belongs to item n.
struct ItemSizeRow {
    float sizex = 0, sizey = 0, zoomsizex = 0, zoomsizey = 0;
    DOORS_RECORD(sizex, sizey, zoomsizex, zoomsizey);
};

using Entity_CameraPos = SheetTable<CameraPosRow>;
using Entity_ItemPos = SheetTable<ItemPosRow>;
using Entity_ItemSize = SheetTable<ItemSizeRow>;

// Describes the input of a puzzle: its kind, the number of digits, its length, and the input itself.
struct ShikakeData {
    int dataType = 0, ketasu = 0, nagasa = 0;
    std::string shikakeData;
};

// The loaded room's tables.
class PosData : public Component {
public:
    Entity_CameraPos m_CameraPosData;
    Entity_ItemPos m_ItemPosData;
    Entity_ItemSize m_ItemSizeData;

    static Ref<PosData> OfRoom();

    const Entity_CameraPos& GetCameraPosData() const { return m_CameraPosData; }
    const Entity_ItemPos& GetItemPosData() const { return m_ItemPosData; }
    const Entity_ItemSize& GetItemSizeData() const { return m_ItemSizeData; }

    // A model whose item has no row keeps its pose.
    void PoseItem(NodeRef model, int itemNo) const;
    // A missing row is a content fault.
    ItemSizeRow ItemSize(int itemNo) const;
};

}  // namespace doors
