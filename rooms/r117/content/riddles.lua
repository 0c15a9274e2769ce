-- What opens each lock. The clues, the locks and the answer pages are all made from these.
local riddles = {}

-- The floor hatch: each wheel is marked with a lantern's colour, and wants the shape that lantern bears.
riddles.lanterns = { { color = "red", shape = "triangle" }, { color = "blue", shape = "star" },
    { color = "yellow", shape = "circle" }, { color = "green", shape = "square" } }
riddles.hatch_shapes = { "circle", "triangle", "square", "star" }

-- The wicker box: the cups on the shelf above it that stand upside down.
riddles.cups = "1001010110"

-- The dial box: each drum shows one of four sweets; each clue shows a drum's number, as dots, and its sweet.
riddles.sweets = { "manju", "dango", "konpeito", "leaf" }
riddles.drums = { 1, 4, 3, 2 }

-- The big daruma's letters: the memo pairs signs with letters, and the open daruma shows the signs in order.
riddles.cipher = { { "star", "K" }, { "moon", "A" }, { "leaf", "G" }, { "drop", "E" }, { "heart", "N" },
    { "flower", "I" }, { "circle", "S" }, { "diamond", "O" } }
riddles.word = "KAGE"

-- The dango cabinet: each wheel is marked with a bowl's shape, and wants the colour of the dango in that bowl.
riddles.dango_colors = { "pink", "white", "green", "brown" }
riddles.bowls = { { shape = "circle", color = "green" }, { shape = "triangle", color = "pink" },
    { shape = "square", color = "white" } }

-- The shuriken buttons: the painting's throw hits the shuriken of these colours, in turn.
riddles.shuriken_colors = { "red", "blue", "yellow", "green" }
riddles.throw = { 3, 1, 4, 2 }

-- The kokeshi: the doll wanted on each place, as the hanging scroll paints them. Doll 2 (index 1) is the one found.
riddles.dolls = { { color = "#c8392f", height = 0.2 }, { color = "#3f6fb8", height = 0.17 },
    { color = "#e0a21b", height = 0.22 }, { color = "#4f9a4c", height = 0.185 } }
riddles.kokeshi = { 2, 0, 3, 1 }

-- The crows: each figure bears a numeral on its back, and the painting shows the four crows in a row, one of them
-- painted with its numeral.
riddles.crows = { { ribbon = "#d8403a", numeral = 7 }, { ribbon = "#3b6fd0", numeral = 4 },
    { ribbon = "#f6e04e", numeral = 2 } }
riddles.painted_crow = { ribbon = "#ffffff", numeral = 9 }
riddles.flight = { 2, "painted", 1, 3 }
riddles.roman = {}
for _, crow in ipairs(riddles.flight) do
    riddles.roman[#riddles.roman + 1] = (crow == "painted" and riddles.painted_crow or riddles.crows[crow]).numeral
end
riddles.numerals = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" }

-- The shape panel behind the lamp: the two halves, laid side by side, show these five.
riddles.panel_shapes = { "circle", "star", "moon", "leaf" }
riddles.panel = { 3, 2, 1, 2, 4 }

-- The alcove's slides: as high as the five bamboo stalks on the loft's screen, 0 low to 2 high.
riddles.bamboo = "20121"

-- The konpeito jars: pressed from the fewest sweets to the most.
riddles.konpeito = { { color = "pink", count = 4 }, { color = "sky", count = 1 }, { color = "yellow", count = 5 },
    { color = "green", count = 2 }, { color = "purple", count = 3 } }
riddles.konpeito_order = {}
for count = 1, #riddles.konpeito do
    for i, jar in ipairs(riddles.konpeito) do
        if jar.count == count then riddles.konpeito_order[#riddles.konpeito_order + 1] = i end
    end
end

return riddles
