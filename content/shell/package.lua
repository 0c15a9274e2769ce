-- What is on show before, around and between the rooms.
local ITEMS = 30

-- The flat item board asks this table for the size of each item's picture.
local sizes = {}
for item = 1, ITEMS do
    sizes[item] = { sizex = 80, sizey = 80, zoomsizex = 480, zoomsizey = 480 }
end

bundle("builtin", {
    BootScene = node { node { name = "StartSceneController", C.StartSceneController {} } },
    ["Data/RoomItemSize"] = node { C.PosData { m_ItemSizeData = { sheets = { { list = sizes } } } } },
})
bundle("shell-loading", { NowLoadingScene = require "loading_scene" })
bundle("shell", { ManagerScene = require "manager_scene", ConnectInternetBoard = require "boards.offline" })
