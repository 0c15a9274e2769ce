-- The ninja house, with a basement below, a room behind its hanging scroll and a loft above. `house` is the shell,
-- each file of `places` holds the puzzles of one part of the house with their close views, and `steps` is the
-- walkthrough. Every code is in `riddles`.
require("kit.room").cook {
    number = 117,
    names = "../names.h",
    controller = "Room117Controller",
    item_controller = "ItemControllerR117",
    zoom_board = "ZoomItemCameraBoardR117",
    clear_canvas = "R117ClearCanvas",
    files = {
        "items", "house",
        "places.north", "places.east", "places.south", "places.west",
        "places.scroll_room", "places.basement", "places.loft",
        "views", "steps",
    },
}
