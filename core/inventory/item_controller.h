#pragma once

#include "core/common/items.h"
#include "engine/content/assets.h"

namespace doors {

// A room's inventory: how items enter the bar, leave it, and open in the zoom view. Every change is saved at once.
class ItemController : public Component {
public:
    // By item number. An item without a model zooms to an empty view; one without a picture shows the logo mark.
    std::vector<Template> m_ItemPrefab;
    std::vector<PictureRef> m_ItemImageSprite;
    PictureRef m_StudioMorvelLogoMarkSprite;
    Template m_ItemCellPrefab, m_ZoomItemCameraBoardPrefab;
    // By item number: whether a tap on the item in the zoom view does something to it by itself.
    std::vector<bool> m_ItemAnswersTap;
    // Pairs: a tap on the first item in the zoom view, with the second selected meanwhile, joins them.
    std::vector<int> m_JoinedItems, m_JoiningItems;

    static Ref<ItemController> OfRoom();

    // Rebuilds the bar from the item table.
    void InitItemProc();
    void SetActiveItemSlot(bool active) { m_GrpItemSlotObj->SetActive(active); }
    void DispItemCellForScreenShot() { SetCellsActive(true); }
    void UnDispItemCellForScreenShot() { SetCellsActive(false); }

    // With the sound and the zoom board; with the board alone; with neither.
    virtual void GetItem(int itemNo);
    void GetItemSoundNashi(int itemNo);
    virtual void GetAgainItem(int itemNo) { GetItemProc(itemNo); }

    void PutItem(int itemNo) { Remove(itemNo, Const::ItemInfo::PUT_ITEM); }
    void PutItem2(int itemNo) { Remove(itemNo, Const::ItemInfo::PUT_ITEM2); }
    void DeleteItem(int itemNo) { Remove(itemNo, Const::ItemInfo::DELETE_ITEM); }
    void ChangeItem(ChangeItemInfo info);
    // Makes the cell of a slot that has just been filled, and saves the slots.
    void SetItemField(int slot);

    PictureRef GetItemImage(int itemNo) { return GetItemImageProc(itemNo); }
    bool AnswersTap(int itemNo) const;
    bool JoinsWith(int itemNo, int selectedNo) const;

    virtual void DispZoomItemBoard(ZoomItemInfo info);
    // Takes an open zoom board away without its closing steps.
    void CheckDeleteZoomBoard();
    // Makes the item's model in the zoom view.
    virtual void DispZoomItem(int itemNo);
    void DeleteZoomItem();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void DispItemCell(int slot) { AddCell(m_ItemCellPrefab, slot); }
    virtual PictureRef GetItemImageProc(int itemNo);

    void AddCell(const Template& cell, int slot);
    void PlayGetItemSound();
    // Marks the item held, and gives it a slot.
    void GetItemProc(int itemNo);
    // Gives the item the last slot and a cell, unless the table is full.
    void SetItemTBL(int itemNo);
    void DeleteItemField(int itemNo);
    // The scroll arrows show while the bar holds more than fits.
    void SetDispArrow();

    // The model made last for the zoom view, and its parent.
    NodeRef m_ItemObj, m_ItemCameraGrpItemObj;
    // The parent of the cells.
    NodeRef m_ItemCellContentObj;

private:
    void Remove(int itemNo, int state);
    void SetScrollView();
    void SetActiveArrowObj(bool active);
    void SetCellsActive(bool active);

    NodeRef m_GrpItemSlotObj, m_ArrowObj, m_ItemScrollViewRT;
};

}  // namespace doors
