-- The grey study. `house` is the shell and its furniture, each file of `places` one corner with its puzzles and
-- close views, and `views` and `steps` join them up.
require("kit.room").cook {
    number = 115,
    names = "../names.h",
    controller = "Room115Controller",
    zoom_board = "ZoomItemCameraBoardR115",
    files = { "art", "items", "house", "places", "views", "steps" },
}
