-- The way out: two flaps in the ceiling with a keyhole between them. The big last key appears on the rug, rises
-- into the keyhole, turns, and the flaps fall open.
local _ENV = require "kit.room.words"
local models = require "models"

local H = the.HEIGHT
local ceiling = the.house:add(group { at = { 0, H, 0.2 },
    shape.extrude { outline = outline.rect(1.12, 0.92, 0.02), holes = { outline.rect(1.0, 0.8, 0.01) }, depth = 0.03,
        rot = { 90, 0, 0 }, at = { 0, -0.01, 0 }, color = "#c9b08a", shadow = false } })
-- The shaft above the flaps, up to a patch of sky.
the.house:add(group { shadow = false, color = "#b8a38a", glow = 0.2,
    shape.box { size = { 1.0, 0.7, 0.02 }, on = { 0, H, 0.6 } }, shape.box { size = { 1.0, 0.7, 0.02 }, on = { 0, H,
        -0.2 } },
    shape.box { size = { 0.02, 0.7, 0.8 }, on = { -0.5, H, 0.2 } }, shape.box { size = { 0.02, 0.7, 0.8 },
        on = { 0.5, H, 0.2 } } })
-- Each flap hangs at its outer edge and turns about its own x axis, which runs along that edge.
local function flap(name, side)
    return node { name = name, at = { side * 0.48, H - 0.03, 0.2 }, rot = { 0, -side * 90, 0 },
        shape.box { size = { 0.76, 0.03, 0.47 }, at = { 0, 0, 0.235 }, color = "#8a5330", shadow = false },
        shape.box { size = { 0.7, 0.035, 0.02 }, at = { 0, -0.005, 0.02 }, material = palette.brass } }
end
local left, right = flap("TenjoHirakiL", -1), flap("TenjoHirakiR", 1)
room:add(left, right)
-- The keyhole is in the left flap, at the seam, and goes with it.
the.keyhole = left:add(group { at = { 0, -0.022, 0.45 },
    shape.cylinder { radius = 0.045, height = 0.01, material = palette.brass },
    shape.box { size = { 0.06, 0.012, 0.02 }, at = { 0, -0.004, 0 }, color = palette.ink, bevel = 0 } })
the.ceiling = ceiling
-- Beyond the flaps: a starry sky.
the.house:add(shape.plane { size = { 1.2, 1.0 }, at = { 0, H + 0.6, 0.2 }, rot = { -90, 0, 0 }, glow = 0.9,
    color = "#7fb6e8", shadow = false })

local BIG = 4
-- It stands on its bow right under the keyhole, its blade up toward it, where the rising key starts from.
local standing = room:add(node { name = "BigLastKey", active = false, at = { 0, 0.02, 0.2 },
    group { at = { 0, 0.12 * BIG, 0 }, rot = { 0, 0, 180 }, scale = BIG, models.last_key() } })
local rising = room:add(node { name = "AnimeBigLastKey", at = { 0, 0.02, 0.2 }, active = false,
    group { at = { 0, 0.12 * BIG, 0 }, rot = { 0, 0, 180 }, scale = BIG, models.last_key() } })
the.big_key = standing
room:bind { m_BigLastKeyObj = standing, m_BigLastKeySmokeAt = { 0, 0.3, 0.2 },
    m_EffSmokeBigLastKeyPrefab = effects.puff { name = "Doron", scale = 3 },
    m_DoronSound = sound { sound.whoosh { length = 0.5 }, sound.sparkle { at = 0.1, length = 0.6 } } }
room.root:add(C.AudioSource {})
the.tenjo = room.mechanisms:add(node { name = "ShikakeTenjo", C.AudioSource {},
    C.R107ShikakeTenjo { m_AnimeBigLastKeyObj = rising, m_TenjoHirakiLObj = left, m_TenjoHirakiRObj = right,
        m_KeyRiseY = H - 0.86,
        m_OpenTenjoSound = sound { sound.creak { length = 1.5, pitch = 300 }, sound.thud { at = 2.6 } } } })
the.exit_rising = rising
