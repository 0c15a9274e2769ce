// The cook mouse at the stove. Handed an ingredient, it throws the pieces one by one into the pot, each on an arc of
// its own; after the fifth it throws the lid on too, and later lifts it off the finished stew.
#include "engine/draw/camera.h"
#include "engine/motion/animator.h"
#include "rooms/r106/controller.h"

namespace doors {

using namespace r106;

namespace {

// The mouse's numbers are those of its corner of the kitchen, "CharaObj": what it lets go of stays there.
constexpr Vec3 kPot{-13.09066f, 2.931694f, -2.358078f}, kLidOnPot{-13.09066f, 3.196231f, -2.358078f};
// The plate shrinks away and the lid grows out at nearly the same spot, under 0.1 apart.
constexpr Vec3 kPlateAway{-13.6f, 2.639f, -1.331f}, kLidFetchedFrom{-13.555f, 2.663f, -1.289f};
constexpr Vec3 kLidHeld{-13.413f, 2.83f, -1.531f}, kLidHeldEuler{14.153f, 0, 24.637f};
// The lid lifts straight up: x and z are those of kLidOnPot, and y is about 0.345 higher.
constexpr Vec3 kSteamAt{-13.09066f, 3.21f, -2.358078f}, kLidLifted{-13.09066f, 3.541f, -2.358078f};
constexpr Vec3 kLidLiftedEuler{-17.593f, -2.393f, 34.23f}, kCameraCloser{-10.327f, 4.417f, -0.773f};
// Applies once the plate hangs from the arm. The lid gets the same scale of 0.01 when it is put
// there.
const Pose kPlateInHand = {
    .position = Vec3{-0.00188f, 0.00117f, -0.00039f}, .euler = Vec3{-71.667f, 95.78f, 79.91f}, .scale = Vec3(0.01f)};
constexpr Vec3 kFacingFront{0, 60, 0}, kFacingPot{0, 120, 0};
// The rattle lifts the lid by less than 0.01 from its rest at y = 3.196231.
constexpr float kRattleY = 3.204f, kRattleTilt = 2.8f, kRattleStep = 0.2f;

struct Throw {
    std::string_view piece;
    float height, seconds;
    Vec3 endEuler;
    // For the piece that lands last: how long after it the plate is put away.
    std::optional<float> plateAfter;
};

// The row is m_UketottaItem, 0 to 4. Just one piece in a row has plateAfter, and it is the one
// with the longest flight: without it the plate would stay in hand and no next screen would
// follow, and a second one would put the plate away twice.
const std::array<std::vector<Throw>, 5> kThrows{{
    {{"r106_nezumi_ninjin1", 0.8f, 1, {-194.131f, -19.521f, -0.046997f}, {}},
     {"r106_nezumi_ninjin2", 1.2f, 1.2f, {-75.505f, -93.303f, 46.009f}, 0.4f}},
    {{"r106_nezumi_tamanegi1", 0.8f, 1, {-98.056f, 0, -0.008972f}, {}},
     {"r106_nezumi_tamanegi2", 1.4f, 1.5f, {54.028f, -123.255f, 213.209f}, 0.4f},
     {"r106_nezumi_tamanegi3", 1.1f, 1.2f, {-52.42f, -41.176f, 47.797f}, {}}},
    {{"r106_nezumi_jyagaimo1", 1.4f, 1.5f, {-39.134f, 57.646f, -68.766f}, 0.4f},
     {"r106_nezumi_jyagaimo2", 1.2f, 1.4f, {-22.586f, 69.716f, -46.159f}, {}},
     {"r106_nezumi_jyagaimo3", 0.8f, 1.2f, {-27.898f, 159.065f, -194.289f}, {}},
     {"r106_nezumi_jyagaimo4", 0.6f, 1, {-3.179f, 50.898f, -48.886f}, {}},
     {"r106_nezumi_jyagaimo5", 1, 1.3f, {-44.573f, 67.853f, -119.453f}, {}}},
    {{"r106_nezumi_broccoli1", 1.4f, 1.5f, {-39.796f, -23.785f, 68.471f}, 0.4f},
     {"r106_nezumi_broccoli2", 1.2f, 1.4f, {-8.091001f, 78.43501f, -47.364f}, {}},
     {"r106_nezumi_broccoli3", 1, 1.3f, {13.905f, 106.342f, -264.623f}, {}},
     {"r106_nezumi_broccoli4", 0.8f, 1.2f, {-27.912f, 99.54501f, -93.39301f}, {}},
     {"r106_nezumi_broccoli5", 0.6f, 1.1f, {-28.795f, 133.556f, -106.597f}, {}}},
    {{"r106_nezumi_meet1", 1, 1, {-1.573f, 166.201f, -168.062f}, 0.8f}},
}};

// One past the last row of kThrows, so the end of the same throwing animation can also stand for
// the lid.
constexpr int kLid = 5;

}  // namespace

// One gift runs through a chain of callbacks: Uketoru puts the plate in hand, CoTake triggers
// "ireru", AnimationEventEndItemIreru lets the pieces fly, and the last landing calls ShimauSara.
// That ends in the next screen or, once the stew is cooked, in CoFetchLid, which goes through
// "ireru" again with the lid. UgokasuNabeFuta starts the serving separately.
class R106CharaNezumi : public Component {
public:
    Ref<Animator> m_Animator;
    NodeRef m_LowArmLTransform, m_NabeBeefStewObj;
    Template m_NinjinPrefab, m_TamanegiPrefab, m_JyagaimoPrefab, m_BroccoliPrefab, m_MeetPrefab, m_NabeFutaPrefab,
        m_EffNabeSteamPrefab;

