/*
 * Keeps a room's photo slots in step across the states in `m_ThumbnailInfo`, the pictures in
 * memory, the PNG files and the store. `InitScreenShot` must run on entering a room, before the
 * note board opens, because it fills the slots from the files and fits the band, whose aspect also
 * picks the board's template. File names and the store's key follow `App::gameStage` as it is at
 * each call.
 */
#include "ui/notes/screen_shot_controller.h"

#include <fmt/ranges.h>

#include "platform/files.h"

namespace doors {

DOORS_COMPONENT(ScreenShotController,
                FIELDS(m_NoteBoardPrefab, m_NoteBoard34Prefab, m_NoteBoard919Prefab, m_NoteBoard23Prefab,
                       m_WatchAdsScreenShotBoardPrefab),
                OPERATIONS(InitScreenShot, OnScreenShotButton, AllDeleteFile, UnlockScreenShot,
                           DispWatchAdsScreenShotBoardUnlockThumbnail));

namespace {

// The first room's key and files have no prefix.
std::string RoomPrefix() { return App::gameStage == Const::STAGE::ROOM101 ? "" : RoomId(); }

// The picture holds the PNG bytes, not the pixels; the bitmap gives only the size.
PictureRef MakePhoto(const Bitmap& bitmap, std::vector<uint8_t> png) {
    return std::make_shared<Picture>(Picture{"photo", bitmap.width, bitmap.height, std::move(png)});
}

// A missing file is an ordinary empty slot and gives null without a log entry. A damaged one is
// logged and gives null as well, so its slot also counts as empty.
PictureRef ReadPhoto(const std::filesystem::path& file) {
    std::optional<std::vector<uint8_t>> png = ReadFile(file);
    if (!png) return {};
    if (std::optional<Bitmap> bitmap = DecodePng(*png)) return MakePhoto(*bitmap, std::move(*png));
    LogError("The photo {} is damaged", file.string());
    return {};
}

PictureRef WritePhoto(const std::filesystem::path& file, const Bitmap& bitmap) {
    std::vector<uint8_t> png = EncodePng(bitmap);
    return !png.empty() && WriteFileAtomically(file, png) ? MakePhoto(bitmap, std::move(png)) : nullptr;
}

}  // namespace

std::string ScreenShotController::SetThumbnailPlayerPrefsKey() { return RoomPrefix() + "ThumbnailInfo"; }

// Names count from 1: slot 0 of the first room is `ss1.png`.
std::filesystem::path ScreenShotController::SetFilePass(int thumbnailNo) {
    auto file = World::Current().services.dataFolder / fmt::format("{}ss{}.png", RoomPrefix(), thumbnailNo + 1);
    LogInfo("file path = {}", file.string());
    return file;
}

void ScreenShotController::RemoveFile(int thumbnailNo) {
    std::filesystem::path file = SetFilePass(thumbnailNo);
    std::error_code error;
    // For `remove` a file that does not exist is no error, so empty slots pass without a log
    // entry.
    std::filesystem::remove(file, error);
    if (error) LogError("Cannot delete {}: {}", file.string(), error.message());
}

void ScreenShotController::SaveThumbnailInfo() {
    Store().Set(SetThumbnailPlayerPrefsKey(), ToDigits(m_ThumbnailInfo));
    Store().Flush();
}

bool ScreenShotController::CheckAllLockThumbnail() {
    return std::ranges::count(m_ThumbnailInfo, CONST_LOCK) == CONST_SCREEN_SHOT_COUNT;
}

// Sets state and picture together so that they agree; a null photo means an empty slot. The state
// is worked out first, because the move leaves `photo` null.
void ScreenShotController::SetPhoto(int thumbnailNo, PictureRef photo) {
    m_ThumbnailInfo.at(thumbnailNo) = photo ? CONST_PIC_ARI : CONST_PIC_NASHI;
    m_ScreenShotTexture[thumbnailNo] = std::move(photo);
}

void ScreenShotController::InitScreenShot() {
    // Sets every slot to empty and reads nothing from the store.
    GetThumbnailInfo();
    m_Band.SetAspectSize();
    JizenLoadTextureFile();
}

void ScreenShotController::JizenLoadTextureFile() {
    for (int slot = 0; slot < CONST_SCREEN_SHOT_COUNT; ++slot)
        if (m_ThumbnailInfo[slot] != CONST_LOCK) SetPhoto(slot, ReadPhoto(SetFilePass(slot)));
    LogInfo("thumbnailInfo = {}", fmt::join(m_ThumbnailInfo, " "));
}

void ScreenShotController::OnScreenShotButton() {
    SendToUI("UnDispMenuButton");
    UnDispMoveButton();
    SetActiveItemSlot(false);
    DispNoteBoard();
}

void ScreenShotController::DispNoteBoard() {
    // The order must follow `CaptureBand::Aspect`, whose value is the index: `CONST_ASPECT_919` is
    // 2 and picks the third template.
    const std::array byAspect{m_NoteBoardPrefab, m_NoteBoard34Prefab, m_NoteBoard919Prefab, m_NoteBoard23Prefab};
    m_NoteBoardObj = OpenBoard(byAspect[m_Band.m_AspectSizeFlag]);
}

void ScreenShotController::CaptureScreenShot(int thumbnailNo, onCaptureScreenShotComplete complete) {
    Run(CoCaptureScreenShot(thumbnailNo, std::move(complete)));
}

Routine ScreenShotController::CoCaptureScreenShot(int thumbnailNo, onCaptureScreenShotComplete complete) {
    co_await NextFrame();
    LogInfo("CaptureScreen width = {}, height = {}", ScreenSize().x, m_Band.m_Height);
    const auto& capture = World::Current().services.captureScreen;
    // The file comes first, so that no slot is ever saved as filled without one.
    m_CaptureScreenShotTexture = WritePhoto(SetFilePass(thumbnailNo), m_Band.CutFrom(capture ? capture() : Bitmap()));
    SetPhoto(thumbnailNo, m_CaptureScreenShotTexture);
    SaveThumbnailInfo();
    // Called on failure too, or the note board would go on ignoring taps.
    complete();
}

void ScreenShotController::DeleteFile(int thumbnailNo, const onDeleteFileComplete& complete) {
    // The empty state is stored before the file goes, so a stop between the two leaves no slot
    // stored as filled without its file.
    SetPhoto(thumbnailNo, nullptr);
    SaveThumbnailInfo();
    RemoveFile(thumbnailNo);
    complete();
}

void ScreenShotController::AllDeleteFile() {
    // The files go whether or not the store has a key for the room.
    for (int slot = 0; slot < CONST_SCREEN_SHOT_COUNT; ++slot) RemoveFile(slot);
    const std::string key = SetThumbnailPlayerPrefsKey();
    if (!Store().Has(key)) return;
    // Only the padlocks outlast the photos.
    GetThumbnailInfo();
    ReadDigits(Store().GetString(key), m_ThumbnailInfo, std::to_string(CONST_LOCK));
    SaveThumbnailInfo();
}

void ScreenShotController::UnlockScreenShot() {
    // The count is fixed before any slot changes: states 2, 2, 2, 2 become 0, 0, 2, 2, while 0, 1,
    // 2, 2 become 0, 1, 0, 2. With no padlock left, the states stay as they are.
    for (int count = CheckAllLockThumbnail() ? 2 : 1; count > 0; --count)
        if (auto locked = std::ranges::find(m_ThumbnailInfo, CONST_LOCK); locked != m_ThumbnailInfo.end())
            *locked = CONST_PIC_NASHI;
    SaveThumbnailInfo();
}

void ScreenShotController::DispWatchAdsScreenShotBoardUnlockThumbnail() {
    OpenBoard(m_WatchAdsScreenShotBoardPrefab)->Send("SetTermThumbnailUnlock");
}

}  // namespace doors
