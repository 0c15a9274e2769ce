-- The cafe. `house` is the shell, each file of `places` is one puzzle with its things and its close views, `robot` is
-- the barista, and `views`, `riddles` and `steps` join them up. `codes` has the answer of every lock.
require("kit.room").cook {
    number = 102,
    names = "../names.h",
    controller = "Room102Controller",
    zoom_board = "ZoomItemCameraBoardR102",
    files = {
        "house", "items",
        "places.planters", "places.guest_tables", "places.counter", "places.bean_box", "places.cake_case",
        "places.exit", "places.door_rack", "places.sofa", "places.glass_table", "places.low_rack", "places.tin",
        "places.pantry", "places.lamps",
        "views", "steps",
    },
}
