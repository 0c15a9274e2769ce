-- The answers of the room's locks, from which their clues are made.
local _ENV = require "kit.room.words"
return {
    -- The windows of the house, from the top floor down.
    windows = { 1, 1, 0, 0, 1, 0, 1, 0, 1 },
    -- For each column of the bed's lock, the stripes of its candle; and the order in which the candles stand.
    candles = { colors = { "red", "yellow", "green", "blue" }, stripes = { 3, 1, 4, 2 }, standing = { 4, 1, 2, 3 } },
    -- The pennants, and the order in which the memo hops over them.
    garland = { letters = "HALLOWEEN", hops = { 1, 5, 3, 8 } },
    owl = "RLLRRL",

    -- These the room's code fixes.
    clock = { start = { 9, 5 }, answer = { 2, 0 } },
    cats = { start = { 0, 3, 1 }, answer = { 3, 1, 0 } },
    drinks = { "dandy", "kid", "sleepy", "witch" },
    grid = { 3, 4, 2, 1, 1, 2, 4, 3, 4, 1, 3, 2, 2, 3, 1, 4 },
    panel_cells = { 1, 2, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16 },
}
