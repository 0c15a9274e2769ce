#pragma once

#include "units/stepper.h"

namespace doors {

// Columns of marks on the unit's own interface. A height of h shows a column's first h marks, and a column is as
// high as there are columns.
class HeightColumnUnit : public StepperUnit {
public:
    // Content gives them as m_Memori1Obj, m_Memori2Obj and so on.
    std::vector<std::vector<NodeRef>> m_Marks;

protected:
    void SetUp() override;
    int ValueCount() const override { return m_ButtonCount + 1; }
    void Show(int column) override;
    // A column rises when its button has come back.
    void OnPress(int /*column*/) override {}
    void OnPressEnd(int column) override { StepperUnit::OnPress(column); }
};

// Objects of the room that slide to one place for each height.
class SlidingHeightUnit : public StepperUnit {
public:
    // The axis along which the objects slide. Content calls it "IdoHoko".
    Axis m_SlideAxis = Axis::x;
    // The coordinate on that axis for each height.
    std::vector<float> m_TakasaPos = std::vector<float>(5);

protected:
    virtual Vec3 GetMovePos(int object) const;
    int ValueCount() const override { return static_cast<int>(m_TakasaPos.size()); }
    void Show(int object) override;
    void ShowStep(int object) override;
};

// A unit whose buttons each command a list of objects of the room.
class ObjectListUnit : public StepperUnit {
public:
    // For each button, the paths of its objects. Content gives them as m_Obj1Pass, m_Obj2Pass and so on.
    std::vector<std::vector<std::string>> m_ObjectPaths;

protected:
    void SetUp() override;

    std::vector<std::vector<NodeRef>> objects;
};

}  // namespace doors
