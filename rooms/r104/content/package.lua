-- The ninja house. `house` is the shell, each file of `places` is one puzzle with its things and its close views, and
-- `views` and `steps` join them up. Every code is in `riddles`.
require("kit.room").cook {
    number = 104,
    names = "../names.h",
    controller = "Room104Controller",
    item_controller = "ItemControllerR104",
    zoom_board = "ZoomItemCameraBoardR104",
    clear_canvas = "R104ClearCanvas",
    files = {
        "items", "house", "places.cards",
        "places.exit", "places.alcove", "places.chips", "places.low_shelf", "places.daruma", "places.window",
        "places.tea_cupboard", "places.chest", "places.table", "places.garden", "places.shrine", "places.targets",
        "places.hatch", "places.attic",
        "views", "steps",
    },
}
