// The two mushrooms: one makes a selected item a size larger, the other a size smaller, and each shows it happen.
// They also play the mouse's jump from one to the other.
#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r111/sizes.h"
#include "units/unit_shikake.h"

namespace doors::r111 {

namespace {

struct SizedPose {
    Vec3 at;
    float scale;
};
// On the big mushroom, by item index and by size; the small one takes the same pose at its own x.
constexpr std::array<std::array<SizedPose, 3>, 6> kBigMushroomPoses{{
    {{{{1.989f, 3.868f, -4.175f}, 1}, {{1.989f, 3.95f, -4.175f}, 1.8f}, {{2.001f, 4.032f, -4.175f}, 2.8f}}},
    {{{{2.022f, 3.806f, -4.251f}, 0.5f}, {{2.03f, 3.927f, -4.251f}, 1}, {{2.022f, 4.009f, -4.251f}, 2}}},
    {{{{2.022f, 3.806f, -4.251f}, 0.5f}, {{2.03f, 3.927f, -4.251f}, 1}, {{2.022f, 4.009f, -4.251f}, 2}}},
    {{{{2.002f, 3.829f, -4.251f}, 0.5f}, {{2.002f, 3.829f, -4.251f}, 1}, {{2.002f, 3.928f, -4.251f}, 2}}},
    {{{{2.03f, 3.919f, -4.251f}, 0.25f}, {{2.03f, 4.014f, -4.251f}, 0.5f}, {{2.03f, 4.248f, -4.251f}, 0.8f}}},
    {{{{2.059f, 3.9f, -4.093f}, 1}, {{2.059f, 4.0f, -4.093f}, 1.8f}, {{2.059f, 4.15f, -4.093f}, 3}}},
}};
constexpr std::array<Vec3, 6> kRotations{{{0, 0, 0}, {0, 180, 0}, {0, 0, 0}, {0, 0, 0}, {-12, 0, 0}, {0, 75.323f, 0}}};
constexpr std::array<std::array<float, 3>, 6> kSmallMushroomX{{{0.563f, 0.563f, 0.539f},
                                                               {0.571f, 0.534f, 0.534f},
                                                               {0.571f, 0.534f, 0.534f},
                                                               {0.572f, 0.572f, 0.554f},
                                                               {0.572f, 0.572f, 0.609f},
                                                               {0.61f, 0.61f, 0.61f}}};
constexpr Vec3 kBigSmoke{2.03f, 4.016f, -4.067f}, kSmallSmoke{0.534f, 4.016f, -4.067f};

}  // namespace

// Parabola: from start to end as t runs from 0 to 1, lifted by up to `height` halfway.
inline Vec3 Parabola(Vec3 start, Vec3 end, float height, float t) {
    Vec3 at = start + (end - start) * std::clamp(t, 0.f, 1.f);
    at.y += 4 * height * (t - t * t);
    return at;
}

class R111ShikakeKinoko : public Component {
public:
    std::vector<NodeRef> m_ItemObj;
    Template m_SmokePrefab;
    // The big and the small mushroom, which rattle when tapped with nothing to resize.
    NodeRef m_BigMushroomObj, m_SmallMushroomObj;

    void InitShikakeKinoko() {
        for (const NodeRef& model : m_ItemObj) model->Hide();
    }
    // `done` is dropped with its owner.
    void TapKinokoButton(const std::string& process, int itemNo, Callback done) {
        const Resizable& entry = kResizable[ResizableIndex(itemNo)];
        Size before = SizeOf(itemNo), after = before;
        bool big = process == "Big";
        if (big && before == Size::Normal) {
            SaveEvent(entry.bigEventNo);
            after = Size::Big;
        } else if (big && before == Size::Small) {
            ClearEvent(entry.smallEventNo);
            after = Size::Normal;
        } else if (!big && before == Size::Normal) {
            SaveEvent(entry.smallEventNo);
            after = Size::Small;
        } else if (!big && before == Size::Big) {
            ClearEvent(entry.bigEventNo);
            after = Size::Normal;
        }
        Run(CoShowResize(ResizableIndex(itemNo), itemNo, big, before, after, std::move(done)));
    }
    void PlayKinokoAnimeNezumiKun() { Run(CoMouseJumps()); }
    void Wobble(bool big) { (big ? m_BigMushroomObj : m_SmallMushroomObj)->Send("OnRattle"); }

private:
    void PoseModel(size_t index, bool big, Size size) {
        const SizedPose& pose = kBigMushroomPoses[index][static_cast<size_t>(size)];
        Vec3 at = pose.at;
        if (!big) at.x = kSmallMushroomX[index][static_cast<size_t>(size)];
        const NodeRef& model = m_ItemObj.at(index);
        model->SetPosition(at);
        model->SetEuler(kRotations[index]);
        model->SetScale(pose.scale);
    }
    Routine CoShowResize(size_t index, int itemNo, bool big, Size before, Size after, Callback done) {
        StartCinema();
        PoseModel(index, big, before);
        m_ItemObj.at(index)->Show();
        co_await Seconds(1);
        if (before != after) {
            DispSmokeEffect(big ? kBigSmoke : kSmallSmoke, 1);
            co_await Seconds(0.5f);
            PoseModel(index, big, after);
            co_await Seconds(1.5f);
        }
        EndCinema();
        SendTo(tag::kItemController, "DispZoomItemBoard", ZoomItemInfo{itemNo, Const::ZoomItemType::GET_ITEM});
        PlaySound("PlayGetItemSound");
        m_ItemObj.at(index)->Hide();
        done();
    }
    void DispSmokeEffect(Vec3 at, float scale) {
        NodeRef smoke = Instantiate(m_SmokePrefab);
        smoke->SetWorldPosition(at);
        smoke->SetWorldEuler({-90, 0, 0});
        smoke->SetScale(scale);
        if (Ref<AudioSource> source = GetNode().TryGet<AudioSource>()) PlayOwnSound(source);
        m_Smokes.push_back(smoke);
        std::erase_if(m_Smokes, [](const NodeRef& old) { return !old; });
    }
    Routine CoMouseJumps();

