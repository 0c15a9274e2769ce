#pragma once

#include "core/core.h"

namespace doors::r110 {

// Four counter chairs that turn a quarter at a tap. Their turns are not saved: each visit they stand as the scene
// has them, and once they are solved they turn no more.
class R110ShikakeCounterChair : public Component {
public:
    static constexpr int kChairs = 4;

    std::vector<NodeRef> m_ChairObj;

    // `done` hears of the end of the turn, unless its owner has gone meanwhile or the turn solved the chairs.
    void TurnChair(int chair, Callback done);
    void BackUpChairForHint();
    void SetSeikaiChairForHint();
    void ModosuChairForHint();

    const std::array<int, kChairs>& Turns() const { return m_ChairPass; }

private:
    void Start() override;
    Routine CoSolved();

    std::array<int, kChairs> m_ChairPass{};
    std::vector<Quat> m_ChairRotateBK;
    bool m_Solved = false;
};

// The chairs' screen.
class R110ShikakeCounterChairScreen : public Component {
public:
    void OnChairButton(int chair);

private:
    void Start() override;

    Ref<R110ShikakeCounterChair> m_ShikakeCounterChair;
};

}  // namespace doors::r110
