-- The two-floor house with the desk maze. `house` is the shell of both floors, each file of `places` one puzzle with
-- its things and close views, `views` the walls that join them, and `riddles` every code and clue.
require("kit.room").cook {
    number = 109,
    names = "../names.h",
    controller = "Room109Controller",
    zoom_board = "ZoomItemCameraBoardR109",
    clear_canvas = "R109ClearCanvas",
    files = { "house", "items", "places.ground", "places.desk", "places.cats", "places.stairs", "places.upstairs",
        "places.compact", "places.frame", "places.stamp", "places.corner", "decor", "views", "steps" },
}
