-- The study with the hidden room. `house` is the shell, each file of `places` is one corner with its things, and
-- `views` and `screens` join them up. Every code is in `riddles`.
require("kit.room").cook {
    number = 107,
    names = "../names.h",
    controller = "Room107Controller",
    zoom_board = "ZoomItemCameraBoardR107",
    clear_canvas = "R107ClearCanvas",
    files = { "house", "items", "places.bookshelf", "places.window", "places.east", "places.south", "places.west",
        "places.picture", "places.exit", "decor", "views", "screens", "steps", "ending" },
}
