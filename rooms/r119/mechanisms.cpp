// The candles, the flower pots, the second room's bookshelf, and the small units: the bolts, the swing's cushion,
// the window rope, the skylight's keyhole, the screen on which the candles are lit, and the cloud that drifts.
#include "core/core.h"
#include "rooms/r119/controller.h"

namespace doors {

using namespace r119;

namespace {

// A candle stands 0.16 high, and its lit flame sits 0.018 over its wax.
constexpr float kCandleHeight = 0.16f, kFlameOverWax = 0.018f, kMeltTime = 2.5f;
constexpr float kFlameStep = 0.5f, kPotLiftTime = 0.5f, kPotDropTime = 0.3f, kPotTurn = 180, kBookTime = 0.2f;

}  // namespace

// Five candles in a row. Slots 1 and 4 stand from the start; the player brings the others. Lit, they melt to five
// flame heights, the clue of the sliders.
class R119ShikakeCandle : public Component {
public:
    static constexpr int kSlots = 5;
    // Solved, they stand in the order 3, 5, 4, 1, 2: the slot of each candle.
    static constexpr std::array<int, kSlots> kSolvedPlace{3, 4, 0, 2, 1};

    std::vector<NodeRef> m_CandleObj = std::vector<NodeRef>(kSlots);
    Template m_EffCandleFireTemplate;
    std::vector<Vec3> m_EffCandleFirePos{{-19.229f, 1.8223f, -12.367f},
                                         {-19.229f, 1.8223f, -12.5f},
                                         {-19.229f, 1.8223f, -12.633f},
                                         {-19.229f, 1.8223f, -12.766f},
                                         {-19.229f, 1.8223f, -12.899f}};
    std::vector<Vec3> m_EffCandleToketaFirePos{{-19.229f, 1.6876f, -12.367f},
                                               {-19.229f, 1.6391f, -12.5f},
                                               {-19.229f, 1.7735f, -12.633f},
                                               {-19.229f, 1.5898f, -12.766f},
                                               {-19.229f, 1.7311f, -12.899f}};
    NodeRef m_CandleToketaObj;

    void InitProc() {
        if (Once(kCandlesLit)) {
            SaveEvent(kCandlesMelted);
            return DispCandleToketa();
        }
        DeleteFlames();
        ShowByEvent({{m_CandleObj[0], Once(kCandleSlot0Set)},
                     {m_CandleObj[2], Once(kCandleSlot2Set)},
                     {m_CandleObj[3], Once(kCandleSlot3Set)},
                     {m_CandleToketaObj, false}});
        for (int candle = 0; candle < kSlots; ++candle)
            m_CandleObj[candle]->SetPosition(m_PlacedPos[Once(kCandleOrderSolved) ? kSolvedPlace[candle] : candle]);
    }
    void SetCandle(int slot) { m_CandleObj.at(slot)->Show(); }
    void FireCandle() { Run(CoFireCandle()); }
    void DispCandleToketa() {
        DeleteFlames();
        for (NodeRef candle : m_CandleObj) candle->Hide();
        m_CandleToketaObj->Show();
        for (int slot = 0; slot < kSlots; ++slot) m_EffCandleFireObj[slot] = MakeFlame(m_EffCandleToketaFirePos[slot]);
    }
    void DispEffCandleFire() { ShowFlames(true); }
    void UnDispEffCandleFire() { ShowFlames(false); }
    void BackUpEffCandleFireActiveSelf() {
        for (int slot = 0; slot < kSlots; ++slot)
            m_EffCandleFireActiveSelfBK[slot] = m_EffCandleFireObj[slot] && m_EffCandleFireObj[slot]->IsActiveSelf();
    }
    void ModosuEffCandleFireActiveSelf() {
        for (int slot = 0; slot < kSlots; ++slot)
            if (m_EffCandleFireObj[slot]) m_EffCandleFireObj[slot]->SetActive(m_EffCandleFireActiveSelfBK[slot]);
    }

private:
    void OnCreate() override {
        for (NodeRef candle : m_CandleObj) m_PlacedPos.push_back(candle->Position());
    }
    bool IsBusy() const override { return m_Lighting; }

