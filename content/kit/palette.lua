-- The colours and materials that the furniture and props share.
local function material(hex, gloss) return { color = hex, gloss = gloss } end

return {
    oak = "#d19a58", honey = "#b9793a", walnut = "#7d4a28", cream = "#f7efdf", paper = "#fffaf0", ink = "#33262a",
    red = "#d5524a", orange = "#ee8a3c", yellow = "#f6c443", green = "#5aa65c", teal = "#2f8f86", blue = "#5b8fcb",
    purple = "#8d6bb8", pink = "#f09aae", leaf = "#4f9a4c", clay = "#cf7650", soil = "#54392a",

    brass = material("#e6b545", 0.8),
    steel = material("#bcc4cc", 0.8),
    iron = material("#4a474e", 0.4),
    china = material("#fbf7ee", 0.7),
}
