-- The living room. `house` is the shell, each file of `places` is one puzzle with its things and its close views,
-- `decor` is all that is only there to be looked at, and `views`, `riddles` and `steps` join them up.
require("kit.room").cook {
    number = 101,
    names = "../names.h",
    controller = "Room101Controller",
    zoom_board = "ZoomItemCameraBoardR101",
    files = {
        "house", "items",
        "places.picture", "places.bird_house", "places.sofa", "places.bear", "places.wall_flap", "places.cupboard",
        "places.mirror", "places.fridge", "places.mouse_hole", "places.desk", "places.clock", "places.plant",
        "places.case", "places.blocks", "places.stars", "places.exit",
        "decor", "views", "riddles", "steps",
    },
}
