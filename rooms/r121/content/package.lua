-- The laboratory with the robot mouse. `house` is the shell and the code's space, `art` holds every code and clue,
-- each file of `places` one part of the room with its puzzles and close views, `robot` the machines that build the
-- robot mouse, and `views` and `steps` join them up.
require("kit.room").cook {
    number = 121,
    names = "../names.h",
    controller = "Room121Controller",
    item_controller = "ItemControllerR121",
    zoom_board = "ZoomItemCameraBoardR121",
    clear_canvas = "R121ClearCanvas",
    files = { "art", "items", "house", "places.mouse", "places.study", "places.bench", "places.console",
        "places.robot", "views", "steps" },
}
