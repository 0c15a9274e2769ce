/*
 * Reads, writes and removes one room's value in the shared settings store. The save and delete
 * methods stop early when no room is selected, while the debug pair run one copy routine in
 * opposite directions.
 */
#include "core/state/room_key.h"

#include "core/state/application_controller.h"

namespace doors {

namespace {

// A missing source deletes the target, so an old value cannot survive there. Text stays text, and
// anything else is copied as an integer.
void Copy(std::string_view from, std::string_view to) {
    SettingsStore& store = Store();
    auto found = store.All().find(from);
    if (found == store.All().end())
        store.Delete(to);
    else if (const auto* text = std::get_if<std::string>(&found->second))
        store.SetString(to, *text);
    else
        store.SetInt(to, store.GetInt(from));
    store.Flush();
}

}  // namespace

int RoomKey::LoadInt(int fallback, int low, int high) const { return LoadSavedNumber(key, fallback, low, high); }

void RoomKey::SaveInt(int value) const {
    if (!IsRoomSelected()) return;
    Store().SetInt(key, value);
    Store().Flush();
}

void RoomKey::SaveString(std::string text) const {
    if (!IsRoomSelected()) return;
    Store().SetString(key, std::move(text));
    Store().Flush();
}

void RoomKey::Delete() const {
    if (!IsRoomSelected()) return;
    Store().Delete(key);
    Store().Flush();
}

void RoomKey::DebugSave() const { Copy(key, debugKey); }

void RoomKey::DebugLoad() const { Copy(debugKey, key); }

}  // namespace doors
