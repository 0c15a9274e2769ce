#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// The teapot fills four cups in turn, and the hot tea brings out a mark in each.
class R104ShikakeOcha : public Component {
public:
    // The screen that follows the pour into each cup.
    static constexpr std::array<int, 4> kNextScreens{421, 422, 423, 400};

    NodeRef m_TableKyusuObj;
    std::array<NodeRef, kNextScreens.size()> m_MarkObj, m_OchaObj;
    // For each cup, where the teapot pours from and where the tea falls, as content gives them.
    std::array<Vec3, kNextScreens.size()> m_TeapotPos{}, m_PourPos{};
    Template m_OchaEffectPrefab;

    static void AddByCup(ClassBuilder<R104ShikakeOcha>& builder) {
        for (size_t cup = 0; cup < kNextScreens.size(); ++cup)
            builder.OperationAs(fmt::format("OchaIreru{}", cup + 1),
                                [cup](R104ShikakeOcha& self) { self.Run(self.CoOchaIreru(cup)); });
    }

private:
    static constexpr Vec3 kLevel{0, 190.19f, 0}, kTilted{0, 190.19f, 26};

    void OnCreate() override {
        m_TableKyusuPoseBK = Pose::Of(m_TableKyusuObj);
        for (size_t cup = 0; cup < kNextScreens.size(); ++cup) DispMarkAndOcha(cup, Once(kTeaPoured));
    }

    void DispMarkAndOcha(size_t cup, bool shown) {
        m_MarkObj[cup]->SetActive(shown);
        m_OchaObj[cup]->SetActive(shown);
    }

    Routine CoOchaIreru(size_t cup) {
        if (cup == 0) SaveEvent(kTeaPoured);
        co_await Seconds(0.5f);
        At(m_TeapotPos[cup], kLevel).ApplyTo(m_TableKyusuObj);
        co_await Seconds(0.5f);
        Animate(m_TableKyusuObj).TurnTo(kTilted, 0.5f).Then(this, [this, cup] {
            PlayOwnSound(Get<AudioSource>());
            At(m_PourPos[cup], {-90, 0, 0}).ApplyTo(Instantiate(m_OchaEffectPrefab, GetNode()));
        });
        co_await Seconds(1);
        DispMarkAndOcha(cup, true);
        co_await Seconds(1);
        Animate(m_TableKyusuObj).TurnTo(kLevel, 0.8f);
        co_await Seconds(1);
        if (cup == kNextScreens.size() - 1) m_TableKyusuPoseBK.ApplyTo(m_TableKyusuObj);
        GoToScreen(kNextScreens[cup]);
    }

    Pose m_TableKyusuPoseBK;
};
DOORS_COMPONENT(R104ShikakeOcha,
                FIELDS(m_TableKyusuObj, m_MarkObj, m_OchaObj, m_TeapotPos, m_PourPos, m_OchaEffectPrefab),
                Self::AddByCup(builder));

}  // namespace doors
