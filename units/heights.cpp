/*
 * Shows a number for each button as a height: as marks on the unit's interface, as the place of a
 * sliding object, as the one visible object of a list, or as counted beads. The input holds the
 * heights, and the classes differ in how many values they allow and how they draw them. Show puts
 * the parts in place at once, while ShowStep, where it is overridden here, slides them there after
 * a step.
 */
#include "units/heights.h"

#include "core/core.h"
#include "units/kind.h"

namespace doors {
namespace {

constexpr float kSlideTime = 0.2f;

Kind<HeightColumnUnit>& Columns(Kind<HeightColumnUnit>& kind, int count) {
    // Buttons must come before Numbered, which makes one field for each button: with a count of 4,
    // m_Memori1Obj to m_Memori4Obj.
    kind.Buttons(count).Set(&UnitShikake::m_DisplayGroup, "GrpMemori");
    return kind.Numbered("m_Memori{}Obj", &HeightColumnUnit::m_Marks);
}

template <class T>
Kind<T>& Lists(Kind<T>& kind, int count) {
    // Each button gets a list of paths, not a single one. ObjectListUnit::SetUp turns these into
    // nodes.
    kind.Buttons(count).Tag("m_Tag").Prefix().Numbered("m_Obj{}Pass", &T::m_ObjectPaths).Answer("m_Ango").OneHint();
    return kind.Set(&T::m_PutsPartsBack, true);
}

}  // namespace

DOORS_COMPONENT(HeightColumnUnit, BASE(StepperUnit));
DOORS_COMPONENT(SlidingHeightUnit, BASE(StepperUnit));

void HeightColumnUnit::SetUp() {
    DispLockImage(true);
    StepperUnit::SetUp();
}

void HeightColumnUnit::Show(int column) {
    int mark = 0;
    // The mark is compared before it is counted on. A height of 2 shows marks 0 and 1 and hides
    // the rest, and a height of 0 hides them all.
    for (const NodeRef& node : m_Marks[column]) node->SetActive(mark++ < m_Input[column]);
}

DOORS_UNIT_KIND(UnitShikakeTakasa4, HeightColumnUnit,
                Columns(kind, 4).Tag("m_Tag").Prefix().Paths().Answer("m_Ango").HintList().Key("Takasa4").LevelPush(),
                kind.Field("m_ScaleAnimeValue", &Self::m_ScaleValue, 0), FIELDS(m_OnScaleAnimeButton));
DOORS_UNIT_KIND(UnitShikakeTakasa4Simple, HeightColumnUnit, Columns(kind, 4).Answer("m_Ango").OneHint().Key("Takasa4"));
DOORS_UNIT_KIND(UnitShikakeTakasa5, HeightColumnUnit,
                Columns(kind, 5).Tag("m_Tag").Prefix().Paths().Answer("m_Kaito").OneHint().LevelPush());
DOORS_UNIT_KIND(UnitShikakeTakasa5UI, HeightColumnUnit, Columns(kind, 5).Answer("m_Kaito").OneHint().Key("Takasa5"));

Vec3 SlidingHeightUnit::GetMovePos(int object) const {
    Vec3 position = m_ButtonObj[object]->Position();
    // Only the coordinate on the slide axis is replaced; the other two are kept from where the
    // object stands. The index stays in range because ValueCount is the size of this same table.
    position[static_cast<int>(m_SlideAxis)] = m_TakasaPos[m_Input[object]];
    return position;
}

void SlidingHeightUnit::Show(int object) { m_ButtonObj[object]->SetPosition(GetMovePos(object)); }

void SlidingHeightUnit::ShowStep(int object) { Animate(m_ButtonObj[object]).MoveTo(GetMovePos(object), kSlideTime); }

DOORS_UNIT_KIND(UnitShikakeTakasaObj5, SlidingHeightUnit,
                kind.Buttons(5).Tag("m_Tag").PathList("m_ObjPass").Answer("m_Ango").OneHint().Key("TakasaObj5"),
                kind.Message(), kind.Field("IdoHoko", &Self::m_SlideAxis), FIELDS(m_TakasaPos, m_MoveScreenTime));

void ObjectListUnit::SetUp() {
    for (const auto& paths : m_ObjectPaths) {
        // Appended in the order of the buttons, so that objects[button] belongs to that button. A
        // second call would add the lists again behind the first.
        auto& found = objects.emplace_back();
        for (const std::string& path : paths) found.push_back(FindInRoom(path));
    }
    // Comes after the search, because the Show of the derived classes indexes objects and would
    // find it empty.
    StepperUnit::SetUp();
}

// Each height from 1 up has an object of its own, and only that one shows.
class UnitShikakeTakasaObj4 final : public ObjectListUnit {
    // One more than the four objects of a full column, since height 0 shows none of them.
    int ValueCount() const override { return 5; }
    void Show(int column) override {
        int height = 0;
        // Counted on before it is compared, so the first object stands for height 1. An input of 3
        // shows the third object alone.
        for (const NodeRef& object : objects[column]) object->SetActive(++height == m_Input[column]);
    }
};
DOORS_UNIT(UnitShikakeTakasaObj4, StepperUnit, Lists(kind, 4));

// An abacus: each count slides one more bead of a rod, and the count after the last slides them all back.
class UnitShikakeSoroban5x3 final : public ObjectListUnit {
public:
    static constexpr int kBeads = 5;

    // The height of each bead of a rod at rest, and when it is counted.
    std::array<float, kBeads> m_KomaMaePos{}, m_KomaAtoPos{};
    float m_MoveTime = kSlideTime;

private:
    int ValueCount() const override { return kBeads + 1; }
    void Show(int rod) override {
        for (int bead = 0; bead < kBeads; ++bead) {
            // A slide still running would carry the bead away again from the place set below. The
            // at() throws if a rod has fewer than five objects, which the plain index after it
            // relies on.
            Animate(objects[rod].at(bead)).KillAll();
            objects[rod][bead]->SetPosition(Axis::y, Height(rod, bead));
        }
    }
    void ShowStep(int rod) override {
        // Moves only what the step has changed. Going from 2 to 3 slides bead 2, counted from 0,
        // and the others already stand right. Back at 0, all five slide home.
        for (int bead = 0; bead < kBeads; ++bead)
            if (m_Input[rod] == 0 || m_Input[rod] == bead + 1)
                Animate(objects[rod].at(bead)).MoveTo(Axis::y, Height(rod, bead), m_MoveTime);
    }
    // With a count of 3, beads 0 to 2 take their counted height and beads 3 and 4 their height at
    // rest.
    float Height(int rod, int bead) const { return (bead < m_Input[rod] ? m_KomaAtoPos : m_KomaMaePos)[bead]; }
};
DOORS_UNIT(UnitShikakeSoroban5x3, StepperUnit, Lists(kind, 3), FIELDS(m_KomaMaePos, m_KomaAtoPos, m_MoveTime));

}  // namespace doors
