-- The New Year room. `house` is the shell, each file of `places` is one corner with its puzzles and close views, and
-- `views` and `steps` join them up. Every code is in `art`.
require("kit.room").cook {
    number = 114,
    names = "../names.h",
    controller = "Room114Controller",
    item_controller = "ItemControllerR114",
    zoom_board = "ZoomItemCameraBoardR114",
    clear_canvas = "R114ClearCanvas",
    files = { "art", "items", "house", "places.north", "places.west", "places.south", "places.east", "views",
        "steps" },
}
