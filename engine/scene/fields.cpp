/*
 * Checks cooked JSON values and turns them into typed fields. Each Read here tests the value first
 * and throws a ContentFault on a mismatch, before it writes to the field. The header's templates
 * build lists, records and enumerations on top, through Count, At, Member and EnumNumber. Assets
 * are looked up by id in the context's bundle, nodes by index or path.
 */
#include "engine/scene/fields.h"

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace doors {
namespace {

void Expect(bool holds, const char* what) {
    if (!holds) throw ContentFault(std::string("expected ") + what);
}

// Whole numbers pass as well. The value is tested as a float, so one that is infinite in that
// type, such as 1e60, is refused.
float Number(const Data& data) {
    Expect(data.is_number() && std::isfinite(data.get<float>()), "a number");
    return data.get<float>();
}

template <int N>
glm::vec<N, float> Numbers(const Data& data) {
    if (!data.is_array() || data.size() != N) throw ContentFault(fmt::format("expected {} numbers", N));
    glm::vec<N, float> numbers;
    for (int i = 0; i < N; ++i) numbers[i] = Number(data[i]);
    return numbers;
}

// A null value leaves a gap in a list of assets.
template <class T>
std::shared_ptr<const T> Asset(const Data& id, const Bundle* bundle, Bundle::Table<T> Bundle::*table) {
    if (id.is_null()) return nullptr;
    Expect(id.is_string() && bundle, "the id of an asset");
    const auto& name = id.get_ref<const std::string&>();
    auto found = (bundle->*table).find(name);
    if (found == (bundle->*table).end()) throw ContentFault("the bundle has no asset " + name);
    return found->second;
}

}  // namespace

void FieldValue::Read(bool& out) const {
    Expect(m_Data.is_boolean(), "true or false");
    out = m_Data.get<bool>();
}

void FieldValue::Read(int& out) const {
    // A value written as 2.0 is stored as a floating number and is refused.
    Expect(m_Data.is_number_integer(), "a whole number");
    out = m_Data.get<int>();
}

void FieldValue::Read(std::string& out) const {
    Expect(m_Data.is_string(), "a text");
    out = m_Data.get<std::string>();
}

void FieldValue::Read(float& out) const { out = Number(m_Data); }
void FieldValue::Read(Vec2& out) const { out = Numbers<2>(m_Data); }
void FieldValue::Read(Vec3& out) const { out = Numbers<3>(m_Data); }

void FieldValue::Read(Rect& out) const {
    glm::vec4 numbers = Numbers<4>(m_Data);
    out = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void FieldValue::Read(Color& out) const {
    // [255, 128, 0, 255] becomes about (1, 0.5, 0, 1).
    glm::vec4 channels = Numbers<4>(m_Data) / 255.f;
    out = {channels.r, channels.g, channels.b, channels.a};
}

void FieldValue::Read(NodeRef& out) const {
    if (m_Data.is_null()) {
        out = nullptr;
    } else if (m_Data.is_string()) {
        out = m_Context.self.Find(m_Data.get_ref<const std::string&>());
    } else {
        // A negative index turns into a huge size_t, so the range test refuses it too.
        Expect(m_Data.is_number_integer() && m_Data.get<size_t>() < m_Context.nodes.size(), "a node");
        out = m_Context.nodes[m_Data.get<size_t>()];
    }
}

void FieldValue::Read(PictureRef& out) const { out = Asset(m_Data, m_Context.bundle.get(), &Bundle::pictures); }
void FieldValue::Read(MeshRef& out) const { out = Asset(m_Data, m_Context.bundle.get(), &Bundle::meshes); }
void FieldValue::Read(SoundRef& out) const { out = Asset(m_Data, m_Context.bundle.get(), &Bundle::sounds); }
void FieldValue::Read(PhraseRef& out) const { out = Asset(m_Data, m_Context.bundle.get(), &Bundle::phrases); }

void FieldValue::Read(Template& out) const {
    out = {m_Context.bundle, Asset(m_Data, m_Context.bundle.get(), &Bundle::trees)};
}

// Only too many values are a fault: a shorter list leaves the rest of a std::array as it was.
size_t FieldValue::Count(size_t capacity) const {
    Expect(m_Data.is_array(), "a list");
    if (capacity && m_Data.size() > capacity) throw ContentFault(fmt::format("expected {} values at most", capacity));
    return m_Data.size();
}

// The result refers to the element and the context, so both must outlive it. The index is not
// checked here; callers stay below Count.
FieldValue FieldValue::At(size_t index) const { return {m_Data[index], m_Context}; }

// Null for a member that the data leaves out, which then keeps its default. Names in the data that
// match no member are passed over.
const Data* FieldValue::Member(const char* name) const {
    Expect(m_Data.is_object(), "a record");
    auto found = m_Data.find(name);
    return found == m_Data.end() ? nullptr : &*found;
}

// A count of 0 stands for an enumeration without names, and skips the range test. With 3 names 0
// to 2 pass, while -1 wraps to a huge size_t and fails.
int FieldValue::EnumNumber(size_t count) const {
    int number = 0;
    Read(number);
    Expect(count == 0 || static_cast<size_t>(number) < count, "a value of the enumeration");
    return number;
}

}  // namespace doors
