#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// The teapot fills four cups in turn, and the hot tea brings out a mark in each.
class R104ShikakeOcha : public Component {
public:
    struct Pour {
        Vec3 teapot, effect;
        int screenNo;
    };
    static constexpr std::array<Pour, 4> kPours{{{{3.39f, 1.37f, 2.06f}, {4.1f, 1.317f, 1.888f}, 421},
                                                 {{1.08f, 1.37f, 2.06f}, {1.801f, 1.317f, 1.888f}, 422},
                                                 {{3.39f, 1.37f, 3.33f}, {4.113f, 1.317f, 3.21f}, 423},
                                                 {{1.09f, 1.37f, 3.33f}, {1.801f, 1.317f, 3.21f}, 400}}};

    NodeRef m_TableKyusuObj;
    std::array<NodeRef, kPours.size()> m_MarkObj, m_OchaObj;
    Template m_OchaEffectPrefab;

    static void AddByCup(ClassBuilder<R104ShikakeOcha>& builder) {
        for (size_t cup = 0; cup < kPours.size(); ++cup)
            builder.OperationAs(fmt::format("OchaIreru{}", cup + 1),
                                [cup](R104ShikakeOcha& self) { self.Run(self.CoOchaIreru(cup)); });
    }

private:
    static constexpr Vec3 kLevel{0, 190.19f, 0}, kTilted{0, 190.19f, 26};

    void OnCreate() override {
        m_TableKyusuPoseBK = Pose::Of(m_TableKyusuObj);
        for (size_t cup = 0; cup < kPours.size(); ++cup) DispMarkAndOcha(cup, Once(kTeaPoured));
    }

    void DispMarkAndOcha(size_t cup, bool shown) {
        m_MarkObj[cup]->SetActive(shown);
        m_OchaObj[cup]->SetActive(shown);
    }

    Routine CoOchaIreru(size_t cup) {
        if (cup == 0) SaveEvent(kTeaPoured);
        co_await Seconds(0.5f);
        At(kPours[cup].teapot, kLevel).ApplyTo(m_TableKyusuObj);
        co_await Seconds(0.5f);
        Animate(m_TableKyusuObj).TurnTo(kTilted, 0.5f).Then(this, [this, cup] {
            PlayOwnSound(Get<AudioSource>());
            At(kPours[cup].effect, {-90, 0, 0}).ApplyTo(Instantiate(m_OchaEffectPrefab, GetNode()));
        });
        co_await Seconds(1);
        DispMarkAndOcha(cup, true);
        co_await Seconds(1);
        Animate(m_TableKyusuObj).TurnTo(kLevel, 0.8f);
        co_await Seconds(1);
        if (cup == kPours.size() - 1) m_TableKyusuPoseBK.ApplyTo(m_TableKyusuObj);
        GoToScreen(kPours[cup].screenNo);
    }

    Pose m_TableKyusuPoseBK;
};
DOORS_COMPONENT(R104ShikakeOcha, FIELDS(m_TableKyusuObj, m_MarkObj, m_OchaObj, m_OchaEffectPrefab),
                Self::AddByCup(builder));

}  // namespace doors