    Routine CoFireCandle() {
        m_Lighting = true;
        StartCinema();
        co_await Seconds(kFlameStep);
        for (int slot = 0; slot < kSlots; ++slot) {
            SendToRoom("PlayFireSound");
            if (m_EffCandleFireObj[slot]) m_EffCandleFireObj[slot]->Destroy();
            m_EffCandleFireObj[slot] = MakeFlame(m_EffCandleFirePos[slot]);
            co_await Seconds(kFlameStep);
        }
        // They burn down in view, each to its own height, the flames sinking with the wax.
        SendToRoom("PlaySmokeSound");
        for (int candle = 0; candle < kSlots; ++candle) {
            const int slot = kSolvedPlace[candle];
            const float height =
                m_EffCandleToketaFirePos[slot].y - kFlameOverWax - m_CandleObj[candle]->WorldPosition().y;
            Animate(m_CandleObj[candle])
                .ScaleTo(Vec3(1, std::max(height, 0.0f) / kCandleHeight, 1), kMeltTime)
                .Easing(Ease::InOutSine);
            if (m_EffCandleFireObj[slot])
                Animate(m_EffCandleFireObj[slot])
                    .MoveToWorld(Axis::y, m_EffCandleToketaFirePos[slot].y, kMeltTime)
                    .Easing(Ease::InOutSine);
        }
        co_await Seconds(kMeltTime);
        SaveEvent(kCandlesMelted);
        DispCandleToketa();
        for (NodeRef candle : m_CandleObj) candle->SetScale(Vec3(1));
        EndCinema();
        m_Lighting = false;
    }
    NodeRef MakeFlame(Vec3 at) {
        NodeRef flame = Instantiate(m_EffCandleFireTemplate, GetNode());
        flame->SetWorldPosition(at);
        return flame;
    }
    void DeleteFlames() {
        for (NodeRef& flame : m_EffCandleFireObj) {
            if (flame) flame->Destroy();
            flame = {};
        }
    }
    void ShowFlames(bool shown) {
        for (NodeRef flame : m_EffCandleFireObj)
            if (flame) flame->SetActive(shown);
    }

    std::array<NodeRef, kSlots> m_EffCandleFireObj;
    std::array<bool, kSlots> m_EffCandleFireActiveSelfBK{};
    std::vector<Vec3> m_PlacedPos;
    bool m_Lighting = false;
};
DOORS_COMPONENT(R119ShikakeCandle,
                FIELDS(m_CandleObj, m_EffCandleFireTemplate, m_EffCandleFirePos, m_EffCandleToketaFirePos,
                       m_CandleToketaObj),
                OPERATIONS(InitProc, FireCandle, DispCandleToketa, DispEffCandleFire, UnDispEffCandleFire,
                           BackUpEffCandleFireActiveSelf, ModosuEffCandleFireActiveSelf));

// Where the player's three candles go. The third sends the player to the row of five at once.
class R119ShikakeSetCandleScreen : public Component {
public:
    void OnCandleButton() {
        struct Placing {
            int item, eventNo, slot;
        };
        static constexpr Placing kPlacings[] = {
            {kCandle1, kCandleSlot0Set, 0}, {kCandle2, kCandleSlot2Set, 2}, {kCandle3, kCandleSlot3Set, 3}};
        for (const Placing& placing : kPlacings)
            if (IsItemSelected(placing.item)) return SetItemCandleProc(placing.eventNo, placing.item, placing.slot);
    }

private:
    void SetItemCandleProc(int eventNo, int item, int slot) {
        SaveEvent(eventNo);
        DeleteItem(item);
        RoomObject(kCandlePath)->Get<R119ShikakeCandle>()->SetCandle(slot);
        if (!AreAllEventsSet({kCandleSlot0Set, kCandleSlot2Set, kCandleSlot3Set})) return PlaySound("PlaySetItemSound");
        SaveEvent(kAllCandlesSet);
        PlaySound("PlayLockKeySound");
        GoToScreen(kCandlesSetScreen);
    }
};
DOORS_COMPONENT(R119ShikakeSetCandleScreen, OPERATIONS(OnCandleButton));

// Leaving the screen on which the candles were lit melts them. A room left for the title has no room to save in.
class R119Screen905 : public Component {
    void OnDestroy() override {
        if (!IsRoomSelected() || !Between(kCandlesLit, kCandlesMelted)) return;
        SaveEvent(kCandlesMelted);
        if (NodeRef room = TryFindTagged(tag::kRoomController))
            if (NodeRef candles = room->TryFind(kCandlePath)) candles->Send("DispCandleToketa");
    }
};
DOORS_COMPONENT(R119Screen905);

// Four pots that turn round where they stand to show the letter on each one's back.
class R119ShikakeHachiue : public Component {
public:
    using onTapHachiueComplete = Callback;
    static constexpr int kPots = 4;

