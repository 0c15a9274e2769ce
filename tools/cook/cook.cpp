/*
 * Runs the Lua side of cooking and collects what it hands back. CookPackage and Preview each build
 * a Kitchen, whose constructor defines the native functions before Run starts `kit/base/main.lua`
 * with a request. While it runs, the script can look up files, add assets to the Pantry and ask
 * for geometry; it delivers bundles or a preview, which the callers move out of the Kitchen. Files
 * looked up through Probe are gathered on the way as the package's sources.
 */
#include "tools/cook/cook.h"

#include "engine/scene/registry.h"
#include "platform/files.h"
#include "tools/cook/framing.h"
#include "tools/cook/pantry.h"
#include "tools/cook/script.h"
#include "tools/cook/translations.h"

namespace doors {
namespace {

namespace fs = std::filesystem;

Data Describe(const FieldType& type) {
    // Indexed by FieldType::Kind, so the names must keep the enum's order; the assertion checks
    // their number alone.
    static constexpr const char* kKinds[] = {"bool",  "int",    "float",    "string", "vec2",    "vec3",
                                             "rect",  "color",  "enum",     "node",   "picture", "mesh",
                                             "sound", "phrase", "template", "list",   "record"};
    static_assert(std::size(kKinds) == static_cast<size_t>(FieldType::Kind::Record) + 1);
    Data members = Data::array();
    for (const FieldType& member : type.members) members.push_back(Describe(member));
    return {{"kind", kKinds[static_cast<int>(type.kind)]},
            {"names", type.names},
            {"members", members},
            {"capacity", type.capacity}};
}

// Each class with all that it inherits.
Data DescribeClasses() {
    Data classes = Data::object();
    for (const ClassInfo* info : AllClasses()) {
        Data fields = Data::object(), operations = Data::object(), lineage = Data::object();
        // Climbs from the class to its bases. Since `emplace` keeps what is there, a field
        // declared again in a derived class wins over the base's.
        for (const ClassInfo* level = info; level; level = level->Base()) {
            lineage[level->name] = true;
            for (const auto& [name, field] : level->fields) fields.emplace(name, Describe(field.type()));
            for (const auto& [name, operation] : level->operations) operations[name] = true;
        }
        classes[info->name] = {
            {"fields", fields}, {"operations", operations}, {"is", lineage}, {"abstract", !info->make}};
    }
    return classes;
}

View ToView(const Data& view) { return {ToVec3(view.at("at")), FromEuler(ToVec3(view.at("rot"))), view.at("fov")}; }

// The qualified calls reach the outer overloads, which this function's name hides inside the
// unnamed namespace.
Data ToData(const Bounds& bounds) { return {doors::ToData(bounds.min), doors::ToData(bounds.max)}; }

// One run of the interpreter, with the functions that content/kit/base calls as `native`.
class Kitchen {
public:
    // The functions defined here capture `this`, so a Kitchen must stay where it was made.
    explicit Kitchen(const CookSettings& settings)
        : m_Library(fs::canonical(settings.library)), m_Pantry(settings.cache) {
        DefineFiles();
        DefineAssets();
        DefineGeometry();
    }

    void Run(Data request) {
        fs::path start = m_Library / "kit/base/main.lua";
        // The entry script is started directly and not through Probe, so it is recorded here.
        cooked.sources.insert(start);
        request["library"] = m_Library;
        m_Script.Run(start, request);
    }

    CookedPackage cooked;
    std::vector<uint8_t> preview;

private:
    // A file that is not there makes its folder a source, since adding the file would change the result.
    bool Probe(const fs::path& file) {
        // With `art/icons/a.svg` missing, the source is `art/icons`, or `art` if that folder is
        // missing too. The climb ends at the root, which has no relative path.
        fs::path source = file.lexically_normal();
        while (!fs::exists(source) && source.has_relative_path()) source = source.parent_path();
        cooked.sources.insert(source);
        return fs::is_regular_file(file);
    }

    // Hands on the first argument alone, converted to the type that the function takes; a missing
    // or mistyped one throws. A function that needs no argument goes straight to m_Script.
    void Define(const char* name, auto function) {
        m_Script.Define(name, [function](const Data& arguments) -> Data { return function(arguments.at(0)); });
    }

