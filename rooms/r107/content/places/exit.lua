-- The way out: two flaps in the ceiling with a keyhole between them. The big last key appears on the rug, rises
-- into the keyhole, turns, and the flaps fall open.
local _ENV = require "kit.room.words"
local models = require "models"

local H = the.HEIGHT
local ceiling = the.house:add(group { at = { 0, H, 0.2 },
    shape.box { size = { 1.0, 0.02, 0.8 }, at = { 0, -0.012, 0 }, color = "#c9b08a", shadow = false },
    shape.cylinder { radius = 0.06, height = 0.02, at = { 0, -0.025, 0 }, material = palette.brass } })
local function flap(name, side)
    return node { name = name, at = { side * 0.48, H - 0.03, 0.2 },
        shape.box { size = { 0.47, 0.03, 0.76 }, at = { -side * 0.235, 0, 0 }, color = "#8a5330", shadow = false },
        shape.box { size = { 0.02, 0.035, 0.7 }, at = { -side * 0.02, -0.005, 0 }, material = palette.brass } }
end
local left, right = flap("TenjoHirakiL", -1), flap("TenjoHirakiR", 1)
room:add(left, right)
the.keyhole = ceiling:add(group { at = { 0, -0.04, 0 },
    shape.box { size = { 0.02, 0.01, 0.06 }, color = palette.ink, bevel = 0 } })
the.ceiling = ceiling
-- Beyond the flaps: a starry sky.
the.house:add(shape.plane { size = { 1.2, 1.0 }, at = { 0, H + 0.3, 0.2 }, rot = { -90, 0, 0 }, glow = 0.9,
    color = "#7fb6e8", shadow = false })

local BIG = 4
-- It stands on its bow, its blade up toward the keyhole.
local standing = room:add(node { name = "BigLastKey", active = false, at = { 0, 0.02, 1.2 },
    group { at = { 0, 0.12 * BIG, 0 }, rot = { 0, 0, 180 }, scale = BIG, models.last_key() } })
local rising = room:add(node { name = "AnimeBigLastKey", at = { 0, 0.02, 0.2 }, active = false,
    group { at = { 0, 0.12 * BIG, 0 }, rot = { 0, 0, 180 }, scale = BIG, models.last_key() } })
the.big_key = standing
room:bind { m_BigLastKeyObj = standing, m_BigLastKeySmokeAt = { 0, 0.3, 1.2 },
    m_EffSmokeBigLastKeyPrefab = effects.puff { name = "Doron", scale = 3 },
    m_DoronSound = sound { sound.whoosh { length = 0.5 }, sound.sparkle { at = 0.1, length = 0.6 } } }
room.root:add(C.AudioSource {})
the.tenjo = room.mechanisms:add(node { name = "ShikakeTenjo", C.AudioSource {},
    C.R107ShikakeTenjo { m_AnimeBigLastKeyObj = rising, m_TenjoHirakiLObj = left, m_TenjoHirakiRObj = right,
        m_KeyRiseY = H - 0.86,
        m_OpenTenjoSound = sound { sound.creak { length = 1.5, pitch = 300 }, sound.thud { at = 2.6 } } } })
the.exit_rising = rising
