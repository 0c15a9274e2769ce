-- The cabin kitchen. `house` is the shell, each file of `places` is one puzzle with its things and its close views,
-- and `views`, `riddles` and `steps` join them up. Every code is in `riddles`, and every clue in `art`.
require("kit.room").cook {
    number = 106,
    names = "../names.h",
    controller = "Room106Controller",
    zoom_board = "ZoomItemCameraBoardR106",
    clear_canvas = "R106ClearCanvas",
    files = {
        "house", "items", "tablet", "sounds_of_the_room",
        "places.fireplace", "places.firewood", "places.stove", "places.sink", "places.window", "places.door_wall",
        "places.book", "places.exit", "places.table", "places.jigsaw", "places.wall_lights", "places.hearth",
        "views", "steps",
    },
}
