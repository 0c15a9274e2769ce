-- The ghost party: three ghosts are shut in the mirror, the bed and the clock, and a little one waits to toast them.
require("kit.room").cook {
    number = 103,
    names = "../names.h",
    controller = "Room103Controller",
    item_controller = "ItemControllerR103",
    zoom_board = "ZoomItemCameraBoardR103",
    clear_canvas = "R103ClearCanvas",
    files = { "items",
        "scene.shell", "scene.clock", "scene.hearth", "scene.bed", "scene.present", "scene.dresser", "scene.party",
        "scene.panel", "scene.rack", "scene.parlour", "scene.kitchen", "scene.window",
        "screens.hearth", "screens.bedside", "screens.party", "screens.panel", "screens.parlour", "screens.kitchen",
        "screens.window", "steps" },
}
