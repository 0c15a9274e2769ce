-- The storybook wonderland. `house` is the garden of giant things, each file of `places` one puzzle with its things
-- and its close views, and `views`, `riddles` and `steps` join them up. Every code is in `art`.
require("kit.room").cook {
    number = 111,
    names = "../names.h",
    controller = "Room111Controller",
    item_controller = "ItemControllerR111",
    zoom_board = "ZoomItemCameraBoardR111",
    clear_canvas = "R111ClearCanvas",
    files = { "art", "house", "items", "places.start", "places.tea", "places.mushrooms", "places.bottles",
        "places.cat", "places.rabbit", "places.queen", "places.escape", "views", "riddles", "steps" },
}
