// Whether a tap area is honest: rays through it must meet the thing that it names.
#include "core/core.h"
#include "engine/content/mesh_packing.h"
#include "tools/playtest/check/room_check.h"
#include "tools/playtest/walkthrough/conditions.h"

namespace doors {
namespace {

// That is 48 * 48 = 2304 rays for an area, of which 8, about one in 290, must meet the thing.
constexpr int kGrid = 48, kLeastHits = 8;
// What lies this close on a box, such as a tile or a label, counts as part of it.
constexpr float kSlack = 0.008f;

// Meshes, with their geometry unpacked once each.
class Geometries {
public:
    const Mesh& Of(const MeshRef& mesh) {
        MeshRef& unpacked = m_Unpacked[mesh];
        if (!unpacked) unpacked = WithGeometry(mesh);
        return *unpacked;
    }

private:
    // The weak key does not keep a mesh alive, but it does hold the control block, so a later mesh
    // at the same address is not taken for an earlier one.
    std::map<std::weak_ptr<const Mesh>, MeshRef, std::owner_less<>> m_Unpacked;
};

// A grid of rays through a rectangle of the screen. In the camera's space each is (x, y, 1), so the distance along
// it is the depth.
class RayGrid {
public:
    RayGrid(const Camera& camera, Rect pixels)
        : m_ToView(glm::inverse(camera.GetNode().WorldMatrix())), m_Near(camera.nearClip) {
        const Rect view = camera.PixelRect();
        // How far a ray moves sideways at depth 1 for each pixel. With a field of view of 90
        // degrees and a view 1000 pixels high it is 1 / 500 = 0.002, so an area 96 pixels wide has
        // steps of 2 * 0.002 = 0.004.
        const float slope = std::tan(glm::radians(camera.fieldOfView) / 2) / (view.size.y / 2);
        m_Step = pixels.size / float(kGrid) * Vec2(slope, -slope);
        // The y axis is turned over, as pixels count downwards and the camera's space upwards.
        // Half a step puts each ray in the middle of its cell.
        m_First = (pixels.min - view.Center()) * Vec2(slope, -slope) + m_Step / 2.f;
    }

    // What is see-through counts only if it is `wanted`.
    void Cast(const MeshRenderer& renderer, const Mesh& mesh, bool wanted) {
        const Mat4 toView = m_ToView * renderer.GetNode().WorldMatrix();
        // A mirroring matrix reverses the order of the corners. Two of them are swapped back
        // below, or CastAt would take front faces for back faces.
        const bool mirrored = glm::determinant(toView) < 0;
        std::vector<Vec3> points;
        points.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) points.emplace_back(toView * glm::vec4(vertex.position, 1));
        for (const Mesh::Section& section : mesh.sections) {
            // A section skipped here neither counts as a hit nor hides what is behind it.
            if (!wanted && (section.blended || renderer.color.a < 1)) continue;
            for (uint32_t i = section.firstIndex; i < section.firstIndex + section.indexCount; i += 3) {
                const uint32_t* corner = &mesh.indices[i];
                CastAt(points[corner[0]], points[corner[mirrored ? 2 : 1]], points[corner[mirrored ? 1 : 2]],
                       renderer.GetNode());
            }
        }
    }

    int CountHitsOn(NodeRef thing) const {
        return static_cast<int>(
            std::ranges::count_if(m_Hits, [&](const Hit& hit) { return hit.node && IsBelow(*hit.node, thing); }));
    }

    // The rays that enter the box before they meet anything.
    int CountHitsIn(const Node& space, Vec3 low, Vec3 high) const {
        // The rays are taken into the box's own space, where its sides lie along the axes. The
        // directions are not normalized, so distances along them remain depths and can be compared
        // with m_Near and with the hits.
        const Mat4 toSpace = glm::inverse(m_ToView * space.WorldMatrix());
        const Vec3 origin = toSpace[3];
        int count = 0;
        for (int i = 0; i < kGrid * kGrid; ++i) {
            const Vec3 way = toSpace * glm::vec4(Ray(i % kGrid, i / kGrid), 0);
            const Vec3 a = (low - kSlack - origin) / way, b = (high + kSlack - origin) / way;
            const Vec3 in = glm::min(a, b), out = glm::max(a, b);
            // The ray must be inside all three pairs of planes at once, and get there no later
            // than its hit. Entering at 2 and leaving at 3, it counts with a hit at 2.5 but not
            // with one at 1.5. A ray that met nothing has the greatest depth, so a box of mere air
            // can be hit.
            count += std::max({in.x, in.y, in.z, m_Near}) <= std::min({out.x, out.y, out.z, m_Hits[i].depth});
        }
        return count;
    }

    std::string MostSeen() const {
        std::map<std::string, int> counts;
        // Nodes that share a name are counted together.
        for (const Hit& hit : m_Hits) ++counts[hit.node ? hit.node->Name() : "nothing"];
        return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    }

private:
    struct Hit {
        float depth = std::numeric_limits<float>::max();
        const Node* node = nullptr;
    };

    Vec3 Ray(int x, int y) const { return {m_First + m_Step * Vec2(x, y), 1}; }

