#pragma once

#include "core/common/items.h"
#include "engine/canvas/canvas.h"

namespace doors {

// One cell of the item bar, with the children "ItemImage", "FrameImage" and "FrameImage/FrameWakuImage", its ring.
// Messages go to every cell, and each decides whether it is meant.
class ItemCell : public Component {
public:
    // By stage: the ring of a selected cell, and the disc under it; a held item's disc is only a faint one.
    std::vector<Color> m_FrameWakuImageOnColor{Color::Bytes(56, 103, 188), Color::Bytes(56, 103, 188),
                                               Color::Bytes(255, 96, 0)};
    std::vector<Color> m_FrameImageColor;
    int m_ItemNo = 0;

    virtual void SetItemNo(int itemNo);
    // The first tap selects the item, the second opens it in the zoom view.
    void OnItemButton();
    // Stops the ring; the second also gives up the selection.
    void UnDispFrameImage();
    void UnDispFrameImageFromZoomBoard();
    void DeleteItem(int itemNo);

    // Number and picture; the picture alone; the number alone.
    void ChangeItemImage(ChangeItemInfo info);
    void ChangeItemImageOnly(ChangeItemInfo info);
    void ReplaceItemNo(ChangeItemInfo info);

protected:
    void OnCreate() override;
    // The picture of that item, at the size of the cell's own.
    void ShowPicture(int itemNo);
    void SetItemSize(int itemNo);

    Ref<Image> m_ItemImage;

private:
    void FixedUpdate() override;
    void Select();
    void Zoom();
    void ShowDisc(bool selected);

    NodeRef m_FrameImageObj;
    Ref<Image> m_FrameWakuImage;
    bool m_OnKaiten = false, m_Frameless = false;
};

}  // namespace doors
