-- The cafe's own palette.
local _ENV = require "kit.room.words"
return {
    cream = "#fbf1dc", butter = "#f3dfb4", cherry = "#cf4a42", bottle = "#2f6b5e", mint = "#62c2b4",
    card = "#4a6fd0",
    walnut = "#74452a", oak = "#cf9858", coffee = "#4a2a18", crema = "#c08a55", slate = "#2e3634", ink = "#33262a",
}
