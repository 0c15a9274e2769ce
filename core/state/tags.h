/*
 * Names the tags by which code reaches nodes it holds no reference to, as when DebugLoadButton
 * sends NoSaveGameDataInit to kGameController. The tags are plain text, so the compiler cannot
 * tell whether a node carries one: a changed string must also change wherever nodes are given that
 * tag. The groups differ in how many nodes may share a tag, which decides between a send to one
 * node and a send to all.
 */
#pragma once

#include <string_view>

namespace doors::tag {

// Each of these marks one node.
inline constexpr std::string_view kApplicationController = "ApplicationController";
inline constexpr std::string_view kGameController = "GameController";
inline constexpr std::string_view kSceneController = "SceneController";
inline constexpr std::string_view kUIController = "UIController";
inline constexpr std::string_view kPanelWall = "PanelWall";
inline constexpr std::string_view kCanvasUI = "CanvasUI";
inline constexpr std::string_view kAudioMixerController = "AudioMixerController";
inline constexpr std::string_view kAdController = "AdController";
inline constexpr std::string_view kScreenShotController = "ScreenShotController";
inline constexpr std::string_view kRoomController = "RoomController";
inline constexpr std::string_view kItemController = "ItemController";
inline constexpr std::string_view kItemContent = "ItemContent";
inline constexpr std::string_view kZoomItemBoard = "ZoomItemBoard";
inline constexpr std::string_view kPosData = "PosData";
inline constexpr std::string_view kClearCanvas = "ClearCanvas";
inline constexpr std::string_view kStartGameBoard = "StartGameBoard";
inline constexpr std::string_view kHintBoard = "HintBoard";
inline constexpr std::string_view kAnswerBoard = "AnswerBoard";
inline constexpr std::string_view kLoadAdsBoard = "LoadAdsBoard";
inline constexpr std::string_view kCharaNezumi = "CharaNezumi";
inline constexpr std::string_view kCharaNezumiBlue = "CharaNezumiBlue";
inline constexpr std::string_view kR115ColorCamera = "R115ColorCamera";

// These may mark many.
inline constexpr std::string_view kAudioRoomController = "AudioRoomController";
inline constexpr std::string_view kGetItemController = "GetItemController";
inline constexpr std::string_view kItemCell = "ItemCell";
inline constexpr std::string_view kUnitShikake = "UnitShikake";
// DispButtonAreaButton sends SetDispButtonArea to all nodes with this tag when the display is
// switched.
inline constexpr std::string_view kScreenButton = "ScreenButton";
inline constexpr std::string_view kStageTile = "StageTile", kTitleLocalize = "TitleLocalize";

// Followed by a number from 1 to kPosedMechanismCount: the drawers and hinged doors that hint pages pose.
inline constexpr std::string_view kHikidashi = "Hikidashi", kHiraki = "Hiraki";
// Counting starts at 1, so with 8 the tags run from Hikidashi1 to Hikidashi8 and from Hiraki1 to
// Hiraki8.
inline constexpr int kPosedMechanismCount = 8;

}  // namespace doors::tag
