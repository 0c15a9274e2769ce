-- The scene that stays loaded for the whole run: cameras, controllers and the interface.
local ui = require "kit.ui"

local function controller(name, ...)
    return node { name = name, tag = name, ... }
end

return node {
    require "main_camera" {
        C.TransitionEffect {},
        C.PostProcessLayer { enabled = false },
        C.DepthTexture { enabled = false },
    },
    controller("ApplicationController", C.ApplicationController {}, C.SaveNotices(require "boards.saved_game")),
    controller("SceneController", C.SceneController {
        m_LoadingSceneBoardPrefab = require "boards.loading",
        m_ErrorLoadSceneBoardPrefab = require "boards.load_error",
    }),
    controller("GameController", C.GameplayController {}, require "camera_groups"),
    controller("AudioMixerController", C.AudioSource {}, C.AudioMixerController(require("sounds").mixer)),
    controller("UIController", C.UIController(require "hub")),
    controller("ScreenShotController", C.ScreenShotController(require "boards.notes")),
    controller("AdController", C.GoogleUmpController {}, C.AdController {}, C.AdmobBanner {}, C.AdmobInterstitial {},
        C.AdmobRewardedVideo {}, C.AdmobAppOpenAdManager {}),
    controller("PanelWall", C.PanelWall {}, ui.canvas { name = "PanelWallCanvas", order = ui.order.screen },
        ui.canvas { name = "ScreenCoverCanvas", order = ui.order.screen_cover, active = false,
            ui.backdrop { name = "ScreenCover", color = ui.palette.clear } }),

    -- The zoom boards come first, since the item bar stays in reach above them.
    ui.canvas { name = "CanvasUI", tag = "CanvasUI", order = ui.order.interface,
        node { name = "ItemCanvas" },
        require "game_interface",
        require "title",
        require "clear_screen",
        node { name = "PanelCanvas" },
        node { name = "FadeUICanvas", active = false,
            ui.backdrop { name = "EscapeFlashImage", color = "#ffffff00" },
        },
    },
}
