/*
 * Turns a card over in a coroutine that lifts its parent node, rotates the card inside it and
 * lowers the parent again. The screen changes only when the card is down. Heights noted on
 * creation bring each card back to its own level however often it is turned.
 */
#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// Six flower cards. Each is lifted, turned over and laid down again, as often as the player likes.
class R104ShikakeHanafuda : public Component {
public:
    struct Card {
        int screenNo;
        // Empty for a card whose turning saves no event.
        std::optional<int> eventNo;
    };
    static constexpr std::array<Card, 6> kCards{
        {{430, kCard1Turned}, {681, kCard2Turned}, {641, kCard3Turned}, {250, {}}, {607, {}}, {780, {}}}};

    std::array<NodeRef, kCards.size()> m_HanafudaParentObj, m_HanafudaObj;

    static void AddByCard(ClassBuilder<R104ShikakeHanafuda>& builder) {
        // Messages count from 1 and the arrays from 0, so KaitenHanafuda1 turns card 0.
        for (size_t i = 0; i < kCards.size(); ++i)
            builder.OperationAs(fmt::format("KaitenHanafuda{}", i + 1),
                                [i](R104ShikakeHanafuda& self) { self.Run(self.CoKaitenHanafuda(i)); });
    }

private:
    static constexpr float kLift = 0.234f, kMoveTime = 0.3f, kPause = 0.2f;

    void OnCreate() override {
        for (NodeRef parent : m_HanafudaParentObj) m_HanafudaParentPosBK.push_back(parent->Position());
    }

    Routine CoKaitenHanafuda(size_t i) {
        if (kCards[i].eventNo) SaveEvent(*kCards[i].eventNo);
        float y = m_HanafudaParentPosBK[i].y;
        Animate(m_HanafudaParentObj[i]).MoveTo(Axis::y, y + kLift, kMoveTime);
        // The pause is shorter than a move, so the steps overlap: the turn starts at 0.2 while the
        // lift runs to 0.3.
        co_await Seconds(kPause);
        PlayOwnSound(Get<AudioSource>());
        Animate(m_HanafudaObj[i]).TurnBy({0, 0, 180}, kMoveTime);
        co_await Seconds(kPause);
        Animate(m_HanafudaParentObj[i]).MoveTo(Axis::y, y, kMoveTime).Then(this, [i] {
            GoToScreen(kCards[i].screenNo);
        });
    }

    std::vector<Vec3> m_HanafudaParentPosBK;
};
DOORS_COMPONENT(R104ShikakeHanafuda, FIELDS(m_HanafudaParentObj, m_HanafudaObj), Self::AddByCard(builder));

}  // namespace doors
