-- The colours of the interface.
return {
    cream = "#fff7e6",
    paper = "#f6e6c8",
    sand = "#e3c9a0",
    wood = "#b97f48",
    ink = "#5b3d2a",
    faint = "#9a7b60",
    coral = "#dd6a55",
    gold = "#f3b93c",
    teal = "#4b9b8b",
    sage = "#7fa590",
    blue = "#5588c4",
    white = "#ffffff",
    shade = "#2e1a0eaa",
    clear = "#00000000",
}
