-- The house of Japanese sweets. `house` is the shell of the shop and of the loft above it, each file of `places` is
-- one wall or the loft with its puzzles and close views, and `views` and `steps` join them up. Every code is in `art`.
require("kit.room").cook {
    number = 118,
    names = "../names.h",
    controller = "Room118Controller",
    zoom_board = "ZoomItemCameraBoardR118",
    clear_canvas = "R118ClearCanvas",
    files = { "art.clues", "items", "house", "places.north", "places.west", "places.south", "places.east",
        "places.loft", "views", "steps" },
}
