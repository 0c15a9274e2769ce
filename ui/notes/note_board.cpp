/*
 * Runs the board on which the player takes, views and deletes a room's photos. The states and
 * pictures of the slots belong to `ScreenShotController`; the board itself keeps the selected slot
 * and a busy flag. Capture and deletion raise the flag, hand the slot to the controller and end in
 * `OnSlotChanged`, which redraws the board and lowers the flag. `App::onPlayGame` is off from the
 * board's creation until `DestroyNoteBoard`.
 */
#include "engine/canvas/canvas.h"
#include "ui/notes/screen_shot_controller.h"

namespace doors {

// Four thumbnails, under either a viewfinder (the selected slot is empty) or that slot's photo.
class NoteBoard : public Component {
public:
    // A tap on a locked slot does not select it: the offer of a video opens and this board closes.
    // Taps are ignored while a capture is under way.
    void ThumbnailButtonProc(int thumbnailNo) {
        if (m_OnButton) return;
        if (State(thumbnailNo) != CONST_LOCK) return Select(thumbnailNo);
        SendTo(tag::kScreenShotController, "DispWatchAdsScreenShotBoardUnlockThumbnail");
        DestroyNoteBoard();
    }

    void OnCaptureButton() {
        if (std::exchange(m_OnButton, true)) return;
        m_FlashImageObj->Show();
        PlayOwnSound(Get<AudioSource>());
        ShowView(View::Bare);
        // The flash is hidden before the controller is called, and the controller waits for the
        // next frame before it takes the picture, so the flash stays out of the photo.
        After(0.1f, [this] {
            m_FlashImageObj->Hide();
            screenShotController->CaptureScreenShot(m_SelectThumbnailNo, {this, [this] { OnSlotChanged(); }});
        });
    }

    void OnDeleteButton() {
        if (std::exchange(m_OnButton, true)) return;
        // The controller calls back before `DeleteFile` returns, so the flag is down again by
        // then.
        screenShotController->DeleteFile(m_SelectThumbnailNo, {this, [this] { OnSlotChanged(); }});
    }

    void OnReturnButton() { DestroyNoteBoard(); }

private:
    // Bare leaves nothing of the board in the photo.
    enum class View { Capture, Photo, Bare };

    static constexpr Color CONST_NOMAL_COLOR = kWhite, CONST_SELECT_COLOR = Color::Bytes(108, 146, 255);

    static int State(int thumbnailNo) { return ScreenShotController::m_ThumbnailInfo[thumbnailNo]; }
    PictureRef Photo(int thumbnailNo) const { return screenShotController->GetLoadScreenShot()[thumbnailNo]; }
    // Slots count from 0 but the nodes' names from 1: slot 0 is `ThumbnailButton1`.
    NodeRef Thumbnail(int thumbnailNo) const { return Find(fmt::format("ThumbnailButton{}", thumbnailNo + 1)); }

    void OnCreate() override {
        App::onPlayGame = false;
        screenShotController = FindTagged(tag::kScreenShotController)->Get<ScreenShotController>();
        m_FlashImageObj = Find("FlashImage");
        m_FlashImageObj->Hide();
    }

    void Start() override {
        SetThumbnail();
        Select(CheckNoPictureThumbnail().value_or(0));
    }

    // States 1, 0, 2, 2 give slot 1. States 1, 1, 2, 2 give nothing, and `Start` then selects slot
    // 0.
    static std::optional<int> CheckNoPictureThumbnail() {
        for (int slot = 0; slot < CONST_SCREEN_SHOT_COUNT; ++slot)
            if (State(slot) == CONST_PIC_NASHI) return slot;
        return {};
    }

    void SetThumbnail() {
        for (int slot = 0; slot < CONST_SCREEN_SHOT_COUNT; ++slot) {
            NodeRef button = Thumbnail(slot), image = button->Find("ThumbnailImage");
            image->Get<Image>()->picture = Photo(slot);
            ShowByEvent({{image, State(slot) == CONST_PIC_ARI},
                         {button->Find("CameraImage"), State(slot) == CONST_PIC_NASHI},
                         {button->Find("LockImage"), State(slot) == CONST_LOCK}});
        }
    }

    void SetColorThumbnailFrameColor() {
        for (int slot = 0; slot < CONST_SCREEN_SHOT_COUNT; ++slot)
            Thumbnail(slot)->Find("FrameImage")->Get<Image>()->color =
                slot == m_SelectThumbnailNo ? CONST_SELECT_COLOR : CONST_NOMAL_COLOR;
    }

    void Select(int thumbnailNo) {
        m_SelectThumbnailNo = thumbnailNo;
        SetColorThumbnailFrameColor();
        Find("CaptureImage")->Get<Image>()->picture = Photo(thumbnailNo);
        ShowView(State(thumbnailNo) == CONST_PIC_NASHI ? View::Capture : View::Photo);
    }

    void ShowView(View view) {
        for (const char* part : {"PhotoFrameWakuImage", "CaptureButton"}) Find(part)->SetActive(view == View::Capture);
        for (const char* part : {"PhotoFrameImage", "CaptureImage", "DeleteButton"})
            Find(part)->SetActive(view == View::Photo);
        Find("ReturnButton")->SetActive(view != View::Bare);
    }

    // Runs after a failed capture too, since the controller completes either way; the slot is then
    // empty and the viewfinder returns.
    void OnSlotChanged() {
        SetThumbnail();
        Select(m_SelectThumbnailNo);
        m_OnButton = false;
    }

    // Brings back what the controller's `OnScreenShotButton` hid and restarts what `OnCreate`
    // stopped. A new way to close the board must pass through here, or the player is left without
    // the menu and move buttons.
    void DestroyNoteBoard() {
        SendToUI("DispMenuButton");
        DispMoveButton();
        SetActiveItemSlot(true);
        App::onMoveLock = false;
        App::onPlayGame = true;
        GetNode().Destroy();
    }

    Ref<ScreenShotController> screenShotController;
    NodeRef m_FlashImageObj;
    int m_SelectThumbnailNo = 0;
    bool m_OnButton = false;
};

// The lambda copies `slot`, because the loop is long over when a button is pressed.
// `OnThumbnailButton3` handles slot 2.
static void AddThumbnailButtons(ClassBuilder<NoteBoard>& builder) {
    for (int slot = 0; slot < CONST_SCREEN_SHOT_COUNT; ++slot)
        builder.OperationAs(fmt::format("OnThumbnailButton{}", slot + 1),
                            [slot](NoteBoard& board) { board.ThumbnailButtonProc(slot); });
}

DOORS_COMPONENT(NoteBoard, OPERATIONS(OnCaptureButton, OnDeleteButton, OnReturnButton), AddThumbnailButtons(builder));

}  // namespace doors
