/*
 * Fills the title's tiles with their rooms' pictures and passes the chosen room on through
 * `App::gameStage`. A tile starts with the pictures it was given and swaps them once its room's
 * template has loaded; `Refresh` then shows the one that fits the room's status. Tiles are found
 * by their tag, so no list of them has to be kept.
 */
#include "ui/title/stage_tile.h"

#include "core/flow/addresses.h"
#include "engine/canvas/canvas.h"
#include "engine/content/loader.h"

namespace doors {

DOORS_COMPONENT(RoomTile, FIELDS(m_RoomSprite, m_RoomGreySprite));
DOORS_COMPONENT(SelectStageRoomButton, FIELDS(m_RoomNo, m_RoomSprite, m_RoomGreySprite),
                OPERATIONS(OnRoomButton, OnCatalogUpdated));

namespace {

// Gives the first match, or null if there is none. Each object with the tag must carry a
// `SelectStageRoomButton`, as the result of `Get` is used untested.
Ref<SelectStageRoomButton> FindTile(std::predicate<const SelectStageRoomButton&> auto wanted) {
    for (const NodeRef& node : FindAllTagged(tag::kStageTile))
        if (auto tile = node->Get<SelectStageRoomButton>(); wanted(*tile)) return tile;
    return {};
}

// Shows a tile below the others, and lengthens the list under it by as much, so that its top stays put and the margin
// under the lowest tile stays as it was.
void ShowAtTheFoot(Node& tile) {
    Node& list = *tile.Parent();
    auto foot = [](const Node& node) { return node.Position().y - node.size.y / 2; };
    float lowest = std::numeric_limits<float>::infinity();
    for (const NodeRef& other : list.Children())
        if (other->IsActiveSelf()) lowest = std::min(lowest, foot(*other));
    tile.SetActive(true);
    // With the lowest foot at -500 and the new tile's at -610, the list gains 110 and each child
    // rises by 55, since the list grows by half at either end.
    const float growth = lowest - foot(tile);
    if (growth <= 0) return;
    list.size.y += growth;
    for (const NodeRef& child : list.Children()) child->SetPosition(Axis::y, child->Position().y + growth / 2);
}

}  // namespace

Ref<SelectStageRoomButton> SelectStageRoomButton::Of(int stage) {
    return FindTile([stage](const auto& tile) { return tile.m_RoomNo == stage; });
}

bool SelectStageRoomButton::IsAnyPressed() {
    return static_cast<bool>(FindTile([](const auto& tile) { return tile.m_OnButton; }));
}

void SelectStageRoomButton::OnCreate() {
    m_RoomImageObj = Find("RoomImage");
    m_ClearImageObj = Find("ClearImage");
    // Comes after the two lookups, because enabling the tile runs `Refresh`, which uses both
    // images.
    ShowIfStored();
}

void SelectStageRoomButton::ShowIfStored() {
    if (m_RoomNo >= kRoomCount && !GetNode().IsActiveSelf() && Content().Has(RoomSceneName(m_RoomNo)))
        ShowAtTheFoot(GetNode());
}

void SelectStageRoomButton::Refresh() {
    m_RoomImageObj->Get<Image>()->picture = ShownPicture();
    m_ClearImageObj->SetActive(IsCleared());
    // A tile may come without a padlock, hence `TryFind`.
    if (NodeRef padlock = GetNode().TryFind("LockImage")) padlock->Hide();
}

void SelectStageRoomButton::OnCatalogUpdated() {
    ShowIfStored();
    std::string address = RoomTile::Address(m_RoomNo);
    if (!Content().Has(address)) return;
    Content().LoadTemplate(address).Then(this, [this](LoadHandle load) {
        if (load.Succeeded()) {
            // This copy serves only to read the two pictures from its `RoomTile`.
            NodeRef node = Instantiate(load.GetTemplate(), GetNode());
            node->Destroy();
            Ref<RoomTile> pictures = node->Get<RoomTile>();
            m_RoomSprite = pictures->m_RoomSprite;
            m_RoomGreySprite = pictures->m_RoomGreySprite;
            Refresh();
        }
        // Released after a failed load too; the tile then keeps the pictures it had.
        load.Release();
    });
}

void SelectStageRoomButton::OnRoomButton() {
    // The choice is held in `gameStage` alone, so no other tile may change it until the start board has opened.
    if (IsAnyPressed()) return;
    // Stored before the press begins, because the start board reads it to find its tile and
    // status.
    App::gameStage = m_RoomNo;
    LogInfo("Stage = {}", m_RoomNo);
    Press(m_RoomImageObj, [] { SendToUI("DispStartGameBoard"); }, {.punch = 0.2f, .sound = "PlayClickStageSound"});
}

}  // namespace doors
