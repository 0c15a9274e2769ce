-- The seaside cafe and its harbour. `codes` holds every lock's answer and the clue pictures made from it; `house` is
-- the cafe, its loft and the harbour outside; each file of `places` is one corner with its puzzles and close views;
-- `views` joins them up and `steps` is the walkthrough.
require("kit.room").cook {
    number = 120,
    names = "../names.h",
    controller = "Room120Controller",
    item_controller = "ItemControllerR120",
    zoom_board = "ZoomItemCameraBoardR120",
    clear_canvas = "R120ClearCanvas",
    files = { "codes", "items", "house", "places.counter", "places.kitchen", "places.loft", "places.harbour", "views",
        "steps" },
}
