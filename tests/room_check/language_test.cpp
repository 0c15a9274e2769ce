// The room language, where it is not proved by playing the fixtures: its reports of mistakes, and its tap areas.
#include <gmock/gmock.h>

#include "platform/device.h"
#include "support/child_process.h"

namespace doors {
namespace {

// Cooks a room whose file has `code` on its third line, and gives what the cook complained of.
std::string CookRoom(const std::string& code) {
    // Each call cooks in a folder of its own, so no output or mistake carries over to the next.
    TemporaryFolder folder;
    auto write = [&](const char* name, const std::string& text) { std::ofstream(folder.Path() / name) << text; };
    // Numbers run on as in C, so kTVSeen is 5. The comma inside the comment must not be taken for
    // the end of an entry. The room's code uses these names as event.door_open, event.tv_seen and
    // item.key2.
    write("names.h",
          "enum Event { kEventDoorOpen = 4,  // Comment, with a comma\n kTVSeen };\nenum Item { kKey2 = 0 };");
    // The number decides the names of the templates, which the checks below look up under
    // Rooms/R120.
    write("package.lua", "require('kit.room').cook { number = 120, names = 'names.h', files = { 'own' } }");
    // The string pieces make just two lines, because only the first and last end in a newline;
    // adding another would shift the line number that the mistakes are checked for. They leave the
    // code a cube `a`, 0.1 wide and three units in front of the camera `view`, and a function to
    // make more. The tile and ending come after the code.
    write(
        "own.lua",
        "local _ENV = require 'kit.room.words'\n"
        "local function cube(x, size) return room:add(node { name = 'Cube', at = { x, 0, 3 }, "
        "shape.box { size = { size, size, size } } }) end local a, view = cube(0, 0.1), camera { at = { 0, 0, 0 } }\n" +
            code +
            "\nroom:tile { picture = svg { size = { 2, 2 } } } room:ending { picture = svg { size = { 2, 2 } } }");
    ChildProcess cook({ProgramFolder() / "cook", "package", folder.Path(), folder.Path() / "out"});
    // An empty answer stands for a room that was cooked, so the tests below compare with "".
    return cook.Wait() == 0 ? "" : cook.Errors();
}

TEST(RoomLanguage, ReportsMistakesAtTheAuthorsLine) {
    // Each entry is a piece of room code and part of the report it must bring. Numbers in the
    // reports come from names.h: tv_seen is event 5, key2 item 0 and door_open event 4. Some
    // mistakes depend on positions: a camera moved nine units sideways no longer sees the cube at
    // x = 0, and a slide from (0, 0, 3) to (1, 1, 3) changes two axes at once.
    const std::pair<const char*, const char*> mistakes[] = {
        {"room:screen(100, { view = view, sees = event.door_opn })", "the nearest is 'door_open'"},
        {"room:screen(100, { view = view, spot.go(a, 100, { afer = 1 }) })", "the nearest is 'after'"},
        {"room:screen(100, { view = view, spot.go(a, 510) })", "there is no screen 510"},
        {"room:screen(100, { view = view, on_arrive = 'InitRom' })", "the nearest is 'InitRoom'"},
        {"room:screen(100, { view = view, on_back = send('InitRoom', { after = 1 }) })",
         "no room here for the delayed"},
        {"room:screen(100, { view = view, spot.take(a, item.key2) })", "has not described item 0"},
        {"room:screen(100, { view = view, spot.take(a, item.key2, { hide = 'UnDispGetItemKey' }) })",
         "`hide` takes a node or `false`"},
        {"room:screen(100, { view = view, spot.go(cube(1, 0.1), 100) })", "does not lead to this node alone"},
        {"room:screen(100, { view = camera { at = { 9, 0, 0 } }, spot.go(a, 100) })", "is off the screen"},
        {"room:screen(100, { view = view }) room:step(event.tv_seen)", "nothing on a screen sets event 5"},
        {"room:screen(100, { view = view, spot.noise(a, 'crackel') })", "the nearest is 'crackle'"},
        {"room:screen(100, { view = front_view(a, { 0, 0, 0 }, 0.1, { pich = 5 }) })", "the nearest is 'pitch'"},
        // What is described twice.
        {"room:screen(100, { view = view }) room:screen(100, { view = view })", "screen 100 is described twice"},
        {"room:camera(view, 700) room:camera(view, 700)", "screen 700 is described twice"},
        {"room:item(item.key2, { model = a }) room:item(item.key2, { model = a })", "item 0 is described twice"},
        {"room:hint(4, {}) room:hint(4, {})", "hint 4 is described twice"},
        {"room:step(event.door_open) room:step(event.door_open)", "the step of event 4 is described twice"},
        {"room:slide_row(a, { [a] = { at = { 1, 1, 3 } } })", "moves along more than one axis"},
        {"room:slide_row(a, { [cube(1, 0.1)] = { at = { 1, 0, 3 } } })", "says nothing of this slide"},
        {"local lid = node { name = 'Lid' } room:add(group { rot = { 0, 90, 0 }, lid }) "
         "room:hinge_row(lid, { [lid] = { rot = { 90, 0, 0 } } })",
         "a group above this part turns"},
    };
    // The place matters as much as the words: the report has to name the author's file and line,
    // even when a mistake only shows once the whole room is known.
    for (auto [code, message] : mistakes)
        EXPECT_THAT(CookRoom(code), testing::AllOf(testing::HasSubstr("own.lua:3: "), testing::HasSubstr(message)));
}

TEST(RoomLanguage, TapAreasFitAFingerShareSpaceAndStackBySize) {
    // The assertions are Lua and run inside the cook; one that fails stops it, and its text then
    // appears in place of "". Left ends at x = 0.35 and Right begins at 0.37, so their enlarged
    // areas would overlap and must meet at one edge instead. Large covers the place of both and is
    // listed last, yet has to be the first child, beneath the smaller ones.
    EXPECT_EQ(CookRoom(R"(
        local function over(name, x, size) return spot.go(cube(x, size):set { name = name }, 100, { name = name }) end
        room:screen(100, { view = view, over("Alone", -0.6, 0.02), over("Left", 0.3, 0.1), over("Right", 0.42, 0.1),
            over("Large", 0.3, 0.6) })
        before_cooking(function()
            local screen = room.templates["Rooms/R120/Screen/Screen100.template"]
            local alone, left, right = screen:find "Alone", screen:find "Left", screen:find "Right"
            assert(math.abs(alone.size[1] - 72) < 0.01 and math.abs(alone.size[2] - 72) < 0.01, "too small")
            assert(math.abs(left.at.x + left.size[1] / 2 - right.at.x + right.size[1] / 2) < 0.01, "not shared")
            assert(screen.children[1].name == "Large", "the large one lies on top")
        end))"),
              "");
}

// A sound cannot be seen in a still, so what answers with one alone also rattles: if it is a node.
TEST(RoomLanguage, WhatOnlySoundsRattlesWhenItIsANode) {
    // Three things sound here: `a` is a node and rattles by default, `loose` is a group and
    // cannot, and `swung` asks for a turn of its own, whose third number is 8. The spots have no
    // names given, so the first is SendMessageButton and that of `loose` is SendMessageButton_2.
    // Only the latter needs the 0.8 pause, since nothing moves there to keep the game busy while
    // the sound plays.
    EXPECT_EQ(CookRoom(R"(
        local loose = room:add(group { at = { 0.4, 0, 3 }, shape.box { size = { 0.1, 0.1, 0.1 } } })
        local swung = cube(-0.3, 0.1):set { name = 'Swung' }
        room:screen(100, { view = view, spot.noise(a, 'thump'), spot.noise(loose, 'clink'), spot.go(a, 100),
            spot.noise(swung, 'rustle', { turn = { 0, 0, 8 } }) })
        before_cooking(function()
            assert(a:get "Rattle", "the node does not rattle")
            assert(not loose.rattle, "the group rattles")
            assert(swung.rattle.fields.m_Turn[3] == 8, "the node does not swing as it was asked")
            -- A sound alone keeps its spot deaf for a while; a rattle keeps the game at rest, so a still shows it.
            local screen = room.templates["Rooms/R120/Screen/Screen100.template"]
            local function deaf(name) return screen:find(name):get("SendMessageButton").m_IntervalTime end
            assert(deaf "SendMessageButton_2" == 0.8, "the sound alone repeats at once")
            assert(not deaf "SendMessageButton", "the rattle keeps the game busy")
        end))"),
              "");
}

}  // namespace
}  // namespace doors
