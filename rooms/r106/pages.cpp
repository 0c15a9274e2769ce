// The answers that pose the room for their pages: the wall lights, the firewood dials and the clock's hand.
#include "ui/hints/pages.h"

#include "rooms/r106/names.h"

namespace doors {

using namespace r106;

namespace {

constexpr Vec3 kUpsideDown{0, 0, 180};

}  // namespace

// Read forward: all lights upright, then the first turned, then the first, fourth and fifth.
class R106Answer8 : public AnswerBase {
    void BackUpGameObjectState() override {
        for (const char* light : {"r106_wall_light1", "r106_wall_light2", "WallLight60/r106_wall_light3",
                                  "WallLight60/r106_wall_light4", "WallLight60/r106_wall_light5"})
            m_WallLightObj.push_back(Borrow(fmt::format("{}/{}", kWallLightPath, light)));
    }
    void SetObjectState() override {
        if (m_PageNo == 0) {
            for (NodeRef light : m_WallLightObj) light->SetEuler(Vec3(0));
        } else if (m_PageNo == 1) {
            m_WallLightObj[0]->SetEuler(kUpsideDown);
            m_WallLightObj[3]->SetEuler(Vec3(0));
            m_WallLightObj[4]->SetEuler(Vec3(0));
        } else if (m_PageNo == 2) {
            m_WallLightObj[3]->SetEuler(kUpsideDown);
            m_WallLightObj[4]->SetEuler(kUpsideDown);
        }
    }

    std::vector<NodeRef> m_WallLightObj;
};
DOORS_COMPONENT(R106Answer8, BASE(AnswerBase));

// The four dials stand at their answer on every page.
class R106Answer11 : public AnswerBase {
    void BackUpGameObjectState() override {
        std::vector<NodeRef> dials = BorrowNumbered(fmt::format("{}/r106_dial", kDialPath), 4);
        constexpr std::array<float, 4> kTurns{90, 180, 270, 270};
        for (size_t i = 0; i < dials.size(); ++i) dials[i]->SetEuler({0, 0, kTurns[i]});
    }
};
DOORS_COMPONENT(R106Answer11, BASE(AnswerBase));

// From its sixth page, the hand points at the five letters in turn.
class R106Answer35 : public AnswerBase {
    void BackUpGameObjectState() override {
        m_TokeiHariObj = Borrow(fmt::format("{}/r106_tokei/r106_tokei_hari", kClockPath));
        m_TokeiHariObj->SetEuler(Vec3(0));
    }
    void SetObjectState() override {
        constexpr int kFirst = 5;
        constexpr std::array<float, 6> kHand{0, 90, 240, 180, 330, 30};
        if (m_PageNo >= kFirst && m_PageNo < kFirst + static_cast<int>(kHand.size()))
            m_TokeiHariObj->SetEuler({0, 0, kHand[m_PageNo - kFirst]});
    }

    NodeRef m_TokeiHariObj;
};
DOORS_COMPONENT(R106Answer35, BASE(AnswerBase));

}  // namespace doors