    // The number picks the row of kThrows, and the pieces named there are looked up in this plate,
    // so number and prefab have to belong together.
    void UketoruNinjin() { Uketoru(0, m_NinjinPrefab); }
    void UketoruTamanegi() { Uketoru(1, m_TamanegiPrefab); }
    void UketoruJyagaimo() { Uketoru(2, m_JyagaimoPrefab); }
    void UketoruBroccoli() { Uketoru(3, m_BroccoliPrefab); }
    void UketoruMeet() { Uketoru(4, m_MeetPrefab); }

    void AnimationEventEndItemIreru() {
        if (m_UketottaItem >= 0 && m_UketottaItem < kLid)
            ThrowIngredient(kThrows[m_UketottaItem]);
        else
            ThrowLid();
    }
    void SetStatusTaiki() {
        m_Animator->Play("taiki");
        GetNode().SetEuler(kFacingFront);
    }
    void NezumiMukuNabe() { GetNode().SetEuler(kFacingPot); }
    // The lid is there only after it has been thrown in this visit; without it, the stew is served at once.
    void UgokasuNabeFuta() {
        // Both ways end in the same message and screen; with a lid they are reached at the end of
        // OpenLid.
        if (!m_NabeFutaObj) {
            SendToRoom("DispDinnerSet");
            GoToScreen(kDinnerScreen);
            return;
        }
        Run(CoServeStew());
    }
    void PlayNabeIreruSound() { SendToRoom("PlayNabeZairyoSound"); }

    // Height is how far above the straight line from start to end the arc's top lies, at t = 0.5.
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t) {
        float c = std::clamp(t, 0.f, 1.f);
        Vec3 at = start + (end - start) * c;
        // t - t * t peaks at 0.25, so the factor 4 makes the top equal height. From y = 2 to y = 3
        // with height 0.8, t = 0.5 gives 2.5 + 0.8 = 3.3; at t = 0 and t = 1 the arc adds nothing.
        at.y = start.y + (end.y - start.y) * c + 4 * (height * t - height * t * t);
        return at;
    }

private:
    void Start() override {
        SetStatusTaiki();
        m_NabeBeefStewObj->Hide();
    }

    // The positions at the top of the file are in this node's space, so whatever moves to them has
    // to be its child first.
    NodeRef Kitchen() const { return GetNode().Parent(); }
    // Out of the mouse's hand, where it stands in the kitchen.
    void LetGo(NodeRef thing) const { thing->SetParent(Kitchen(), Keep::World); }

