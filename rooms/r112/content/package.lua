-- The sushi restaurant. `house` is the shell and the code's space, each file of `places` a part of the room with
-- its things, and `views` and `steps` join them up.
require("kit.room").cook {
    number = 112,
    names = "../names.h",
    controller = "Room112Controller",
    item_controller = "ItemControllerR112",
    zoom_board = "ZoomItemCameraBoardR112",
    clear_canvas = "R112ClearCanvas",
    files = { "art", "house", "models", "items", "places.counter", "places.cart", "places.cat", "places.hall",
        "decor", "own_sounds", "views", "steps" },
}
