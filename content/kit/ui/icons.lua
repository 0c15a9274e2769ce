-- The icons, as SVG on a square of 64. They are drawn in white with round strokes, and an image tints them.
local function line(d, width)
    return ('<path d="%s" stroke-width="%g"/>'):format(d, width or 6)
end

local function solid(d)
    return ('<path d="%s" fill="#fff" fill-rule="evenodd" stroke-width="3"/>'):format(d)
end

local function circle(x, y, r)
    return ("M%g %ga%g %g 0 1 0 %g 0a%g %g 0 1 0 %g 0z"):format(x - r, y, r, r, 2 * r, r, r, -2 * r)
end

local function dot(x, y, r)
    return solid(circle(x, y, r))
end

local speaker = solid "M8 25h10l13-11v36L18 39H8z"
local lock_body = solid("M18 29h28q4 0 4 4v20q0 4-4 4H18q-4 0-4-4V33q0-4 4-4z" .. circle(32, 43, 6))
local lens = line(circle(27, 27, 17)) .. line("M41 41l13 13", 9)

return {
    menu = line("M13 17h38M13 32h38M13 47h38", 7.5),
    close = line("M17 17l30 30M47 17L17 47", 9),
    check = line("M12 34l14 14 26-29", 9),
    left = line("M39 13L20 32l19 19", 10),
    right = line("M25 13l19 19-19 19", 10),
    up = line("M13 40l19-19 19 19", 10),
    down = line("M13 24l19 19 19-19", 10),
    back = line "M23 13L10 26l13 13M12 26h27a13 13 0 0 1 0 26H28",
    play = solid "M19 11l34 21-34 21z",
    restart = line "M14 24a20 20 0 1 1-1 14M11 10v15h15",
    hint = solid "M32 6a18 18 0 0 1 11 32q-3 3-3 6H24q0-3-3-6A18 18 0 0 1 32 6z" .. line("M25 52h14M29 58h6", 4.5),
    question = line("M21 22a11.5 11.5 0 1 1 17 10q-6 3-6 9", 7.5) .. dot(32, 54, 3),
    camera = solid("M11 19h9l4-7h16l4 7h9q5 0 5 5v23q0 5-5 5H11q-5 0-5-5V24q0-5 5-5z" .. circle(32, 35, 13))
        .. dot(32, 35, 5.5),
    home = solid "M32 8L6 32h8v22h11V37h14v17h11V32h8z",
    door = solid("M15 57V24a17 17 0 0 1 34 0v33z" .. circle(40, 36, 4.5)),
    sound = speaker .. line("M40 24q6 8 0 16M47 16q13 16 0 32", 5),
    mute = speaker .. line("M42 25l14 14M56 25L42 39", 5),
    music = line("M24 47V15l27-6v32M24 23l27-6", 5) .. dot(17, 48, 8) .. dot(44, 42, 8),
    language = line(circle(32, 32, 24) .. "M32 8c-15 12-15 36 0 48c15-12 15-36 0-48M10 24h44M10 40h44", 4),
    book = solid "M28 17Q19 10 7 13v35q12-3 21 4zM36 17q9-7 21-4v35q-12-3-21 4z",
    shield = line("M32 7l21 8v15q0 19-21 27Q11 49 11 30V15zM23 31l7 7 12-13", 5),
    chat = solid("M15 11h34q9 0 9 9v16q0 9-9 9H30L17 56V45h-2q-9 0-9-9V20q0-9 9-9z"
        .. circle(19, 28, 5) .. circle(32, 28, 5) .. circle(45, 28, 5)),
    share = line("M46 14L17 32l29 18", 4.5) .. dot(46, 14, 7) .. dot(17, 32, 7) .. dot(46, 50, 7),
    star = solid "M32 7l7.5 16.5 18 2-13.5 12.5 4 17.5L32 46.5l-16 9 4-17.5L6.5 25.5l18-2z",
    trash = line("M12 16h40M26 14V9h12v5", 5) .. line("M17 25l3 30h24l3-30zM28 33v14M36 33v14", 4.5),
    lock = line "M21 28v-8a11 11 0 0 1 22 0v8" .. lock_body,
    key = line(circle(19, 21, 10) .. "M27 29l26 26M39 41l7-7M48 50l7-7", 6.5),
    zoom = lens .. line("M20 27h14M27 20v14", 4.5),
    video = solid "M12 14h40q6 0 6 6v24q0 6-6 6H12q-6 0-6-6V20q0-6 6-6zM24 20v24l21-12z",
    cloud = solid "M18 49a12 12 0 0 1-1-24a16 16 0 0 1 31 2a11 11 0 0 1-1 22z",
    warning = solid("M32 8l27 46H5zM27.5 23h9l-1 17h-7z" .. circle(32, 46.5, 4.5)),
    finger = solid("M23 36V10a4 4 0 0 1 8 0v15q6-2 8 2q6-1 7 3q7-1 7 5v9q0 8-5 14H27L12 40q0-7 6-4l5 4z"),
}