    std::vector<NodeRef> m_HachiueObj = std::vector<NodeRef>(kPots);
    std::vector<Vec3> m_PickUpPos{
        {8.894588f, 1.0f, -5.82f}, {8.486372f, 1.0f, -5.82f}, {8.089748f, 1.0f, -5.82f}, {7.693347f, 1.0f, -5.82f}};

    void InitProc() { m_OnPickUp.fill(false); }
    void TapHachiue(int pot, const onTapHachiueComplete& done) {
        NodeRef model = m_HachiueObj.at(pot);
        if (!m_OnPickUp.at(pot)) {
            SaveEvent(kPot1Lifted + pot);
            m_OnPickUp[pot] = true;
            PlaySound("PlayShikakeSlideOpenSound");
            Animate(model).TurnBy({0, kPotTurn, 0}, kPotLiftTime);
            Animate(model).MoveTo(m_PickUpPos.at(pot), kPotLiftTime).Then(this, [done] { done(); });
            return;
        }
        m_OnPickUp[pot] = false;
        Animate(model).TurnBy({0, -kPotTurn, 0}, kPotDropTime);
        Animate(model).MoveTo(m_HachiuePosBK.at(pot), kPotDropTime).Then(this, [done] {
            PlaySound("PlaySetItemSound");
            done();
        });
    }
    // Also in the middle of a lift: its tweens stop, so that they cannot carry the pot off again.
    void ModosuHachiue() {
        ResetHachiuePosForHint();
        m_OnPickUp.fill(false);
    }
    void ResetHachiuePosForHint() {
        for (int pot = 0; pot < kPots; ++pot) Stand(pot, m_HachiuePosBK[pot], Vec3(0));
    }
    void PickUpHachiuePosForHint(int pot) { Stand(pot, m_PickUpPos.at(pot), {0, kPotTurn, 0}); }

private:
    void OnCreate() override {
        for (NodeRef pot : m_HachiueObj) m_HachiuePosBK.push_back(pot->Position());
    }
    void Stand(int pot, Vec3 at, Vec3 euler) {
        NodeRef model = m_HachiueObj.at(pot);
        Animate(model).KillAll();
        model->SetPosition(at);
        model->SetEuler(euler);
    }

    std::vector<Vec3> m_HachiuePosBK;
    std::array<bool, kPots> m_OnPickUp{};
};
DOORS_COMPONENT(R119ShikakeHachiue, FIELDS(m_HachiueObj, m_PickUpPos),
                OPERATIONS(InitProc, ModosuHachiue, ResetHachiuePosForHint, PickUpHachiuePosForHint));

class R119ShikakeHachiueScreen : public Component {
public:
    int m_HachiueNo = 0;

    void OnHachiueButton() {
        if (std::exchange(m_OnButton, true)) return;
        Pots()->TapHachiue(m_HachiueNo, {this, [this] { m_OnButton = false; }});
    }

private:
    Ref<R119ShikakeHachiue> Pots() const { return RoomObject(kPotPath)->Get<R119ShikakeHachiue>(); }
    void OnDestroy() override {
        if (NodeRef room = TryFindTagged(tag::kRoomController))
            if (NodeRef pots = room->TryFind(kPotPath)) pots->Send("ModosuHachiue");
    }

