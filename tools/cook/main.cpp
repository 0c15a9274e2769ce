#include <CLI/CLI.hpp>

#include "tools/cook/development_room.h"
#include "tools/cook/output.h"

using namespace doors;
namespace fs = std::filesystem;

namespace {

void AddPreviewOptions(CLI::App& command, Data& options) {
    auto add = [&]<class T>(const std::string& name, T, const char* help) {
        return command.add_option_function<T>(
            "--" + name, [&options, name](const T& value) { options[name] = value; }, help);
    };
    add("yaw", 0.f, "Turns the camera right, in degrees");
    add("pitch", 0.f, "Tilts the camera down, in degrees");
    add("fov", 0.f, "Field of view, in degrees");
    add("size", std::vector<int>(), "Pixels of each picture, as 400 or 540x960")->delimiter('x')->expected(1, 2);
    add("lang", std::string(), "Language of the phrases");
    add("background", std::string(), "A colour, as #rrggbb");
    command.add_flag_callback(
        "--around", [&options] { options["around"] = true; }, "Four sides of each model");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns content into bundles. See docs/content.md.");
    app.require_subcommand(1);
    CookSettings settings{DOORS_CONTENT_LIBRARY, DOORS_COOK_CACHE};
    app.add_option("--library", settings.library, "The shared content folder");
    app.add_option("--cache", settings.cache, "Where slow results are kept");
    fs::path input, output, stamp;

    CLI::App* package = app.add_subcommand("package", "Cooks one package");
    package->add_option("folder", input)->required()->check(CLI::ExistingDirectory);
    package->add_option("output", output, "The folder for its bundles")->required();
    package->add_option("--stamp", stamp, "For the build: writes this file, and its sources beside it in FILE.d");
    package->callback([&] {
        CookedPackage cooked = CookPackage(input, settings);
        WriteBundles(cooked.bundles, output);
        if (stamp.empty()) return;
        WriteDepfile(stamp.string() + ".d", stamp, cooked.sources);
        WriteOutput(stamp, {});
    });

    std::vector<fs::path> folders;
    std::string developmentRoom;
    CLI::App* store = app.add_subcommand("store", "Gathers cooked bundles into a store, with its catalog");
    store->add_option("store", output)->required();
    store->add_option("folders", folders);
    store->add_option("--development-room", developmentRoom, "Builds in the screens, hints and answers of this room");
    store->callback([&] {
        AssembleStore(output, folders);
        if (!developmentRoom.empty()) BuildInDevelopmentRoom(output, developmentRoom);
    });

    Data options = Data::object();
    CLI::App* preview = app.add_subcommand("preview", "Draws what a Lua file returns");
    preview->add_option("file", input)->required()->check(CLI::ExistingFile);
    preview->add_option("png", output)->required();
    AddPreviewOptions(*preview, options);
    preview->callback([&] { WriteOutput(fs::absolute(output), Preview(input, options, settings)); });

    CLI::App* missing =
        app.add_subcommand("missing", "Lists a package's untranslated phrases, and fails if it has any");
    missing->add_option("folder", input)->required()->check(CLI::ExistingDirectory);
    missing->callback([&] {
        std::vector<std::string> lines = CookPackage(input, settings).untranslated;
        for (const std::string& line : lines) fmt::print("{}\n", line);
        if (!lines.empty()) throw CLI::RuntimeError(1);
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
