-- The colours of a Japanese house.
return {
    timber = "#5d3a22", cedar = "#a9703e", pale_wood = "#dcb67a", plaster = "#e3cf9f", paper = "#fff8e6",
    rush = "#bcc077", indigo = "#2f3f78", vermilion = "#cf3f2e", ink = "#2a2226", pine = "#3f7a4a",
    bamboo = "#c9b662", stone = "#a3a39c", straw = "#d9bd72",

    gold = { color = "#eebb3f", gloss = 0.7 },
    iron = { color = "#3b393f", gloss = 0.4 },
    lacquer = { color = "#2b2024", gloss = 0.6 },
}