    bool m_OnButton = false;
};
DOORS_COMPONENT(R119ShikakeHachiueScreen, FIELDS(m_HachiueNo), OPERATIONS(OnHachiueButton));

// Four groups of books in the second room, each with a cycle in which every book slides out once and back once.
class R119ShikakeHondanaBook : public Component {
public:
    using onMoveBookComplete = Callback;
    enum Group { LU, LD, RU, RD, kGroups };

    std::vector<NodeRef> m_LUBookObj, m_LDBookObj, m_RUBookObj, m_RDBookObj;
    std::vector<int> m_LUBookIndex{2, 2, 1, 0, 0, 1}, m_LDBookIndex{0, 0, 1, 2, 2, 1},
        m_RUBookIndex{0, 0, 1, 2, 3, 3, 2, 1}, m_RDBookIndex{2, 2, 1, 0, 0, 1};
    std::vector<float> m_LuBookMoveZValue{-5.64095f, -5.7428f, -5.6718f, -5.6016f, -5.50036f, -5.57059f},
        m_LDBookMoveZValue{-5.602f, -5.502f, -5.5721f, -5.6425f, -5.74259f, -5.67223f},
        m_RUBookMoveZValue{-7.46594f, -7.3652f, -7.4354f, -7.5059f, -7.5757f, -7.6767f, -7.60634f, -7.53612f},
        m_RDBookMoveZValue{-7.50485f, -7.6074f, -7.5375f, -7.4672f, -7.36452f, -7.43462f};

    void InitProc() { m_Pass.fill(0); }
    void MoveBook(int group, const onMoveBookComplete& done) {
        static constexpr std::array<int, kGroups> kEvents{kBooksLUMoved, kBooksLDMoved, kBooksRUMoved, kBooksRDMoved};
        const std::vector<int>& index =
            *std::array{&m_LUBookIndex, &m_LDBookIndex, &m_RUBookIndex, &m_RDBookIndex}[group];
        const std::vector<float>& z =
            *std::array{&m_LuBookMoveZValue, &m_LDBookMoveZValue, &m_RUBookMoveZValue, &m_RDBookMoveZValue}[group];
        const std::vector<NodeRef>& books = *std::array{&m_LUBookObj, &m_LDBookObj, &m_RUBookObj, &m_RDBookObj}[group];
        SaveEvent(kEvents[group]);
        int& pass = m_Pass[group];
        pass = pass + 1 < static_cast<int>(index.size()) ? pass + 1 : 0;
        PlaySound("PlayTakeBookSound");
        Animate(books.at(index.at(pass))).MoveTo(Axis::z, z.at(pass), kBookTime).Then(this, [done] { done(); });
    }
    void MoveLUBook(const onMoveBookComplete& done) { MoveBook(LU, done); }
    void MoveLDBook(const onMoveBookComplete& done) { MoveBook(LD, done); }
    void MoveRUBook(const onMoveBookComplete& done) { MoveBook(RU, done); }
    void MoveRDBook(const onMoveBookComplete& done) { MoveBook(RD, done); }

private:
    std::array<int, kGroups> m_Pass{};
};
DOORS_COMPONENT(R119ShikakeHondanaBook,
                FIELDS(m_LUBookObj, m_LDBookObj, m_RUBookObj, m_RDBookObj, m_LUBookIndex, m_LDBookIndex, m_RUBookIndex,
                       m_RDBookIndex, m_LuBookMoveZValue, m_LDBookMoveZValue, m_RUBookMoveZValue, m_RDBookMoveZValue),
                OPERATIONS(InitProc));

// A group of books, tapped: one book slides, and the next tap waits for it.
template <int Group>
class R119ShikakeBookScreen : public Component {
public:
    void OnBookButton() {
        if (std::exchange(m_OnButton, true)) return;
        RoomObject(kBookPath)->Get<R119ShikakeHondanaBook>()->MoveBook(Group, {this, [this] { m_OnButton = false; }});
    }

private:
    bool m_OnButton = false;
};
class R119ShikakeLUBookScreen : public R119ShikakeBookScreen<R119ShikakeHondanaBook::LU> {};
class R119ShikakeLDBookScreen : public R119ShikakeBookScreen<R119ShikakeHondanaBook::LD> {};
class R119ShikakeRUBookScreen : public R119ShikakeBookScreen<R119ShikakeHondanaBook::RU> {};
class R119ShikakeRDBookScreen : public R119ShikakeBookScreen<R119ShikakeHondanaBook::RD> {};
DOORS_COMPONENT(R119ShikakeLUBookScreen, OPERATIONS(OnBookButton));
DOORS_COMPONENT(R119ShikakeLDBookScreen, OPERATIONS(OnBookButton));
DOORS_COMPONENT(R119ShikakeRUBookScreen, OPERATIONS(OnBookButton));
DOORS_COMPONENT(R119ShikakeRDBookScreen, OPERATIONS(OnBookButton));

// One of the two bolts of the rooftop's ladder, undone with the spanner. The second finishes the step.
class R119ShikakeBoltScreen : public Component {
public:
    int m_EventNo = 0;
    std::string m_HazusuBoltMessage;
    std::string m_BoltPath;

