-- Turns a tree of things into the tree that a bundle holds, and notes the assets that go with it.
local assets = require "kit.base.assets"
local check_messages = require "kit.base.messages"
local classes = require("kit.base.registry").classes
local convert = require "kit.base.fields"
local errors = require "kit.base.errors"
local matrix = require "kit.base.matrix"
local native = require "native"
local spatial = require "kit.base.spatial"
local things = require "kit.base.things"
local vectors = require "kit.base.vec"

local bake = {}

local TABLES = { "meshes", "pictures", "sounds", "phrases", "trees" }
local PLAIN = { colors = { color "#fff" }, axis = "y", gloss = 0.1, glow = 0, alpha = 1, shadow = true, detail = 1,
    material_slot = 0 }

-- The ids that one bundle needs.
function bake.cargo()
    local cargo = { addresses = assets.record(), templates = {} }
    for _, name in ipairs(TABLES) do
        cargo[name] = {}
    end
    return cargo
end

function bake.contents(cargo)
    local contents = { addresses = cargo.addresses }
    for _, name in ipairs(TABLES) do
        contents[name] = {}
        for id in pairs(cargo[name]) do
            table.insert(contents[name], id)
        end
    end
    return contents
end

local function material_of(thing, inherited)
    local o, material = thing.options, {}
    for name, value in next, inherited do
        material[name] = o[name] or value
    end
    material.shadow = o.shadow ~= false and material.shadow
    -- A picture shows in its own colours, whatever the things around it are painted.
    material.colors = o.gradient or o.color and { o.color } or o.picture and PLAIN.colors or inherited.colors
    material.axis = o.gradient and o.gradient.axis or inherited.axis
    return material
end

local function part_of(shape, placed, material, cargo)
    local colors = {}
    for i, each in ipairs(material.colors) do
        colors[i] = material.alpha == 1 and each or each:alpha(each[4] / 255 * material.alpha)
    end
    local picture = shape.options.picture and assets.id(shape.options.picture)
    if picture then
        cargo.pictures[picture] = true
    end
    return { shape = shape.geometry, matrix = placed, colors = colors, axis = vectors.AXES[material.axis] - 1,
        gloss = material.gloss, glow = material.glow, shadow = material.shadow, detail = material.detail,
        picture = picture, material = math.floor(material.material_slot) }
end

-- One node of a tree that is being baked. Field conversion and checks ask it about the rest of the tree.
local Site = {}
Site.__index = Site

local add_site

-- Sorts what a node holds into the parts of its mesh, its components and its child nodes.
function Site:gather(thing, placed, material)
    local pose = self.job.pose
    if kind(thing) == "node" and self.job.own_mesh_only then
        return
    elseif kind(thing) == "node" and not self.job.as_one_mesh then
        table.insert(self.below, add_site(self.job, thing, self, placed, material))
    elseif spatial.is_active(thing, pose) then
        self:gather_within(thing, matrix.times(placed, spatial.local_matrix(thing, pose)), material_of(thing, material))
    end
end

function Site:gather_within(thing, placed, material)
    if thing.geometry then
        table.insert(self.parts, part_of(thing, placed, material, self.job.cargo))
    end
    for _, component in ipairs(thing.components) do
        table.insert(self.components, component)
        self.job:register(component, self)
    end
    for _, child in ipairs(thing.children) do
        self:gather(child, placed, material)
    end
end

local Job = {}
Job.__index = Job

local function new_job(cargo, o)
    return setmetatable({ cargo = cargo, pose = o.pose, keep = o.keep, as_one_mesh = o.as_one_mesh,
        own_mesh_only = o.own_mesh_only, sites = {}, site_of = {}, repeated = {} }, Job)
end

function Job:register(object, site)
    self.repeated[object] = self.site_of[object] ~= nil
    self.site_of[object] = site
end

function Job:new_site(above)
    local site = setmetatable({ job = self, index = #self.sites, above = above, below = {}, parts = {}, components = {},
        tree = assets.record() }, Site)
    table.insert(self.sites, site)
    return site
end

local function unless(default, v)
    return (v[1] ~= default or v[2] ~= default or v[3] ~= default) and v or nil
end

-- `placed` is the pose of the groups between the node and the node above.
function bake.pose_in_node(thing, placed, pose)
    local at, rot, scale = spatial.local_pose(thing, pose)
    for i = 1, 9 do
        if placed[i] ~= matrix.IDENTITY[i] then
            local _, turned, scaled = matrix.split(matrix.times(placed, matrix.turn(rot)))
            rot, scale = turned, scaled * scale
            break
        end
    end
    return vec(matrix.point(placed, at)), rot, scale
end

-- Its position, rotation and scale as the game has them, with the groups above it folded in; and those groups' pose.
function bake.pose_as_cooked(thing, pose)
    local placed, above = matrix.IDENTITY, thing.parent
    while kind(above) == "group" do
        placed, above = matrix.times(spatial.local_matrix(above, pose), placed), above.parent
    end
    local at, rot, scale = bake.pose_in_node(thing, placed, pose)
    return at, rot, scale, placed
end

function add_site(job, thing, above, placed, material)
    local site, o = job:new_site(above), thing.options
    site.thing, site.name = thing, o.name
    job:register(thing, site)
    local at, rot, scale = bake.pose_in_node(thing, placed, job.pose)
    site.tree = assets.record { name = o.name, tag = o.tag or nil, position = unless(0, at), rotation = unless(0, rot),
        scale = unless(1, scale), stretch = o.stretch or nil, layer = o.layer and math.floor(o.layer) or nil }
    site.tree.size = o.size and errors.blame(thing.place, "size", convert, o.size, { kind = "vec2" }) or nil
    if not spatial.is_active(thing, job.pose) then
        site.tree.active = false
    end
    site.material = material_of(thing, material)
    site:gather_within(thing, matrix.IDENTITY, site.material)
    return site
