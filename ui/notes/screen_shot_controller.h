#pragma once

#include <filesystem>

#include "core/core.h"
#include "ui/notes/capture_band.h"

namespace doors {

inline constexpr int CONST_SCREEN_SHOT_COUNT = 4;
// The states of a slot, as they are stored.
inline constexpr int CONST_PIC_NASHI = 0, CONST_PIC_ARI = 1, CONST_LOCK = 2;

// The photo notes of the room being played: one PNG file for each filled slot. Slots count from 0.
class ScreenShotController : public Component {
public:
    using Photos = std::array<PictureRef, CONST_SCREEN_SHOT_COUNT>;
    using onCaptureScreenShotComplete = Callback;
    using onDeleteFileComplete = Callback;

    static inline auto& m_ThumbnailInfo = PerWorld<std::array<int, CONST_SCREEN_SHOT_COUNT>>();

    Template m_NoteBoardPrefab, m_NoteBoard34Prefab, m_NoteBoard919Prefab, m_NoteBoard23Prefab;
    Template m_WatchAdsScreenShotBoardPrefab;

    // On entering a room. The files alone say which slots are filled.
    void InitScreenShot();
    void OnScreenShotButton();
    void AllDeleteFile();
    void UnlockScreenShot();
    void DispWatchAdsScreenShotBoardUnlockThumbnail();

    // Completes in the next frame. The slot stays empty if the photo cannot be taken or written.
    void CaptureScreenShot(int thumbnailNo, onCaptureScreenShotComplete complete);
    void DeleteFile(int thumbnailNo, const onDeleteFileComplete& complete);
    // Empty if the last capture failed.
    PictureRef GetCaptureScreenShot() const { return m_CaptureScreenShotTexture; }
    const Photos& GetLoadScreenShot() const { return m_ScreenShotTexture; }

private:
    static std::string SetThumbnailPlayerPrefsKey();
    static std::filesystem::path SetFilePass(int thumbnailNo);
    static void RemoveFile(int thumbnailNo);
    static void GetThumbnailInfo() { m_ThumbnailInfo.fill(CONST_PIC_NASHI); }
    static void SaveThumbnailInfo();
    static bool CheckAllLockThumbnail();

    void JizenLoadTextureFile();
    void DispNoteBoard();
    Routine CoCaptureScreenShot(int thumbnailNo, onCaptureScreenShotComplete complete);
    void SetPhoto(int thumbnailNo, PictureRef photo);

    CaptureBand m_Band;
    NodeRef m_NoteBoardObj;
    Photos m_ScreenShotTexture;
    PictureRef m_CaptureScreenShotTexture;
};

}  // namespace doors