    // The ingredient is noted before the animation starts, because the event at the throw has
    // nothing else to tell it which row to use.
    void Uketoru(int ingredient, const Template& plate) {
        m_UketottaItem = ingredient;
        m_Animator->Play("uketoru");
        m_Plate = Instantiate(plate, m_LowArmLTransform);
        kPlateInHand.ApplyTo(m_Plate);
        Run(CoTake());
    }
    // Nothing is thrown here: the pieces leave when the animation reports back through
    // AnimationEventEndItemIreru.
    Routine CoTake() {
        co_await Seconds(1);
        GoToScreen(kMouseTookScreen);
        co_await Seconds(1);
        m_Animator->SetTrigger("ireru");
    }

    // All pieces of one ingredient fly at once, each tumbling to its own end.
    void ThrowIngredient(const std::vector<Throw>& throws) {
        // The callbacks below hold their own copy of this reference, so they put away this very
        // plate whatever m_Plate holds by then.
        NodeRef plate = m_Plate;
        if (!plate) return;
        for (const Throw& each : throws) {
            NodeRef piece = plate->Find(each.piece);
            // Has to come before Position(): only as a child of the kitchen is the start in the
            // same space as kPot. It also frees the piece from the movement of the arm.
            LetGo(piece);
            Vec3 start = piece->Position();
            float height = each.height;
            // Linear, since the parabola already slows the piece towards the top and speeds it up
            // on the way down.
            AnimateValue(piece, 0, 1, each.seconds,
                         [piece, start, height](float t) { piece->SetPosition(Parabola(start, kPot, height, t)); })
                .Easing(Ease::Linear)
                .Then(this, [this, piece, plate, after = each.plateAfter] {
                    PlayNabeIreruSound();
                    piece->Destroy();
                    // For the carrot, the second piece lands after 1.2 s, the plate starts to move
                    // 0.4 s later and is gone 0.4 s after that, 2 s after the throw.
                    if (after) ShimauSara(plate, *after);
                });
            Animate(piece).TurnTo(each.endEuler, each.seconds);
        }
    }

    // The plate leaves the arm at once, while the mouse's animation starts, but it waits out the
    // delay before it moves and shrinks.
    void ShimauSara(NodeRef plate, float delay) {
        LetGo(plate);
        m_Animator->SetTrigger("shimau");
        Animate(plate).ScaleTo(0.1f, 0.4f).Delay(delay);
        // Both tweens have the same delay and length, so the follow-up hangs on one of them alone.
        Animate(plate).MoveTo(kPlateAway, 0.4f).Delay(delay).Then(this, [this, plate] {
            plate->Destroy();
            // The screen saves this event before it sends the fifth ingredient's message, so it is
            // already set when that plate is gone.
            if (Once(kStewCooked))
                Run(CoFetchLid());
            else
                GoToScreenAfter(*this, kMouseWantsMoreScreen, 1.5f);
        });
    }

    Routine CoFetchLid() {
        SendTo(tag::kPanelWall, "RemoveBackScreenTable", static_cast<int>(kMouseHandScreen));
        co_await Seconds(0.5f);
        m_Animator->SetTrigger("dozo");
        co_await Seconds(0.5f);
        // The lid begins as the kitchen's child, since its way into the hand is given in kitchen
        // coordinates, and joins the arm on arrival.
        m_NabeFutaObj = Instantiate(m_NabeFutaPrefab, Kitchen());
        m_NabeFutaObj->SetPosition(kLidFetchedFrom);
        m_NabeFutaObj->SetRotation({1, 0, 0, 0});
        m_NabeFutaObj->SetScale(0.2f);
        Animate(m_NabeFutaObj).MoveTo(kLidHeld, 0.4f).Delay(0.5f);
        Animate(m_NabeFutaObj).TurnTo(kLidHeldEuler, 0.4f).Delay(0.5f);
        // Move, turn and scale run side by side and end 0.9 s from here; this one carries the
        // follow-up for all three.
        Animate(m_NabeFutaObj).ScaleTo(1, 0.4f).Delay(0.5f).Then(this, [this] {
            m_NabeFutaObj->SetParent(m_LowArmLTransform, Keep::World);
            m_NabeFutaObj->SetScale(0.01f);
            Run(CoThrowLidSoon());
        });
    }
    Routine CoThrowLidSoon() {
        co_await Seconds(1);
        // Set before the trigger, so that the event at the end of the animation goes to ThrowLid
        // instead of a row of kThrows.
        m_UketottaItem = kLid;
        m_Animator->SetTrigger("ireru");
    }

