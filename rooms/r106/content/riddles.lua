-- Every code of the room, written once. The clues in `art`, the locks and the answers are made from these.
return {
    -- The jam jars on the kitchen shelf, left to right, give the vegetable bin's colours.
    jars = { "red", "yellow", "green" },
    -- The bottles by the door stand so many bottle-widths tall, left to right.
    bottles = { 3, 1, 4, 2 },
    bottle_colors = { "blue", "red", "yellow", "green" },
    -- The wall lights that hang upside down, from the left: the window shows them so.
    lights = { 1, 0, 0, 1, 1 },
    -- Where each fish of the sampler swims: quarter turns of the dials, clockwise from the top.
    fish = { 3, 2, 1, 1 },
    fish_colors = { "red", "yellow", "blue", "green" },
    -- The tablet's five letters, in the order of the recipe's steps.
    letters = { "Σ", "Δ", "Ω", "Π", "Ψ", "Φ" },
    recipe = { 2, 4, 1, 3, 6 },
    -- The lit windows of the cabin in the picture, three rows of four.
    windows = { 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1 },
    -- The felt shapes on the garland by the door, from the left; the hat hangs over the first.
    garland_symbols = { "diamond", "circle", "triangle", "square" },
    garland = { "diamond", "triangle", "square", "circle" },
    -- The felt of each, which the shape box's wheels share.
    garland_colors = { "#c9503f", "#3e7dbf", "#e0a82e", "#4f9a3c" },
    -- The cards on the table: how many pips each card of that colour shows.
    card_colors = { "red", "blue", "green", "yellow", "purple", "orange" },
    cards = { 4, 7, 1, 9, 3, 6 },
    -- The stew on the dinner plates is cut in these shapes, left to right.
    cut_symbols = { "star", "heart", "moon", "flower" },
    cuts = { "heart", "star", "flower" },
    -- The clock's letters, from twelve o'clock on; the bricks show where the hand points, in turn.
    clock_letters = { "K", "D", "M", "B", "T", "L", "E", "H", "R", "W", "G", "A" },
    hand = { 90, 240, 180, 330, 30 },
    word = "BREAD",
}
