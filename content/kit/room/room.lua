-- A room: it gathers what the author describes, and at the end makes the scene and the bundles of it.
local Screen = require "kit.room.screen"
local interface = require "kit.ui.room"
local sight = require "kit.room.sight"
local util = require "kit.room.util"

local Room = util.joined("room method", require "kit.room.items", require "kit.room.mechanisms",
    require "kit.room.poses", require "kit.room.steps")
Room.__index = Room

-- These two match the defaults of the game's settings.
local TEMPLATE_FOLDER, TEMPLATE_SUFFIX = "Rooms/", ".template"
local FIRST_SCREEN, FIRST_SPARE_ROW = 100, 2000
local TILE_SIZE, ENDING_SIZE, VIEW_WIDTH = 384, 1400, 640
-- The clear picture is the largest thing in a room's bundle, so it has fewer pixels than it covers units.
local ENDING_PIXELS = 1024
local PORTRAIT_FRAMING = { fov = 65, safe = { left = -300, right = 300, bottom = -280, top = 300 } }

function Room.new(o)
    local self = setmetatable({ number = o.number, options = o, place = here(), items = {}, pick_ups = {}, rows = {},
        screens = {}, steps = {}, help = {}, sources = {}, tag_counts = {}, templates = {}, pictures = {},
        spare_row = FIRST_SPARE_ROW }, Room)
    self.controller = C[o.controller or "RoomController"] { m_RoomVersionNo = o.version or "1.0" }
    self.mechanisms = node { name = "ShikakeObj" }
    self.lighting = C.Lighting {}
    self.root = node { name = "RoomController", tag = "RoomController",
        self.controller, self.lighting, self.mechanisms }
    self.item_controller = C[o.item_controller or "ItemController"](interface.item_controller_fields())
    self.music_source = C.AudioSource { loop = true }
    self.scene = node { name = "Room" .. o.number .. "Scene", self.root,
        node { name = "ItemController", tag = "ItemController",
            C.AudioSource { clip = require("sounds").PickUp }, self.item_controller },
        node { name = "AudioRoomController", tag = "AudioRoomController", self.music_source, C.AudioRoomController {} },
    }
    self:zoom_board {}
    return self
end

local function set_fields(component, fields)
    for name, value in pairs(fields) do
        component[name] = value
    end
end

function Room:add(...)
    return self.root:add(...)
end

function Room:bind(fields)
    set_fields(self.controller, fields)
end

function Room:light(fields)
    set_fields(self.lighting, fields)
end

function Room:music(tune)
    self.music_source.clip = tune
end

function Room:zoom_board(o)
    check_options(o, "fields children", "the zoom board")
    self.item_controller.m_ZoomItemCameraBoardPrefab =
        interface.zoom_board(self.options.zoom_board, o.fields, o.children)
end

-- The clear canvas's own fields and children, for a room whose clear screen is more than a placed picture.
function Room:clear_canvas(o)
    self.clear_canvas_parts = check_options(o, "fields children", "the clear canvas")
end

function Room:bundle(templates)
    self.templates = util.merged(self.templates, templates)
end

function Room:tile(o)
    check_options(o, "view pose picture", "the tile")
    self.pictures.tile = o
end

function Room:ending(o)
    check_options(o, "view pose picture", "the ending")
    self.pictures.ending = o
end

function Room:path(thing, from)
    from, thing = from or self.root, thing:node()
    local path = thing:path(from)
    if thing ~= from and from:try_find(path) ~= thing then
        fail("the path %s does not lead to this node alone: give it, and those above it, names of their own", path)
    end
    return path
end

-- The node's tag; one without is given a tag of its own.
function Room:tag(thing)
    if not thing.tag or thing.tag == "" then
        thing:set { tag = "Room/" .. self:path(thing) }
    end
    return thing.tag
end

