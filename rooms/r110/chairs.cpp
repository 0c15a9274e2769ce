/*
 * Counts quarter turns for four chairs and opens their compartment when the counts match kAngo.
 * Taps enter through the screen component, which passes a chair index on to TurnChair; the solving
 * tap locks further moves, and its finished turn starts CoSolved. The hint operations move only
 * the nodes and leave m_ChairPass alone, so they must run as back up, set, restore.
 */
#include "rooms/r110/chairs.h"

#include "rooms/r110/names.h"

namespace doors::r110 {

DOORS_COMPONENT(R110ShikakeCounterChair, FIELDS(m_ChairObj),
                OPERATIONS(BackUpChairForHint, SetSeikaiChairForHint, ModosuChairForHint));
DOORS_COMPONENT(R110ShikakeCounterChairScreen,
                builder.OperationAs("OnChairButton1", [](Self& self) { self.OnChairButton(0); });
                builder.OperationAs("OnChairButton2", [](Self& self) { self.OnChairButton(1); });
                builder.OperationAs("OnChairButton3", [](Self& self) { self.OnChairButton(2); });
                builder.OperationAs("OnChairButton4", [](Self& self) { self.OnChairButton(3); }));

namespace {

constexpr Vec3 kStart{0, 120, 0}, kQuarter{0, 90, 0};
constexpr float kTurnTime = 0.1f;
// Quarter turns from the start that open the chairs' compartment.
constexpr std::array<int, R110ShikakeCounterChair::kChairs> kAngo{1, 3, 2, 3};

}  // namespace

// Angles and counts are reset together, because TurnChair judges by the counts and does not read
// an angle back.
void R110ShikakeCounterChair::Start() {
    for (const NodeRef& chair : m_ChairObj) chair->SetEuler(kStart);
    m_ChairPass = {};
}

void R110ShikakeCounterChair::TurnChair(int chair, Callback done) {
    // Wraps at four, so a count of 3 goes back to 0 and a chair tapped too far can come round
    // again.
    m_ChairPass.at(chair) = (m_ChairPass.at(chair) + 1) % 4;
    // The right setting counts only after the clue has been seen; reached earlier, it is not
    // accepted until a later tap makes the counts match again.
    if (m_ChairPass == kAngo && Once(kChairClueSeen)) {
        SaveEvent(kChairsSolved);
        // Locked at the tap rather than at the end of the turn, so OnChairButton refuses taps that
        // would spoil the solved setting.
        App::onMoveLock = true;
        m_Solved = true;
    }
    PlaySound("PlaySetItemSound");
    // A tap made while the chair still turns finishes that turn at once, so that each tap counts.
    Animate(m_ChairObj.at(chair)).CompleteAll();
    Animate(m_ChairObj.at(chair)).TurnBy(kQuarter, kTurnTime).Then(this, [this, done = std::move(done)] {
        if (!m_Solved) return done();
        PlaySound("PlayUnlockKeySound");
        Run(CoSolved());
    });
}

Routine R110ShikakeCounterChair::CoSolved() {
    StartCinema();
    co_await Seconds(1);
    GoToScreen(kChairsSolvedScreen);
}

void R110ShikakeCounterChair::BackUpChairForHint() {
    m_ChairRotateBK.clear();
    for (const NodeRef& chair : m_ChairObj) m_ChairRotateBK.push_back(chair->Rotation());
}

void R110ShikakeCounterChair::SetSeikaiChairForHint() {
    // Absolute angles, whatever the player has turned: a count of 3 gives 120 + 270 = 390 degrees,
    // which looks the same as 30.
    for (size_t i = 0; i < m_ChairObj.size() && i < kAngo.size(); ++i)
        m_ChairObj[i]->SetEuler(kStart + kQuarter * static_cast<float>(kAngo[i]));
}

void R110ShikakeCounterChair::ModosuChairForHint() {
    for (size_t i = 0; i < m_ChairObj.size() && i < m_ChairRotateBK.size(); ++i)
        m_ChairObj[i]->SetRotation(m_ChairRotateBK[i]);
}

void R110ShikakeCounterChairScreen::Start() {
    m_ShikakeCounterChair = RoomObject(kChairsPath)->Get<R110ShikakeCounterChair>();
}

void R110ShikakeCounterChairScreen::OnChairButton(int chair) {
    if (Once(kChairsSolved) || App::onMoveLock) return;
    m_ShikakeCounterChair->TurnChair(chair, Callback(this, [] {}));
}

}  // namespace doors::r110
