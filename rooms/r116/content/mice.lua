-- The two mice, templates that the controller makes and removes. Their clips chain by the events that the code's
-- components answer.
local _ENV = require "kit.room.words"
local clips = mouse.clips
local HEIGHT = 0.42

local function snore(from)
    return { anim.event(from + 0.4, "AnimationEventNeikiHaku"), anim.event(from + 1.9, "AnimationEventNeikiSu") }
end

-- The blue mouse, by the hall's west window.
local bubble = node { name = "Chotin", shape.sphere { radius = 0.045, color = "#dff2ff", alpha = 0.7, gloss = 1 } }
local coin = node { name = "Coin", active = false, shape.cylinder { radius = 0.04, height = 0.006, rot = { 90, 0, 0 },
    color = "#e2b340", gloss = 0.8 } }
local memo = node { name = "Memo", active = false, props.memo { size = { 0.12, 0.2 }, picture = the.art.memo_picture } }
local juice = node { name = "Juice", active = false, shape.cylinder { radius = 0.035, height = 0.16, on = { 0, 0, 0 },
    color = "#f59a2e" }, shape.cylinder { radius = 0.02, height = 0.025, on = { 0, 0.16, 0 }, color = "#3f9a55" } }
local blue = mouse { name = "CharaNezumiBlue", tag = "CharaNezumiBlue", height = HEIGHT, facing = 180, fur = "#8fb4e8",
    states = function(m) return {
        clips.sleep(m, { "sleep", length = 3, snore(0) }),
        clips.sleep(m, { "sleep2", length = 3, snore(0) }),
        clips.puzzled(m, { "okiteMiru", next = "awake", anim.event(3.5, "AnimationEventEndOkiteMiru") }),
        clips.idle(m, { "awake" }),
        clips.nod(m, { "mataNeru", length = 1.5, next = "sleep", anim.event(1.4, "AnimationEventEndMataNeru") }),
        clips.pick_up(m, { "coinUketoru", next = "coinShimau", anim.event(0.5, "AnimationEventEndCoinUketoru") }),
        clips.nod(m, { "coinShimau", next = "juiceDasu", anim.event(0.8, "AnimationEventEndCoinShimau") }),
        clips.pick_up(m, { "juiceDasu", next = "juiceDasuStatus", anim.event(0.3, "AnimationEventStartJuiceDasu"),
            anim.event(0.95, "AnimationEventEndJuiceDasu") }),
        clips.offer(m, { "juiceDasuStatus" }),
        clips.glad(m, { "juiceWatashita", next = "awake" }),
        clips.nod(m, { "nenaosu", length = 1.5, next = "sleep", anim.event(1.4, "AnimationEventEndNenaosu") }),
        clips.walk(m, { "walk" }),
        clips.pick_up(m, { "memoDasu", length = 1.5, next = "memoDasuStatus", anim.event(0.5, "AnimationEventDispMemo"),
            anim.event(1.4, "AnimationEventEndMemoDasu") }),
        clips.offer(m, { "memoDasuStatus" }),
        clips.glad(m, { "memoWatashita", next = "awake" }),
        clips.nod(m, { "nenaosuMemoAto", length = 1.5, next = "sleep2", anim.event(1.4, "AnimationEventEndNenaosu2") }),
        clips.wave(m, { "senobi" }),
        anim.trigger { "okiteMiru" }, anim.trigger { "mataNeru" }, anim.trigger { "coinUketoru" },
        anim.trigger { "juiceWatashita" }, anim.trigger { "nenaosu" }, anim.trigger { "memoDasu" },
        anim.trigger { "memoWatashita" }, anim.trigger { "nenaosuMemoAto" },
    } end }
blue.nose:add(bubble)
blue.hand.right:add(coin)
blue.held:add(memo, juice)
blue:add(C.AudioSource {})
blue:add(C.R116CharaNezumiBlue { m_ChotinObj = bubble, m_CoinObj = coin, m_MemoObj = memo, m_JuiceObj = { juice },
    m_NeikiHakuSound = sound { sound.noise { length = 0.9, lowpass = 500, gain = 0.25 } },
    m_NeikiSuSound = sound { sound.noise { length = 1.1, lowpass = 700, highpass = 200, gain = 0.2 } },
    m_PachinSound = sound { sound.bubble { pitch = 900, gain = 0.8 } } })
room:bind { m_CharaNezumiBluePrefab = blue }
the.blue_mouse_model = blue

-- The pink mouse: in the globe, in the snowfield, then in the cottage.
local mix = node { name = "HotCakeMix", active = false, room:copy(item.mix, { name = "MixModel" }) }
local key4 = node { name = "Key4", active = false, room:copy(item.house_key4, { name = "Key4Model" }) }
local cup = node { name = "CocoaCup", active = false, props.cup { drink = "#6b3a1e", color = "#f4d0dc" } }
local cocoa = node { name = "Cocoa", active = false, shape.cylinder { radius = 0.03, height = 0.005, on = { 0, 0.05,
    0 },
    color = "#6b3a1e" } }
local pink = mouse { name = "CharaNezumiPink", tag = "CharaNezumi", height = HEIGHT, facing = 180, fur = "#f2b6c6",
    states = function(m) return {
        clips.idle(m, { "idleStand" }), clips.glad(m, { "yorokobu", loop = true }),
        clips.annoyed(m, { "furueru", loop = true }),
        clips.idle(m, { "kootta", length = 4 }),
        clips.glad(m, { "toketa", next = "idleStand" }), clips.walk(m, { "walk" }),
        clips.pick_up(m, { "akeruDoor", next = "idleStand", anim.event(0.6, "AnimationEventOpenDoor") }),
        clips.wave(m, { "furikaeru" }), clips.nod(m, { "maeMuku", next = "walk" }),
        clips.idle(m, { "idleIsu" }), clips.offer(m, { "itemDasuMixStatus" }), clips.eat(m, { "nomuCocoa" }),
        clips.offer(m, { "itemDasuStatus" }),
        clips.pick_up(m, { "itemDasuMix", length = 1.5, next = "itemDasuMixStatus",
            anim.event(0.5, "AnimationEventDispItemMix"), anim.event(1.4, "AnimationEventEndItemDasuMix") }),
        clips.pick_up(m, { "itemDasu", length = 1.5, next = "itemDasuStatus", anim.event(0.5, "AnimationEventDispItem"),
            anim.event(1.4, "AnimationEventEndItemDasu") }),
        clips.glad(m, { "itemWatashita", next = "idleIsu" }),
        clips.wave(m, { "takibi" }),
        anim.trigger { "toketa" }, anim.trigger { "walk" }, anim.trigger { "akeruDoor" },
        anim.trigger { "furikaeru" }, anim.trigger { "maeMuku" }, anim.trigger { "itemDasuMix" },
        anim.trigger { "itemDasu" }, anim.trigger { "itemWatashita" },
    } end }
pink.held:add(mix, key4, cup)
cup:add(cocoa)
local ice = node { name = "IceBlock", shape.box { size = { 0.5, 0.55, 0.5 }, on = { 0, 0, 0 }, bevel = 0.04,
    color = "#cfeaff", alpha = 0.55, gloss = 1 } }
pink:add(C.R116CharaNezumiPink { m_HotCakeMixObj = mix, m_Key4Obj = key4, m_CocoaCupObj = cup, m_CocoaObj = cocoa,
    m_IceBlockPrefab = ice, m_EffCocoaSteamPrefab = node { name = "CocoaSteam", effects.steam { scale = 0.6 } } })
room:bind { m_CharaNezumiPinkPrefab = pink }
