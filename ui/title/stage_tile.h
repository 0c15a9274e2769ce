#pragma once

#include "core/core.h"

namespace doors {

// A room's pictures for the title. Each room brings its own, in a template that loads without the room.
class RoomTile : public Component {
public:
    PictureRef m_RoomSprite, m_RoomGreySprite;

    static std::string Address(int stage) { return fmt::format("Room{}Tile", stage + kFirstRoomNo); }
};

// One tile of the title. It keeps the pictures that it was given until the store has the room's own.
class SelectStageRoomButton : public Pressable {
public:
    int m_RoomNo = 0;
    PictureRef m_RoomSprite, m_RoomGreySprite;

    // Null for a stage that has no tile.
    static Ref<SelectStageRoomButton> Of(int stage);
    // From the tap on a tile until its start board opens.
    static bool IsAnyPressed();
    // In colour once the room is cleared.
    PictureRef ShownPicture() const { return IsCleared() ? m_RoomSprite : m_RoomGreySprite; }

    void OnRoomButton();
    // Takes the room's pictures from the store, if it has them.
    void OnCatalogUpdated();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Start() override { OnCatalogUpdated(); }
    void Refresh();
    // A test room's tile shows only in a store that holds the room.
    void ShowIfStored();
    bool IsCleared() const { return Checked(App::stageStatus, m_RoomNo, "stage") == Const::StageStatus::CLEAR; }

    NodeRef m_RoomImageObj, m_ClearImageObj;
};

}  // namespace doors
