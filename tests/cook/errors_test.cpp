/*
 * Feeds faulty packages to the cook and checks that the message names the place of the mistake
 * and, where a name is misspelt, the nearest one that exists. ErrorOf returns that message, or "no
 * error" when the cook succeeds, so a mistake that goes unnoticed fails the match as well. Tables
 * of cases keep each faulty snippet beside the text it must produce.
 */
#include "cook/cook_test.h"

namespace doors {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

TEST_F(CookTest, AMistakeNamesItsLineAndTheNearestName) {
    const std::pair<const char*, const char*> kMistakes[] = {
        {"C.Buton {}", "unknown class 'Buton'; the nearest is 'Button'"},
        {"C.Text { fontsize = 3 }", "the nearest is 'fontSize'"},
        {"C.Text { align = 'centre' }", "Text.align: unknown value 'centre'; the nearest is 'center'"},
        {"C.Text { fontSize = 'big' }", "Text.fontSize: takes a number, not the string big"},
        {"C.Image { color = '#12345' }", "not \"#12345\""},
        {"C.Button { onTap = 'OnClosButton' }", "the nearest is 'OnCloseButton'"},
        {"C.Button { onTap = 'OnCloseButton', target = 'Lid' }", "unknown node 'Lid' operation"},
        {"C.Button { target = 'Lib' }", "the nearest is 'Lid'"},
        {"C.Button { target = node {} }", "is not in the same tree"},
        {"C.Animator { states = { { nmae = 'A' } } }", "the nearest is 'name'"},
        {"anim.animator { anim.state { 'Idle', next = 'Idel' } }", "the nearest is 'Idle'"},
        {"anim.animator { anim.state { 'Idle', anim.event(1, 'OnCloseButton', lid) } }",
         "unknown node 'Lid' operation"},
        {"shape.box { size = 1, bevle = 1 }", "the nearest is 'bevel'"},
        {"shape.cilinder {}", "the nearest is 'cylinder'"},
        {"shape.box { size = { 1, 0, 1 } }", "above 0"},
        {"shape.extrude { outline = 'M0 0L1 ?' }", "malformed before '?'"},
        {"shape.decal { picture = svg '<svg', size = 1 }", "bad SVG"},
        {"C.Image { picture = svg { size = { 9000, 1 } } }", "each side must be from 1 to 4096"},
        {"gruop {}", "unknown global 'gruop'; the nearest is 'group'"},
        {"group { lid } and lid:position() and group { lid } and lid:position()", "has no one place"},
    };
    for (auto [mistake, message] : kMistakes) {
        // The tail call would hide line 3 from a plain Lua function.
        std::string error =
            ErrorOf(fmt::format("local lid = node {{ name = 'Lid' }}\nlocal function part()\nreturn {}\nend\n"
                                "bundle('b', {{ Root = node {{ part(), lid }} }})",
                                mistake));
        EXPECT_THAT(error, AllOf(ContainsRegex("^[^ ]*/package.lua:3: "), HasSubstr(message))) << mistake;
    }
}

TEST_F(CookTest, AMistakeInAModuleAlsoNamesItsCaller) {
    Write("parts/chair.lua", "return function(o)\n  return node { at = o.at }\nend");
    EXPECT_THAT(ErrorOf("local chair = require 'parts.chair'\n\nlocal made = chair { at = 5 }"),
                ContainsRegex("^[^ ]*parts/chair.lua:2: a vector is .*from [^ ]*package.lua:3"));
}

TEST_F(CookTest, BadBundlesAndTranslationsAreRefused) {
    EXPECT_THAT(ErrorOf("bundle('../up', {})"), HasSubstr("a bundle's name is"));
    // An address may belong to one bundle only, even within a package.
    EXPECT_THAT(ErrorOf("bundle('a', { X = node {} }) bundle('b', { X = node {} })"), HasSubstr("already"));
    // The text after msgstr lacks its quotes, and the message must give its line in the .po file.
    Write("locale/de.po", "msgid \"Door\"\nmsgstr Tuer\n");
    EXPECT_THAT(ErrorOf("tr 'Door'"), HasSubstr("locale/de.po:2:"));
}

TEST_F(CookTest, ANameThatTwoPlacesGiveIsRefused) {
    // Constants lose their k and, if present, the name of their enum, so two spellings can end up
    // as one name. The second case shows that ItemOfR9 shares its names with Item, so the clash
    // spans two enums.
    const std::pair<const char*, const char*> kTwice[] = {
        {"require('kit.room.names').read [[enum Event { kChestOpen = 1, kEventChestOpen };]]",
         "kChestOpen and kEventChestOpen are both event.chest_open"},
        {"require('kit.room.names').read [[enum Item { kKey }; enum ItemOfR9 { kItemKey = 3 };]]",
         "kKey and kItemKey are both item.key"},
        {"require('kit.room.util').joined('word', { look = 1 }, { go = 2 }, { look = 3 })",
         "the word 'look' is given twice"},
    };
    for (auto [code, message] : kTwice) EXPECT_THAT(ErrorOf(code), HasSubstr(message)) << code;
    Write("locale/de.po", "msgid \"Door\"\nmsgstr \"Tuer\"\n\nmsgid \"Door\"\nmsgstr \"Tor\"\n");
    EXPECT_THAT(ErrorOf("tr 'Door'"), HasSubstr("locale/de.po:4:"));
}

}  // namespace
}  // namespace doors
