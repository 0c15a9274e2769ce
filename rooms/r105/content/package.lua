-- The donut kitchen and its snowy yard. `house` is the shop, the kitchen behind it and the yard; each file of
-- `places` is one puzzle with its things and its close views; `views` and `steps` join them up. Every code is in
-- `riddles`.
require("kit.room").cook {
    number = 105,
    names = "../names.h",
    controller = "Room105Controller",
    zoom_board = "ZoomItemCameraBoardR105",
    clear_canvas = "R105ClearCanvas",
    files = {
        "items", "house", "decor",
        "places.hatch", "places.blackboard", "places.counter", "places.kitchen_door", "places.rack",
        "places.donut_board", "places.window_drawer", "places.wall_box", "places.mouse", "places.exit",
        "places.cook", "places.fridge", "places.gauges", "places.present",
        "views", "steps",
    },
}
