#pragma once

#include "units/unit_shikake.h"

namespace doors {

// A picture in twelve pieces on a board of 3 x 4 slots; one piece comes as an item. It opens by itself when every
// slot holds its own piece. The input holds the number of the piece in each slot, counted from 1, or 0.
class UnitShikakePicturePuzzle3x4 final : public UnitShikake {
public:
    // The board as each visit finds it, with 0 in the slot that the item's piece is to fill.
    std::vector<int> m_StartParts;
    int m_SetPartsNo = 0, m_SetItemNo = 0, m_SetItemEventNo = 0;

    // The board, and then for each slot 1 if its piece is selected.
    std::vector<int> Entry() const override;

private:
    void SetUp() override;
    // Its buttons work from the start.
    void OnCreate() override;
    bool Accepts(int slot) const override;
    void OnPress(int slot) override;
    void OnDestroy() override;

    bool CanLay(int slot) const;
    void SetParts(int slot);
    void SelectParts(int slot);
    void SetNeutralParts();
    void MoveParts(int slot);
    void ChangeParts(int slot);
    // Gives the selected piece's slot and this one each other's contents.
    void Exchange(int slot);
    void PlaceAll();

    Animate Glider(int piece) const;
    NodeRef Picture(int piece) const { return m_ButtonObj.at(piece - 1); }
    int SlotOf(int piece) const { return static_cast<int>(std::ranges::find(m_Input, piece) - m_Input.begin()); }

    int m_SelectPartsNo = 0;
};

}  // namespace doors
