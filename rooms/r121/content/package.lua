-- The laboratory with the robot mouse.
require("kit.room").cook {
    number = 121,
    names = "../names.h",
    controller = "Room121Controller",
    zoom_board = "ZoomItemCameraBoardR121",
    files = { "items", "house", "views", "steps" },
}
