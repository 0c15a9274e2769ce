// The answers that pose the room for their pages: the kitchen drawer's dials, the colours of the rack door's
// buttons, the bird box's slides, the hourglass with the key cylinder, and the six shape dials. What they move comes
// back as it was.
#include <array>

#include "core/core.h"
#include "rooms/r118/names.h"
#include "ui/hints/pages.h"

namespace doors {

using namespace r118;

// The four dials turn to their places one by one, about their own x.
class R118Answer17 : public AnswerBase {
    void BackUpGameObjectState() override {
        NodeRef drawer = FindTagged("Hikidashi1");
        for (int i = 0; i < 4; ++i) {
            m_DialObj[i] = Borrow(drawer->Find(fmt::format("r118_kitchen_hikidashi1_dial{}", i + 1)));
            m_DialObj[i]->SetRotation({1, 0, 0, 0});
        }
    }
    void SetObjectState() override {
        static constexpr std::array<std::pair<int, std::array<float, 4>>, 5> kPoses{{{0, {0, 0, 0, 0}},
                                                                                     {2, {144, 0, 0, 0}},
                                                                                     {5, {144, -72, 0, 0}},
                                                                                     {8, {144, -72, -72, 0}},
                                                                                     {11, {144, -72, -72, -72}}}};
        for (const auto& [page, angles] : kPoses) {
            if (page != m_PageNo) continue;
            for (int i = 0; i < 4; ++i) m_DialObj[i]->SetEuler({angles[i], 0, 0});
        }
    }

    std::array<NodeRef, 4> m_DialObj;
};
DOORS_COMPONENT(R118Answer17, BASE(AnswerBase));

// The eight buttons of the rack door in their answer's colours, on every page.
class R118Answer29 : public AnswerBase {
    void BackUpGameObjectState() override {
        const Color dark = Color::Bytes(66, 75, 75), blue = Color::Bytes(110, 130, 148),
                    beige = Color::Bytes(200, 187, 162);
        const std::array<Color, 8> colours{dark, blue, beige, blue, dark, dark, blue, beige};
        NodeRef door = FindTagged("Hiraki2");
        for (int i = 0; i < 8; ++i)
            Paint(door->Find(fmt::format("r118_kaidan_rack1_hiraki1_button{}", i + 1)), colours[i]);
    }
};
DOORS_COMPONENT(R118Answer29, BASE(AnswerBase));

// The bird box with the slides of the second and fifth birds pushed up, on its last page.
class R118Answer34 : public AnswerBase {
    void BackUpGameObjectState() override {
        for (int i = 0; i < 5; ++i) m_SlideObj[i] = Borrow(fmt::format("{}/Slide{}", kBirdBoxPath, i + 1));
    }
    void SetObjectState() override {
        // The slides' heights in the box's rig, down and pushed up.
        static constexpr float kSlideDownY = 6.2f, kSlideUpY = 6.5167f;
        static constexpr std::array<bool, 5> kUp{false, true, false, false, true};
        if (m_PageNo != 1) return;
        for (int i = 0; i < 5; ++i) {
            Vec3 at = m_SlideObj[i]->Position();
            at.y = kUp[i] ? kSlideUpY : kSlideDownY;
            m_SlideObj[i]->SetPosition(at);
        }
    }

    std::array<NodeRef, 5> m_SlideObj;
};
DOORS_COMPONENT(R118Answer34, BASE(AnswerBase));

// The hourglass shows its underside on the third page; then the cylinder takes the five positions of the code.
class R118Answer50 : public AnswerBase {
    void BackUpGameObjectState() override {
        m_KeyCylinderObj = Borrow(kCylinderPath);
        m_ShikakeSunaDokeiObj = RoomObject(kHourglassPath);
    }
    void SetObjectState() override {
        static constexpr std::array<float, 5> kCylinder{-90, 180, 90, -180, 90};
        if (m_PageNo == 0 || m_PageNo == 1 || m_PageNo == 3) m_ShikakeSunaDokeiObj->Send("SetSunadokeiForHint");
        if (m_PageNo == 2) m_ShikakeSunaDokeiObj->Send("SetKaitenSunadokeiForHint");
        if (m_PageNo >= 4 && m_PageNo <= 8) m_KeyCylinderObj->SetEuler({0, 0, kCylinder[m_PageNo - 4]});
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        m_ShikakeSunaDokeiObj->Send("ModosuSunadokeiForHint");
    }

    NodeRef m_KeyCylinderObj, m_ShikakeSunaDokeiObj;
};
DOORS_COMPONENT(R118Answer50, BASE(AnswerBase));

// The six dials at their answer on the thirteenth page.
class R118Answer53 : public AnswerBase {
    void BackUpGameObjectState() override {
        for (int i = 0; i < 6; ++i)
            m_DialObj[i] = Borrow(
                fmt::format("{}/r118_shikake_zukei_jigsaw/r118_shikake_zukei_jigsaw_dial{}", kShapeDialsPath, i + 1));
    }
    void SetObjectState() override {
        static constexpr std::array<float, 6> kAnswer{135, 0, -45, 135, 0, -90};
        if (m_PageNo != 12) return;
        for (int i = 0; i < 6; ++i) m_DialObj[i]->SetEuler({0, 0, kAnswer[i]});
    }

    std::array<NodeRef, 6> m_DialObj;
};
DOORS_COMPONENT(R118Answer53, BASE(AnswerBase));

}  // namespace doors