    void CastAt(Vec3 a, Vec3 b, Vec3 c, const Node& node) {
        const Vec3 normal = glm::cross(b - a, c - a);
        const float offset = glm::dot(normal, a);
        // The camera is at the origin, so an offset of zero or more means a face that is turned
        // away, seen edge-on or without area. Leaving these out also keeps the division below from
        // a zero normal.
        if (offset >= 0 || std::max({a.z, b.z, c.z}) < m_Near) return;

        Vec2 low(0), high(kGrid - 1);
        // Corners can be projected only if all are in front of the camera; otherwise the whole
        // grid is tried. Cells from 3.2 to 5.7 leave the rays 4 and 5.
        if (std::min({a.z, b.z, c.z}) > 0) {
            auto cell = [this](Vec3 point) { return (Vec2(point) / point.z - m_First) / m_Step; };
            low = glm::max(low, glm::ceil(glm::min(cell(a), glm::min(cell(b), cell(c)))));
            high = glm::min(high, glm::floor(glm::max(cell(a), glm::max(cell(b), cell(c)))));
            if (low.x > high.x || low.y > high.y) return;
        }
        // Each is the normal of the plane through the camera and one edge. A ray on no plane's
        // positive side goes through the triangle; one exactly on an edge counts, so neighbouring
        // triangles leave no gap.
        const Vec3 sides[] = {glm::cross(a, b), glm::cross(b, c), glm::cross(c, a)};
        for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                const Vec3 ray = Ray(x, y);
                if (std::ranges::any_of(sides, [&](Vec3 side) { return glm::dot(side, ray) > 0; })) continue;
                const float depth = offset / glm::dot(normal, ray);
                // The nearest hit is kept, whatever the order of casting; at equal depth the first
                // one stays.
                if (Hit& hit = m_Hits[y * kGrid + x]; depth >= m_Near && depth < hit.depth) hit = {depth, &node};
            }
        }
    }

    Mat4 m_ToView;
    float m_Near;
    Vec2 m_First, m_Step;
    std::vector<Hit> m_Hits{kGrid * kGrid};
};

void CastBelow(RayGrid& grid, Geometries& geometries, const Node& node, int layer, bool wanted,
               const std::set<const Node*>& things) {
    if (!node.IsActive() || node.IsDestroyed()) return;
    // A negative layer means that the parent's holds. `wanted` is handed down likewise, so the
    // parts of a thing count as the thing.
    if (node.layer >= 0) layer = node.layer;
    wanted = wanted || things.contains(&node);
    Ref<MeshRenderer> renderer = node.TryGet<MeshRenderer>();
    if (renderer && renderer->IsLive() && renderer->mesh && (Camera::Main()->layerMask >> layer & 1))
        grid.Cast(*renderer, geometries.Of(renderer->mesh), wanted);
    for (const auto& child : node.OwnedChildren()) CastBelow(grid, geometries, *child, layer, wanted, things);
}

// Empty if one of the things shows in the rectangle.
std::string FindFault(const std::vector<Subject>& subjects, Rect pixels, Geometries& geometries) {
    std::set<const Node*> wholeThings;
    for (const Subject& subject : subjects) {
        if (!subject.Find()) return "is not in the room";
        // Things with a box are left out, as they are judged by the rays that enter the box and
        // not by what is hit.
        if (!subject.box) wholeThings.insert(subject.Find().Get());
    }
    if (std::ranges::none_of(subjects, [](const Subject& subject) { return subject.Find()->IsActive(); }))
        return "is hidden";

    RayGrid grid(*Camera::Main(), pixels);
    // The whole world is cast, not just the things, so that whatever stands in front can hide
    // them.
    CastBelow(grid, geometries, World::Current().Root(), 0, false, wholeThings);
    int hits = 0;
    for (const Subject& subject : subjects) {
        NodeRef node = subject.Find();
        if (!node->IsActive()) continue;
        // The hits of all the subjects are added up: 5 on one and 3 on another are enough.
        hits += subject.box ? grid.CountHitsIn(*node, subject.box->first, subject.box->second) : grid.CountHitsOn(node);
    }
    return hits >= kLeastHits ? "" : "cannot be seen there; the area shows mostly " + grid.MostSeen();
}

}  // namespace

void CheckTapAreas(RoomCheck& check) {
    check.Visit("", [&](Player&, Walkthrough& walkthrough) {
        // The same area is tapped again and again between two events, and shows the same each time.
        std::set<std::pair<std::string, Flags>> judged;
        Geometries geometries;
        walkthrough.beforeTap = [&](const TapTarget& target) {
            Ref<Button> button = target.node->TryGet<Button>();
            // The flags are part of the key, so an area is judged anew once an event has changed
            // the room. Areas that name nothing are not judged.
            if (!button || button->subject.empty() || !judged.emplace(target.node->Path(), App::eventInfo).second)
                return;
            if (std::string fault = FindFault(ParseSubjects(button->subject), target.rect, geometries); !fault.empty())
                check.Report(fmt::format("in step {}", walkthrough.NextEvent().value_or(0)),
                             fmt::format("on screen {}, {} stands for \"{}\", which {}", App::nowScreenNo,
                                         target.node->Name(), button->subject, fault));
        };
        walkthrough.Solve();
    });
}

}  // namespace doors