    // Unlike the pieces, the lid is kept after landing: UgokasuNabeFuta tests for it, and Rattle
    // and OpenLid move it.
    void ThrowLid() {
        NodeRef lid = m_NabeFutaObj;
        if (!lid) return;
        LetGo(lid);
        Vec3 start = lid->Position();
        AnimateValue(lid, 0, 1, 1, [lid, start](float t) { lid->SetPosition(Parabola(start, kLidOnPot, 1.1f, t)); })
            .Easing(Ease::Linear)
            .Then(this, [this] { GoToScreenAfter(*this, kLidOnScreen, 1); });
        // Level after 0.8 s, so it no longer turns when it lands at 1 s.
        Animate(lid).TurnTo(Vec3(0), 0.8f);
    }

    // A rattle takes 1.2 s of its 2 s, which leaves a rest of 0.8 s; the lid opens 6 s after the
    // start.
    Routine CoServeStew() {
        SetStatusTaiki();
        m_NabeBeefStewObj->Show();
        for (int rattle = 0; rattle < 3; ++rattle) {
            Rattle();
            co_await Seconds(2);
        }
        OpenLid();
    }

    void Rattle() const {
        const Animate lid(m_NabeFutaObj);
        // Six steps of 0.2 s: up, a tilt to either side about z, the same about x, then level. The
        // joined move lowers the lid during that last step, so it ends just as it lay before and
        // can rattle again.
        Sequence()
            .Append(lid.MoveTo(Axis::y, kRattleY, kRattleStep))
            .Append(lid.TurnTo({0, 0, -kRattleTilt}, kRattleStep))
            .Append(lid.TurnTo({0, 0, kRattleTilt}, kRattleStep))
            .Append(lid.TurnTo({-kRattleTilt, 0, 0}, kRattleStep))
            .Append(lid.TurnTo({kRattleTilt, 0, 0}, kRattleStep))
            .Append(lid.TurnTo(Vec3(0), kRattleStep))
            .Join(lid.MoveTo(Axis::y, kLidOnPot.y, kRattleStep));
    }

    void OpenLid() {
        NodeRef steam = Instantiate(m_EffNabeSteamPrefab, Kitchen());
        steam->SetPosition(kSteamAt);
        steam->SetEuler({-90, 0, 0});
        SendToRoom("PlayKanseiBeefStewSound");
        Animate(m_NabeFutaObj).MoveTo(kLidLifted, 1);
        Animate(m_NabeFutaObj).TurnTo(kLidLiftedEuler, 1);
        // The camera moves in world space, so the kitchen's point is converted; w = 1 makes the
        // kitchen's own position count.
        Vec3 closer = Kitchen()->WorldMatrix() * glm::vec4(kCameraCloser, 1);
        // The lid is up after 1 s, the camera arrives after 5 s, and dinner is shown 1 s later.
        // Lid and stew stay in view until then.
        Animate(Camera::Main()->GetNode()).MoveToWorld(closer, 5).Then(this, [this] {
            After(1, [this] {
                SendToRoom("DispDinnerSet");
                GoToScreen(kDinnerScreen);
                m_NabeFutaObj->Destroy();
                m_NabeBeefStewObj->Hide();
            });
        });
    }

