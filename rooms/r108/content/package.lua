-- The space station: the upper deck with its monitors, the hangar below it with the work machine and the escape
-- rocket, space outside, and the rocket's cockpit for the flight. Every code is in `riddles`.
require("kit.room").cook {
    number = 108,
    names = "../names.h",
    controller = "Room108Controller",
    item_controller = "ItemControllerR108",
    zoom_board = "ZoomItemCameraBoardR108",
    clear_canvas = "R108ClearCanvas",
    files = { "house", "items", "places.deck", "places.monitors", "places.planets", "places.elevator",
        "places.hangar", "places.machine", "places.mouse", "places.rocket", "places.space", "places.cockpit",
        "views", "steps", "ending" },
}