    // Without the spanner, the nut only rattles on its bolt, with the refusal's sound and the padlock.
    void OnBoltButton() {
        if (Once(m_EventNo)) return;
        if (!IsItemSelected(kSpanner)) {
            if (NodeRef bolt = RoomObject(m_BoltPath)) bolt->Send("OnRattle");
            return;
        }
        SaveEvent(m_EventNo);
        SendToRoom(m_HazusuBoltMessage);
        if (!AreAllEventsSet({kBoltLRemoved, kBoltRRemoved})) return;
        SaveEvent(kBothBoltsRemoved);
        DeleteItem(kSpanner);
        StartCinema();
        GoToScreenAfter(*this, kBoltsRemovedScreen, 1);
    }
};
DOORS_COMPONENT(R119ShikakeBoltScreen, FIELDS(m_EventNo, m_HazusuBoltMessage, m_BoltPath), OPERATIONS(OnBoltButton));

// The swing's cushion: the first tap lifts it, the next looks under it while the marble lies there.
class R119ShikakeCusionScreen : public Component {
public:
    void OnCusionButton() {
        if (!std::exchange(m_OnUpCusion, true)) return SendToRoom("MochiageruCusion");
        if (Until(kMarbleTaken)) GoToScreen(kCushionScreen);
    }

private:
    bool m_OnUpCusion = false;
};
DOORS_COMPONENT(R119ShikakeCusionScreen, OPERATIONS(OnCusionButton));

// The window's rope, cut with the knife's open blade. Cutting folds the knife again.
class R119ShikakeMadoRopeScreen : public Component {
public:
    void OnRopeButton() {
        if (Once(kRopeCut)) return GoToScreen(kRopeCutScreen);
        // The rope is too tough for anything but the knife's open blade: a tap only sets it swaying, with the
        // refusal's sound that its rattle plays.
        if (!IsItemSelected(kKeyKnife) || Until(kKnifeUnfolded))
            return FindTagged(tag::kRoomController)->Get<Room119Controller>()->m_MadoRopeObj->Send("OnRattle");
        SaveEvent(kRopeCut);
        ClearEvent(kKnifeUnfolded);
        SendToAll(tag::kItemCell, "ChangeItemImageOnly", ChangeItemInfo{kOpenKnifeSprite, kKeyKnife});
        DeselectItems();
        auto selected = std::ranges::find(App::itemInfo, Const::ItemInfo::SELECT_ITEM);
        if (selected != App::itemInfo.end()) {
            *selected = Const::ItemInfo::GET_ITEM;
            App::SaveItemInfoProc();
        }
        SendToRoom("CutMadoRope");
        // Freed, the ladder swings down; the view steps back so that it is seen whole as it comes.
        GoToScreen(kRopeCutScreen);
    }
};
DOORS_COMPONENT(R119ShikakeMadoRopeScreen, OPERATIONS(OnRopeButton));

// The skylight opens with the knife's key end, folded.
class R119ShikakeTenmadoKagianaScreen : public Component {
public:
    void OnKeyButton() {
        if (!IsItemSelected(kKeyKnife) || Once(kKnifeUnfolded)) return PlaySound("PlayLockKeySound");
        SaveEvent(kSkylightOpen);
        PlaySound("PlayUnlockKeySound");
        StartCinema();
        GoToScreenAfter(*this, kSkylightOpenScreen, 1);
    }
};
DOORS_COMPONENT(R119ShikakeTenmadoKagianaScreen, OPERATIONS(OnKeyButton));

// A cloud in the rooftop's sky: it trembles every 8 s, and drifts to and fro when asked to.
class R119Tree : public Component {
public:
    Vec3 m_FromPos{-3.69f, 20.38f, -9.91f}, m_ToPos{-3.69f, 20.38f, -8.66f};