end

-- Each blend shape is a pose of the things that make up the node's own mesh, and gives each part where it then stands.
function Site:add_blend_shapes()
    for _, shape_pose in ipairs(self.thing.options.blend_shapes) do
        local pose = {}
        for thing, each in next, self.job.pose or {} do
            pose[thing] = each
        end
        for thing, each in next, shape_pose do
            pose[thing] = each
        end
        local shaped = new_job(self.job.cargo, { pose = pose, own_mesh_only = true }):new_site()
        shaped:gather_within(self.thing, matrix.IDENTITY, self.material)
        if #shaped.parts ~= #self.parts then
            fail("a blend shape may move the shapes of its node, but not show or hide them")
        end
        for i, part in ipairs(self.parts) do
            part.targets = part.targets or {}
            table.insert(part.targets, shaped.parts[i].matrix)
        end
    end
end

function Site:carry(table_name, id)
    self.job.cargo[table_name][id] = true
    return id
end

function Site:site_of(object)
    if self.job.repeated[object] then
        fail("the %s is in this tree more than once; clone it", tostring(object))
    end
    return self.job.site_of[object] or fail("the %s is not in the same tree", tostring(object))
end

function Site:index_of(object)
    return self:site_of(object).index
end

function Site:node_numbered(index)
    return type(index) == "number" and self.job.sites[index + 1].thing or nil
end

function Site:path_to(thing)
    local target = self:site_of(thing)
    local path = spatial.path(self, target, function(site) return site.above end)
    if self:node_at(path) ~= thing then
        fail("the path '%s' leads to an earlier node of the same name", path)
    end
    return path
end

function Site:__tostring()
    return tostring(self.thing)
end

-- Nothing, where the path leaves the tree: only the game can follow it there.
function Site:node_at(path)
    local site = self
    for name in path:gmatch "[^/]+" do
        local members = { [".."] = site.above }
        for i = #site.below, 1, -1 do
            members[site.below[i].name or ""] = site.below[i]
        end
        if name == ".." and not site.above then
            return nil
        end
        site = members[check_name(name, members, "child of the " .. tostring(site) .. ":")]
    end
    return site.thing
end

function Site:mesh(thing)
    local holder = new_job(self.job.cargo, { as_one_mesh = true }):new_site()
    holder:gather(thing, matrix.IDENTITY, PLAIN)
    return self:carry("meshes", native.mesh(holder.parts))
end

function Site:template(thing)
    return self:carry("trees", bake.tree(self.job.cargo, thing))
end

function Site:bake_component(component)
    local fields = assets.record()
    for name, value in pairs(component.fields) do
        local type_of = classes[component.class].fields[name]
        fields[name] = errors.blame(component.place, component.class .. "." .. name, convert, value, type_of, self)
    end
    errors.blame(component.place, component.class, check_messages, component.class, fields, self)
    return { class = component.class, enabled = rawget(component, "enabled"), fields = fields }
end

function Site:bake()
    local components, renderer = {}, nil
    local given = self.thing and self.thing.options.renderer
    if given then
        local made = errors.blame(self.thing.place, "renderer", C.MeshRenderer, given)
        made.place = self.thing.place
        table.insert(self.components, 1, made)
    end
    for _, component in ipairs(self.components) do
        if not self.job.keep or self.job.keep(component.class) then
            table.insert(components, self:bake_component(component))
            if not renderer and registry.is_a(component.class, "MeshRenderer") and not component.mesh then
                renderer = components[#components]
            end
        end
    end
    if self.parts[1] then
        if not renderer then
            renderer = { class = "MeshRenderer", fields = {} }
            table.insert(components, 1, renderer)
        end
        local place = self.thing and self.thing.place or here()
        if self.thing and self.thing.options.blend_shapes then
            errors.blame(place, "blend_shapes", self.add_blend_shapes, self)
        end
        renderer.fields.mesh = self:carry("meshes", errors.blame(place, "mesh", native.mesh, self.parts))
    end
    self.tree.components = components[1] and components
    for i, child in ipairs(self.below) do
        self.tree.children = self.tree.children or {}
        self.tree.children[i] = child:bake()
    end
    return self.tree
end

-- The id of a scene or template.
function bake.tree(cargo, root)
    if cargo.templates[root] == false then
        fail("the %s is a template within itself", tostring(root))
    elseif not cargo.templates[root] then
        cargo.templates[root] = false
        cargo.templates[root] = native.tree(add_site(new_job(cargo, {}), root, nil, matrix.IDENTITY, PLAIN):bake())
    end
    return cargo.templates[root]
end

local function inherited_by(thing)
    return thing.parent and material_of(thing.parent, inherited_by(thing.parent)) or PLAIN
end

-- Any thing, shown, under a bare root. `o.keep(class)` picks the components, and `o.pose` changes things.
function bake.staged(cargo, thing, placed, o)
    local root = new_job(cargo, o):new_site()
    root:gather(thing, placed, inherited_by(thing))
    if root.below[1] and root.below[1].thing == thing then
        root.below[1].tree.active = nil
    end
    local tree = root:bake()
    tree.children = tree.children or {}
    return tree
end

return bake
