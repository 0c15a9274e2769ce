-- What is on show before, around and between the rooms.
local loading = require "loading_scene"

bundle("builtin", { BootScene = node { node { name = "StartSceneController", C.StartSceneController {} } } })
bundle("shell-loading", { NowLoadingScene = loading })
bundle("shell", { ManagerScene = require "manager_scene" })