    void StartMoveProc() {
        m_Timer = 0;
        m_OnMove = true;
        m_OnWait = false;
    }
    void StartWaitProc() {
        m_OnMove = false;
        m_OnWait = true;
        m_Timer = 0;
    }
    void YurasuTree() { RunAmbient(CoShake()); }

private:
    static constexpr float kCountdown = 5, kShakeTime = 6, kRestart = 3, kMagnitude = 0.05f, kWait = 1;

    void OnEnable() override {
        m_Timer = 0;
        m_OnYurasu = true;
    }
    void Update() override {
        const float dt = DeltaTime();
        if (m_OnYurasu) {
            m_Timer += dt;
            if (m_Timer >= kCountdown) {
                m_OnYurasu = false;
                YurasuTree();
            }
        }
        if (m_OnMove) {
            m_Timer += dt * 0.1f;
            const float t = std::min(m_Timer, 1.0f);
            GetNode().SetPosition(Slerp(m_OnHanten ? m_ToPos : m_FromPos, m_OnHanten ? m_FromPos : m_ToPos, t));
            if (m_Timer >= 1) {
                m_OnMove = false;
                m_Timer = 0;
                m_OnWait = true;
                m_OnHanten = !m_OnHanten;
            }
        } else if (m_OnWait) {
            m_Timer += dt;
            if (m_Timer >= kWait) StartMoveProc();
        }
    }
    Routine CoShake() {
        const Vec3 saved = GetNode().Position();
        float shaken = 0;
        bool restarted = false;
        while (shaken < kShakeTime) {
            GetNode().SetPosition(saved + Vec3(RandomFloat(-2, 2) * kMagnitude, RandomFloat(-1, 1) * kMagnitude, 0));
            co_await NextFrame();
            shaken += DeltaTime();
            if (!restarted && shaken >= kRestart) {
                restarted = true;
                m_Timer = 0;
                m_OnYurasu = true;
            }
        }
        GetNode().SetPosition(saved);
    }
    // Between two points, along the arc about the origin, at an even pace.
    static Vec3 Slerp(Vec3 from, Vec3 to, float t) {
        const float fromLength = glm::length(from), toLength = glm::length(to);
        if (fromLength == 0 || toLength == 0) return glm::mix(from, to, t);
        const Vec3 a = from / fromLength, b = to / toLength;
        const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
        const float length = glm::mix(fromLength, toLength, t);
        if (angle < 1e-5f) return glm::mix(a, b, t) * length;
        return (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle) * length;
    }

    float m_Timer = 0;
    bool m_OnYurasu = false, m_OnMove = false, m_OnWait = false, m_OnHanten = false;
};
DOORS_COMPONENT(R119Tree, FIELDS(m_FromPos, m_ToPos), OPERATIONS(StartMoveProc, StartWaitProc, YurasuTree));

}  // namespace doors
