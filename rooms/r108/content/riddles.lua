-- Every code of the station, written once: its lock, its clue and its answer page are made from these.
local riddles = {}

-- The power panel's five levers follow the five rockets of the mission patch: nose up, or nose down.
riddles.levers = "UDUUD"

-- The eight playing cards on the card monitor: the number on each face, and the shape on some backs. Each wheel of
-- the locker wears a shape; its digit is the face of the card that has that shape on its back.
riddles.card_faces = { 3, 7, 1, 8, 5, 2, 6, 4 }
riddles.card_backs = { "star", false, "heart", "moon", false, "circle", "triangle", false }
riddles.card_labels = { "star", "moon", "heart", "circle", "triangle" }

-- The moon lamps, each a phase of the moon, take the colour that the monitor gives that phase (colour numbers of the
-- lamps: 1 blue, 2 green, 3 orange, 4 pink, 5 red; 0 is white).
riddles.moon = { 4, 2, 1, 3, 5 }
riddles.moon_colors = { [0] = "#ffffff", "#2456c8", "#004d23", "#ff7d00", "#ff7398", "#b70000" }
-- The order in which the monitor shows the phases.
riddles.moon_clue_order = { 3, 5, 1, 4, 2 }

-- The stand light: a star or a moon in the lamp's colour. 1 amber star, 2 red star, 3 amber moon, 4 red moon.
riddles.stand_light = { 1, 4, 3, 2, 4, 1 }

-- The planets: by their distance from the sun on the monitor, nearest on the left. The stand's places count from
-- the left; each holds the ball of that number.
riddles.planets = { 5, 1, 4, 3, 2 }
riddles.planet_colors = { "#4f8fd8", "#d8543c", "#e8c050", "#5cae62", "#8b5fc8" }

-- The key box: six dials, each turned in eighths clockwise as seen from above, like the six beams of light.
riddles.key_box = { 4, 3, 5, 7, 1, 0 }
riddles.beam_colors = { "#d8483e", "#f08a24", "#f3c93c", "#4fae5a", "#3f7fd0", "#8a5cc8" }

-- The hangar door: each dial to the height of the model rocket above it, lowest 1, highest 5.
riddles.door_dial = { 4, 2, 1, 3, 5 }

-- The cookies on the cookie monitor: a wheel for each count, fewest first.
riddles.cookies = { "star", "heart", "moon", "circle" }
riddles.cookie_shapes = { "circle", "moon", "heart", "circle", "moon", "circle", "star", "moon", "heart", "circle" }

-- The work machine: the way through the monitor's maze, as 1 up, 2 down, 3 left, 4 right.
riddles.machine = { 4, 1, 1, 3, 1, 4 }

-- The four coloured clocks of the clock monitor; a wheel for each colour.
riddles.clocks = { 3, 9, 12, 5 }
riddles.clock_colors = { "red", "blue", "green", "yellow" }

-- The bomb: the moons round each planet outside the cockpit window, in the colour order of the wheels.
riddles.bomb = "3142"
riddles.bomb_planets = { "#d8543c", "#3f7fd0", "#f3c93c", "#5cae62" }

return riddles