function Room:camera(view, number, pose)
    if not number then
        number, self.spare_row = self.spare_row, self.spare_row + 1
    end
    if self.rows[number] then
        fail("screen %d is described twice", number)
    end
    self.rows[number] = { given = view or fail("screen %d needs a view", number), pose = pose, place = here() }
    return number
end

local function resolve(room, view, pose, defaults)
    if type(view) == "number" then
        return room:view(view)
    end
    return kind(view) == "table" and view.frame_under and view.frame_under(pose, defaults) or view
end

function Room:view(number)
    local row = self.rows[number] or fail("there is no screen or camera row %s", tostring(number))
    row.view = row.view or util.on_behalf(row.place, "view " .. number, resolve, self, row.given, row.pose)
    return row.view
end

function Room:sight(number, pose)
    return sight.new(self, self:view(number), util.pose(self.rows[number].pose, pose))
end

function Room:screen(number, o)
    self:camera(o.view, number, util.pose(o.pose))
    self.screens[number] = Screen.new(self, number, o)
    return number
end

-- A cut-scene screen on which `message` opens something, seen as from screen `next`, which follows.
function Room:opening(number, message, next, o)
    return self:screen(number, util.merged({ view = next, cinema = true, glide = true, on_arrive = message,
        next = { next, after = 0.9 } }, o))
end

-- A square picture, `widths` times as wide as the view.
local function portrait(room, o, size, widths, usual_pose)
    o = o or {}
    local pose = util.pose(usual_pose, o.pose)
    local view = resolve(room, o.view or FIRST_SCREEN, pose, PORTRAIT_FRAMING)
    view = camera { at = view.at, rot = view.rot, near = view.near,
        fov = 2 * math.deg(math.atan(math.tan(math.rad(view.fov / 2)) * widths)) }
    return o.picture or picture.scene(room.root, view, { size = { size, size }, pose = pose })
end

local function sheet(rows)
    return { sheets = { { list = rows } } }
end

function Room:finish()
    if not self.screens[FIRST_SCREEN] then
        fail_at(self.place, "a room begins on screen %d, and this one has none", FIRST_SCREEN)
    end
    local name, templates = "r" .. self.number, self.templates
    local function add(what, number, template)
        local address = ("%sR%d/%s/%s%d%s"):format(TEMPLATE_FOLDER, self.number, what, what, number, TEMPLATE_SUFFIX)
        templates[address] = template
    end
    -- Help comes first: it gives drawers and doors their numbered tags, which the screens' messages then use.
    self:build_help(add)
    local clues, locks = self:spent_steps()
    self.root:add(C.HintOrder { m_Events = self:hint_order(), m_Clues = clues, m_ClueLocks = locks })
    for number, screen in pairs(self.screens) do
        add("Screen", number, util.on_behalf(screen.place, "screen " .. number, screen.build, screen))
    end

    local tile = portrait(self, self.pictures.tile, TILE_SIZE, 1)
    local ending = portrait(self, self.pictures.ending, ENDING_PIXELS, ENDING_SIZE / VIEW_WIDTH, self:all_taken())
    local rows = {}
    for number in pairs(self.rows) do
        rows[#rows + 1] = self:view(number):row(number)
    end
    local poses, sizes, hiders = self:build_items()
    local clear = self.clear_canvas_parts or {}
    self.scene:add(hiders, interface.clear_canvas(ending, self.options.clear_canvas, clear.fields, clear.children),
        node { name = "PosData", tag = "PosData",
            C.PosData { m_CameraPosData = sheet(rows), m_ItemPosData = sheet(poses), m_ItemSizeData = sheet(sizes) } })
    templates[self.scene.name] = self.scene

    bundle(name, templates)
    bundle("shell-tile-" .. name, { ["Room" .. self.number .. "Tile"] = interface.tile(tile, picture.grey(tile)) })
    bundle(name .. "-walkthrough", { ["Room" .. self.number .. "Walkthrough"] = self:build_walkthrough() })
end

return Room
