-- The seaside house. `house` is the shell and the sea, each file of `places` one puzzle with its things and its close
-- views, and `views`, `riddles` and `steps` join them up.
require("kit.room").cook {
    number = 110,
    names = "../names.h",
    controller = "Room110Controller",
    zoom_board = "ZoomItemCameraBoardR110",
    clear_canvas = "R110ClearCanvas",
    files = { "art", "house", "items", "places.kitchen", "places.mice", "places.living", "places.south", "places.door",
        "places.fireworks", "places.boxes", "views", "riddles", "steps" },
}
