#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "platform/files.h"
#include "tools/cook/output.h"

namespace doors {

// Cooks packages that the test writes.
class CookTest : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        WriteOutput(folder.Path() / name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    CookedPackage Cook(const std::string& source) {
        Write("package.lua", source);
        return CookPackage(folder.Path(), {DOORS_CONTENT_LIBRARY});
    }

    // Cooks code that returns a node, and instantiates that.
    NodeRef Build(const std::string& source) {
        auto bundle = std::make_shared<Bundle>(
            Cook("local function make() " + source + " end bundle('test', { Root = make() })").bundles.at("test"));
        // Not before now: the cook makes worlds of its own to draw pictures.
        if (!world) world.emplace();
        return Instantiate({bundle, bundle->trees.at("Root")});
    }

    // The message that stops the cook.
    std::string ErrorOf(const std::string& source) {
        try {
            Cook(source);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }

    void TearDown() override {
        if (!world) return;
        EXPECT_THAT(world->faults, testing::IsEmpty());
    }

    TemporaryFolder folder;
    std::optional<World> world;
};

}  // namespace doors