    NodeRef m_Plate, m_NabeFutaObj;
    // 0 to 4 for an ingredient, kLid for the lid.
    int m_UketottaItem = 0;
};
DOORS_COMPONENT(R106CharaNezumi,
                FIELDS(m_Animator, m_LowArmLTransform, m_NabeBeefStewObj, m_NinjinPrefab, m_TamanegiPrefab,
                       m_JyagaimoPrefab, m_BroccoliPrefab, m_MeetPrefab, m_NabeFutaPrefab, m_EffNabeSteamPrefab),
                OPERATIONS(UketoruNinjin, UketoruTamanegi, UketoruJyagaimo, UketoruBroccoli, UketoruMeet,
                           AnimationEventEndItemIreru, SetStatusTaiki, NezumiMukuNabe, UgokasuNabeFuta,
                           PlayNabeIreruSound));

namespace {

// The message has to be spelled like an operation of R106CharaNezumi, and the bubble like a node
// below the screen.
struct Wanted {
    int item, eventNo;
    std::string_view message, bubble;
};
constexpr std::array<Wanted, 5> kWanted{{
    {kCarrot, kCarrotGiven, "UketoruNinjin", "FukidashiImageNinjin"},
    {kOnion, kOnionGiven, "UketoruTamanegi", "FukidashiImageTamanegi"},
    {kPotato, kPotatoGiven, "UketoruJyagaimo", "FukidashiImageJyagaimo"},
    {kBroccoli, kBroccoliGiven, "UketoruBroccoli", "FukidashiImageBroccoli"},
    {kMeat, kMeatGiven, "UketoruMeet", "FukidashiImageMeet"},
}};

}  // namespace

// The mouse's screen: a bubble shows what it wants next, and a tap with that in hand gives it.
class R106ShikakeNezumiScreen : public Component {
public:
    void OnNezumiButton() {
        // The flag goes up with the first tap and comes down again only when nothing fitting was
        // in hand. After a gift it stays up, so a second tap cannot give twice.
        if (std::exchange(m_OnButton, true) || Once(kStewCooked)) return;
        // Whatever is still in the table and selected is accepted, even if the bubble shows
        // another ingredient.
        auto given = std::ranges::find_if(kWanted, [](const Wanted& one) { return IsItemSelected(one.item); });
        if (given == kWanted.end()) {
            // Nothing that it wants is in hand: it says so, and waits.
            PlaySound("PlayLockKeySound");
            m_OnButton = false;
            return;
        }
        HideBubbles();
        // Saved before the check of all five, which counts this gift too. The order in which the
        // five are given does not matter.
        SaveEvent(given->eventNo);
        if (AreAllEventsSet({kCarrotGiven, kOnionGiven, kPotatoGiven, kBroccoliGiven, kMeatGiven}))
            SaveEvent(kStewCooked);
        DeleteItem(given->item);
        StartCinema();
        m_CharaNezumiObj->Send(given->message);
    }

private:
    void OnCreate() override { m_CharaNezumiObj = RoomObject(kMousePath); }
    void Start() override {
        for (size_t i = 0; i < kWanted.size(); ++i) m_Bubbles[i] = Find(kWanted[i].bubble);
        SetDispFukidashi();
    }
    void HideBubbles() {
        for (NodeRef bubble : m_Bubbles) bubble->Hide();
    }
    // The first ingredient still wanted that the player has found; or else the first still wanted.
    void SetDispFukidashi() {
        HideBubbles();
        if (Once(kStewCooked)) return;
        auto wanted = [](const Wanted& one) { return Until(one.eventNo); };
        // With the carrot given, the onion not yet found and the potato found, the potato is
        // shown; with none of the rest found, it is the onion.
        auto found =
            std::ranges::find_if(kWanted, [&](const Wanted& one) { return wanted(one) && IsItemTaken(one.item); });
        if (found == kWanted.end()) found = std::ranges::find_if(kWanted, wanted);
        if (found != kWanted.end()) m_Bubbles[found - kWanted.begin()]->Show();
    }

    NodeRef m_CharaNezumiObj;
    // In the order of kWanted, so that a position found there is also the bubble's index.
    std::array<NodeRef, kWanted.size()> m_Bubbles;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R106ShikakeNezumiScreen, OPERATIONS(OnNezumiButton));

}  // namespace doors
