#pragma once

#include "core/common/events.h"
#include "core/common/items.h"
#include "core/common/press.h"

namespace doors {

// Shows one thing close up, with the menu, the move buttons and the screen's puzzles hidden meanwhile.
class ZoomBoard : public Pressable {
public:
    // Without it, "CloseButton/Image".
    NodeRef m_CloseImageObj;

    void OnCloseButton();

protected:
    ZoomBoard() = default;

    void Start() override;
    // The steps before the board is destroyed.
    virtual void Close();
};

// What the 3-D and the flat board for an item share.
class ZoomItemBoardBase : public ZoomBoard {
public:
    int m_ItemNo = 0;

    // The item on show becomes another, in the same slot. What the board shows stays.
    void ChangeItemDonotDeleteProc(ChangeItemInfo info);

protected:
    ZoomItemBoardBase() = default;

    void Close() override;
    // Uses two items up and gets the third, whose board takes the place of this one.
    void Combine(int item1, int item2, int combineItem);
};

// Shows an item's model through the item camera. Each room derives one that gives its items their reactions.
class ZoomItemCameraBoard : public ZoomItemBoardBase {
public:
    void DispItem(ZoomItemInfo info);
    // m_OnButton is cleared when ItemButtonProc returns, even if that set it: a longer reaction needs its own guard.
    void OnItemButton();
    // Changes the model too, and clears m_OnButton.
    void ChangeItemProc(ChangeItemInfo info);
    void CombineProc(int item1, int item2, int combineItem, int eventNo) {
        SaveEvent(eventNo);
        Combine(item1, item2, combineItem);
    }
    // Gives the frame back the colour it had before this board tinted it. The board calls it when it closes, and
    // the item controller when another board takes this one's place, before the new one looks at the frame.
    void PutBackFrame();

protected:
    void OnCreate() override;

    // When the item is shown, when the board closes, and when the item is tapped.
    virtual void InitItemProc() {}
    virtual void CloseBoardProc() {}
    virtual void ItemButtonProc() {}

    void SetDispZoomIconImage();
    // The finger that says a tap on the item does something, by itself or with the item selected meanwhile; it goes
    // once the item has been tapped.
    void SetDispTapIconImage();
    // Colours the frame's background for as long as this board is open, however it goes; returns the colour it had.
    Color TintFrame(Color color);

    // A Const::ZoomItemType.
    int m_ZoomType = 0;
    NodeRef m_ItemCameraGrpObj, m_ItemWakuCanvasObj, m_CloseButtonObj, m_ZoomIconImageObj, m_TapIconImageObj;
    // The model; none for an item that has no model.
    NodeRef m_ItemObj;

private:
    void Close() override;
    void OnDestroy() override { PutBackFrame(); }
    void Update() override;
    void ShowModel();
    bool AsksForTap() const;

    std::optional<Color> m_UntintedFrame;
    // Until the item is shown, and once it has been tapped.
    bool m_Tapped = true;
};

}  // namespace doors
