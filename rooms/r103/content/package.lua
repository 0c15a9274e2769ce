-- The ghost party: three ghosts are shut in the mirror, the bed and the clock, and a little one waits to toast them.
-- `house` is the shell, each file of `places` is one puzzle with its things and its close views, and `views` and
-- `steps` join them up. `codes` has the answer of every lock.
require("kit.room").cook {
    number = 103,
    names = "../names.h",
    controller = "Room103Controller",
    item_controller = "ItemControllerR103",
    zoom_board = "ZoomItemCameraBoardR103",
    clear_canvas = "R103ClearCanvas",
    files = {
        "items", "house",
        "places.clock", "places.hearth", "places.bed", "places.present", "places.dresser", "places.party",
        "places.panel", "places.rack", "places.parlour", "places.kitchen", "places.window",
        "views", "steps",
    },
}