    void DefineFiles() {
        Define("read", [this](const std::string& file) -> Data {
            // Null tells the script that there is no such file; one that exists but cannot be read
            // is an error.
            if (!Probe(file)) return nullptr;
            auto bytes = ReadFile(file);
            if (!bytes) throw std::runtime_error("cannot read " + file);
            return std::string(bytes->begin(), bytes->end());
        });
        Define("translations",
               [this](const std::string& file) { return Probe(file) ? Data(ReadTranslations(file)) : Data::object(); });
        m_Script.Define("classes", [](const Data&) { return DescribeClasses(); });
        Define("deliver", [this](const Data& results) {
            for (const auto& [name, contents] : results.at("bundles").items())
                cooked.bundles[name] = m_Pantry.Gather(contents);
            cooked.untranslated = results.at("untranslated");
            return nullptr;
        });
        Define("deliver_preview", [this](const std::string& id) {
            preview = EncodePng(m_Pantry.PixelsOf(id));
            return nullptr;
        });
    }

    void DefineAssets() {
        // The methods must share one signature, as the list deduces a single type from its first
        // pair.
        for (auto [name, add] : {std::pair{"shape", &Pantry::AddShape},
                                 {"mesh", &Pantry::AddMesh},
                                 {"picture", &Pantry::AddPicture},
                                 {"sound", &Pantry::AddSound},
                                 {"phrase", &Pantry::AddPhrase},
                                 {"tree", &Pantry::AddTree}})
            Define(name, [this, add](const Data& recipe) { return (m_Pantry.*add)(recipe); });
        Define("picture_uri", [this](const std::string& id) { return PngAsDataUri(EncodePng(m_Pantry.PixelsOf(id))); });
        Define("svg_size", [](const std::string& svg) { return doors::ToData(Vec3(SvgSize(svg), 0)); });
    }

    void DefineGeometry() {
        Define("parse_path", [](const std::string& path) {
            Data curves = Data::array();
            for (const Curve& curve : ParseSvgPath(path))
                if (curve.knots.size() > 2) curves.push_back(doors::ToData(curve));
            return curves;
        });
        Define("round_corners",
               [](const Data& knots) { return doors::ToData(WithRoundedCorners(ToCurve(knots, true), 1)); });
        Define("bounds", [this](const Data& parts) {
            Bounds bounds;
            for (Vec3 point : m_Pantry.PointsOf(parts)) bounds.Add(point);
            return ToData(bounds);
        });
        // The view must have `at` because ToView reads it, though PlaceToFrame uses just its
        // rotation and field of view.
        Define("frame", [this](const Data& ask) {
            Rect area{ToVec2(ask.at("corner")), ToVec2(ask.at("size"))};
            return doors::ToData(
                PlaceToFrame(m_Pantry.PointsOf(ask.at("parts")), ToView(ask.at("view")), area, ask.at("distance")));
        });
        Define("project", [this](const Data& ask) {
            // Null when no point lies in front of the camera.
            auto bounds = Project(m_Pantry.PointsOf(ask.at("parts")), ToView(ask.at("view")));
            return bounds ? ToData(*bounds) : Data();
        });
    }

    fs::path m_Library;
    Pantry m_Pantry;
    Script m_Script;
};

// The package that a file belongs to, or else its own folder.
fs::path PackageOf(const fs::path& file) {
    // Stops at the nearest `package.lua`, so a package nested in another is taken for itself.
    for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::exists(folder / "package.lua")) return folder;
    return file.parent_path();
}

}  // namespace

CookedPackage CookPackage(const fs::path& folder, const CookSettings& settings) {
    Kitchen kitchen(settings);
    fs::path file = fs::canonical(folder) / "package.lua";
    kitchen.Run({{"file", file}, {"package", file.parent_path()}});
    return std::move(kitchen.cooked);
}

std::vector<uint8_t> Preview(const fs::path& file, const Data& options, const CookSettings& settings) {
    Kitchen kitchen(settings);
    // The `preview` key sets this request apart from CookPackage's. The result stays empty unless
    // the script calls `deliver_preview`.
    kitchen.Run({{"file", fs::canonical(file)}, {"package", PackageOf(fs::canonical(file))}, {"preview", options}});
    return std::move(kitchen.preview);
}

}  // namespace doors