    std::vector<NodeRef> m_Smokes;
};
DOORS_COMPONENT(R111ShikakeKinoko, FIELDS(m_ItemObj, m_SmokePrefab, m_BigMushroomObj, m_SmallMushroomObj),
                OPERATIONS(InitShikakeKinoko, PlayKinokoAnimeNezumiKun));

Routine R111ShikakeKinoko::CoMouseJumps() {
    SaveEvent(kMouseJumped);
    // A squeak as it leaves its shelf, so that its going is heard as well as seen.
    PlaySound("PlayOpenCorkSound");
    NodeRef mouse = RoomObject(kMousePath);
    Ref<Animator> animator = mouse->Get<Animator>();
    auto bounce = [animator] { animator->SetTrigger("haneru"); };
    auto fall = [animator] { animator->SetTrigger("otiru"); };
    auto hop = [this, mouse](Vec3 to, float height, float seconds) {
        Vec3 start = mouse->WorldPosition();
        AnimateValue(mouse, 0, 1, seconds, [mouse, start, to, height](float t) {
            mouse->SetWorldPosition(Parabola(start, to, height, t));
        }).Easing(Ease::Linear);
    };
    mouse->Send("UnDispCookie");
    animator->Play("otiru");
    mouse->SetPosition({2.016f, 6.47f, -4.341f});
    mouse->SetEuler(Vec3(0));
    Animate(mouse).MoveTo(Axis::y, 3.396f, 2).Easing(Ease::Linear);
    co_await Seconds(2);
    bounce();
    DispSmokeEffect(kBigSmoke, 1);
    mouse->SetScale(3);
    hop({0.534f, 3.396f, -4.341f}, 0.5f, 1.5f);
    co_await Seconds(0.75f);
    fall();
    co_await Seconds(0.75f);
    bounce();
    DispSmokeEffect(kSmallSmoke, 0.8f);
    mouse->SetScale(1);
    co_await Seconds(0.5f);
    Animate(mouse).MoveTo(Axis::y, 4.5f, 1).Easing(Ease::Linear);
    co_await Seconds(1);
    fall();
    Animate(mouse).MoveTo(Axis::y, 3.396f, 1).Easing(Ease::Linear);
    co_await Seconds(1);
    bounce();
    DispSmokeEffect({0.534f, 3.771f, -4.067f}, 0.3f);
    mouse->SetScale(0.3f);
    hop({2.02f, 3.396f, -4.341f}, 1, 2);
    co_await Seconds(1);
    fall();
    co_await Seconds(1);
    bounce();
    DispSmokeEffect({2.03f, 3.889f, -4.067f}, 0.8f);
    mouse->SetScale(1);
    // Down onto the lawn, and off toward the tea things.
    hop({3.6f, 0, -2.88f}, 3, 3);
    co_await Seconds(1.5f);
    fall();
    co_await Seconds(1.5f);
    // It patters off across the lawn toward the tea things, in sight and heard, before the view moves on.
    SendToRoom("PlayMousePatterSound");
    Animate(mouse).MoveTo(mouse->Position() + Vec3(0.6f, 0, 0.7f), 1).Easing(Ease::Linear);
    co_await Seconds(1);
    mouse->Send("PlayAnimeTaberu");
    GoToScreen(kMushroomScreen);
}

// The mushrooms' screen: a tap on either mushroom resizes the first resizable item that is selected.
class R111ShikakeKinokoScreen : public UnitShikake {
public:
    void OnBigButton() { ButtonProc("Big"); }
    void OnSmallButton() { ButtonProc("Small"); }
    void MoveEnd() override { m_GrpButtonObj->Show(); }

private:
    void SetUp() override { m_ShikakeKinoko = RoomObject(kKinokoPath)->Get<R111ShikakeKinoko>(); }
    void ButtonProc(const std::string& process) {
        if (m_Busy) return;
        for (int itemNo : {kLastKey, kBookmark, kBookmarkTurnedOver, kBox, kFrame, kTrumpet}) {
            if (!IsItemSelected(itemNo)) continue;
            m_Busy = true;
            m_ShikakeKinoko->TapKinokoButton(process, itemNo, Callback(this, [this] { m_Busy = false; }));
            return;
        }
        // Nothing that they could resize is held: the mushroom only wobbles.
        m_ShikakeKinoko->Wobble(process == "Big");
    }

    Ref<R111ShikakeKinoko> m_ShikakeKinoko;
    bool m_Busy = false;
};
DOORS_COMPONENT(R111ShikakeKinokoScreen, BASE(UnitShikake), OPERATIONS(OnBigButton, OnSmallButton));

}  // namespace doors::r111
