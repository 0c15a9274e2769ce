// The boards between a tile and its room.
#include "engine/canvas/canvas.h"
#include "ui/ads/ad_controller.h"
#include "ui/hub/picture_labels.h"
#include "ui/title/stage_tile.h"

namespace doors {

namespace {

using Status = Const::StageStatus;

// A reference, so that `SaveSelectedStatus` can write through it. `App::gameStage` must hold the
// room in question at the time of the call.
int& SelectedStatus() { return Checked(App::stageStatus, App::gameStage, "stage"); }

void SaveSelectedStatus(int status) {
    SelectedStatus() = status;
    App::SaveStageStatusProc();
}

// The flag is set before the message goes out, so that it is in place when the stage is selected.
void SelectStage(bool newGame) {
    App::onNewGame = newGame;
    SendTo(tag::kGameController, "SelectStage");
}

}  // namespace

// Offers a new game, a return to the earlier one or a clearing of the cache for the room in
// `App::gameStage`. That value must stay on the room until the choice has been carried out, as the
// actions behind the buttons read it only then.
class StartGameBoard : public Pressable {
public:
    void InitStartGameBoard() {
        Ref<SelectStageRoomButton> tile = SelectStageRoomButton::Of(App::gameStage);
        // Without a tile there is no picture to take, and the board stays as its template has it.
        if (!tile) return;
        Find("RoomImage")->Get<Image>()->picture = tile->ShownPicture();
        Find("RoomName/Text")->Get<Text>()->text = std::to_string(App::gameStage + kFirstRoomNo);

        bool played = SelectedStatus() != Status::NO_PLAY;
        // Alone the button stands at 93; with the other two on show it stands at 193.
        m_NewGameButtonObj->SetPosition({0, played ? 193 : 93, 0});
        m_ContinueGameButtonObj->SetActive(played);
        m_CacheButtonObj->SetActive(played);
        ShowLabel(m_NewGameButtonObj, "NewGameImage");
        ShowLabel(m_ContinueGameButtonObj, "ContinueGameImage");
        ShowLabel(m_CacheButtonObj, "CacheImage");
    }

    void OnNewGameButton() {
        // The status is read when the action runs. A room in play or cleared goes to the
        // confirmation, and this board stays open until `StartAfresh` destroys it; for another
        // status the game starts at once.
        auto startOrAsk = [this] {
            if (SelectedStatus() == Status::PLAYING || SelectedStatus() == Status::CLEAR)
                return SendToUI("DispNewGameKakuninBoard");
            SelectStage(true);
            GetNode().Destroy();
        };
        Press(m_NewGameButtonObj, startOrAsk, kLargePress);
    }

    void OnContinueGameButton() {
        PressToClose(
            m_ContinueGameButtonObj, [] { SelectStage(false); }, kLargePress);
    }

    void OnCacheButton() {
        Press(
            m_CacheButtonObj, [] { SendToUI("DispClearCacheBoard"); }, kLargePress);
    }

    void OnCloseButton() {
        // Must come before the stage is reset, since an earlier press may still be waiting to act
        // on `gameStage`.
        if (m_OnButton) return;
        App::gameStage = Const::STAGE::TITLE;
        PressToClose(Find("ButtonObj/CloseButton/CloseImage"));
    }

private:
    void OnCreate() override {
        m_NewGameButtonObj = Find("ButtonObj/NewGameButton");
        m_ContinueGameButtonObj = Find("ButtonObj/ContinueGameButton");
        m_CacheButtonObj = Find("ButtonObj/CacheButton");
        // The background is not a part of the board, so the board shows it here and hides it in
        // `OnDestroy`, where the reference is tested in case the background has gone first.
        m_SelectStageBGObj = InterfaceObject("TitleUIObj/TitleUISelectStageBGCanvas/SelectStageBG");
        m_SelectStageBGObj->Show();
    }

    void OnDestroy() override {
        if (m_SelectStageBGObj) m_SelectStageBGObj->Hide();
    }

    // Each label is a pair of nodes: `NewGameImage` stands for `NewGameImageENG` and
    // `NewGameImageJPN`.
    static void ShowLabel(NodeRef button, const std::string& label) {
        ShowPictureLabel(button->Find(label + "ENG"), button->Find(label + "JPN"));
    }

    NodeRef m_NewGameButtonObj, m_ContinueGameButtonObj, m_CacheButtonObj, m_SelectStageBGObj;
};
DOORS_COMPONENT(StartGameBoard,
                OPERATIONS(InitStartGameBoard, OnNewGameButton, OnContinueGameButton, OnCacheButton, OnCloseButton));

// Asks before a new game wipes a room's progress.
class NewGameKakuninBoard : public Pressable {
public:
    NodeRef m_CheckButtonObj, m_CloseButtonObj;

    void OnCheckButton() { PressToClose(m_CheckButtonObj, StartAfresh, kConfirmPress); }
    void OnCloseButton() { PressToClose(m_CloseButtonObj); }

private:
    // `App::gameStage` decides which status is reset and which photos are deleted, so it must hold
    // the room throughout. The deletions are sent before `SelectStage`, or the new game could
    // start on the old data. The start board stayed open behind the question, so it is destroyed
    // here.
    static void StartAfresh() {
        SaveSelectedStatus(App::gameStage == Const::STAGE::ROOM101 ? Status::NO_PLAY : Status::UNLOCK_NO_PLAY);
        SendTo(tag::kGameController, "DeleteDataProc");
        SendTo(tag::kScreenShotController, "AllDeleteFile");
        SelectStage(true);
        for (const NodeRef& board : FindAllTagged(tag::kStartGameBoard)) board->Destroy();
    }
};
DOORS_COMPONENT(NewGameKakuninBoard, FIELDS(m_CheckButtonObj, m_CloseButtonObj),
                OPERATIONS(OnCheckButton, OnCloseButton));

// Offers to open a room for a rewarded video. Every room is open already, so no flow of the game shows it.
class UnlockStageBoard : public Pressable {
public:
    NodeRef m_CheckButtonObj, m_CloseButtonObj;

    void OnCheckButton() {
        Press(m_CheckButtonObj, [this] { Unlock(); });
    }
    void OnCloseButton() { PressToClose(m_CloseButtonObj); }

private:
    // In debug mode the room opens without a video. Otherwise the ads must be ready; if they are
    // not, the early return leaves the board open.
    void Unlock() {
        if (App::onDebugMode) {
            SaveSelectedStatus(Status::UNLOCK_NO_PLAY);
            SendTo(tag::kGameController, "SelectStage");
        } else if (AdController::m_OnInitAds) {
            FindTagged(tag::kAdController)->Get<AdController>()->ShowMovieAdsForUnlockStage();
        } else {
            return;
        }
        GetNode().Destroy();
    }
};
DOORS_COMPONENT(UnlockStageBoard, FIELDS(m_CheckButtonObj, m_CloseButtonObj), OPERATIONS(OnCheckButton, OnCloseButton));

}  // namespace doors
