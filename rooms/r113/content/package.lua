-- The room of bees and sweets. `house` is the shell, each file of `places` is one puzzle with its things and its close
-- views, and `views`, `riddles` and `steps` join them up. Every code is in `art`.
require("kit.room").cook {
    number = 113,
    names = "../names.h",
    controller = "Room113Controller",
    item_controller = "ItemControllerR113",
    zoom_board = "ZoomItemCameraBoardR113",
    clear_canvas = "R113ClearCanvas",
    files = { "art", "house", "decor", "items", "places.north", "places.south", "places.east", "places.west", "views",
        "riddles", "steps" },
}
