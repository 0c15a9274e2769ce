-- The house with the rooftop. `house` is the shell of the kitchen, the loft, the rooftop and the second room, each
-- file of `places` is one of them with its puzzles and close views, and `steps` is the walkthrough. Every code is in
-- `art`.
require("kit.room").cook {
    number = 119,
    names = "../names.h",
    controller = "Room119Controller",
    item_controller = "ItemControllerR119",
    zoom_board = "ZoomItemCameraBoardR119",
    clear_canvas = "R119ClearCanvas",
    files = { "art", "items", "house", "places.kitchen", "places.loft", "places.rooftop", "places.second_room",
        "steps" },
}
