-- The winter house and the world inside its snow globe. `house` is the three shells and the effects, `items` the
-- things that are carried, each file of `places` one part of the house with its puzzles and close views, `mice` the
-- two mice, and `steps` the walkthrough. Every code is in `art`.
require("kit.room").cook {
    number = 116,
    names = "../names.h",
    controller = "Room116Controller",
    item_controller = "ItemControllerR116",
    zoom_board = "ZoomItemCameraBoardR116",
    clear_canvas = "R116ClearCanvas",
    files = { "art", "house", "decor", "items", "mice", "places.hall", "places.snowfield", "places.cottage",
        "places.back_room", "steps" },
}
