/*
 * Serves four takeout customers one after another: each walks in, shows an order, gets the box
 * that the player filled, and pays with a coin. Saved events tell whose turn it is, so progress
 * can be rebuilt from them, while the box being filled lives in static members that the counter
 * screen and the two sushi screens share. The screens pass taps to R112ShikakeTakeoutSushi, which
 * checks the box, saves the events and sends the customer its clips by name. While something is
 * animating, a screen ignores taps through its own flag and App::onMoveLock, and a Done callback
 * hands control back. The next customer comes only after the coin is taken and the last one has
 * walked out.
 */
#include "rooms/r112/takeout.h"

#include "rooms/r112/names.h"
#include "units/pieces/guide_dots.h"

namespace doors::r112 {

DOORS_COMPONENT(R112ShikakeTakeoutSushi, FIELDS(m_KyakuPrefab),
                OPERATIONS(InitProc, ClearMakeSushiFlag, DeleteKyakuObj, CoinDasu, MoveScreenProc, KaeruKyaku,
                           StartCheckDispKyakuForHint, EndCheckDispKyakuForHint));
// R112ShikakeTakeoutSushi reaches several of these through Send with the name as a string, so an
// operation renamed here must be renamed in those strings too.
DOORS_COMPONENT(R112CharaKyaku, FIELDS(m_TakeoutSushiPrefab, m_CoinPrefab),
                OPERATIONS(PlayAnimeCoinDasuStatus, DispCoin, PlayAnimeTigau, PlayAnimeUketoru,
                           AnimationEventEndUketoru, AnimationEventEndSimau, PlayAnimeCoinDasu,
                           AnimationEventEndCoinDasu, DeleteCoin, UnDispCoin));
DOORS_COMPONENT(R112MakeSushiUIObj, FIELDS(m_SushiSprite, m_MakeSushiSize), OPERATIONS(InitMakeSushiUI));
DOORS_COMPONENT(R112TakeoutScreen, BASE(ScreenPuzzle));

// Static, so that the box survives moving between the screens. InitProc sets all four again.
bool R112ShikakeTakeoutSushi::m_OnDispKyaku = false, R112ShikakeTakeoutSushi::m_OnDispHako = false,
     R112ShikakeTakeoutSushi::m_OnDispInariSushi = false, R112ShikakeTakeoutSushi::m_OnDispGuideTap = false;
// kSushiNashi marks an empty slot. It is 9 because 0 is already a sushi, so a zero-filled array
// would read as a box full of uni.
std::array<int, kSlots> R112ShikakeTakeoutSushi::m_MakeSushiNakami{kSushiNashi, kSushiNashi, kSushiNashi, kSushiNashi};

namespace {

using Orders = R112ShikakeTakeoutSushi;

// What each customer asks for, slot by slot: 0 uni, 1 tamago, 2 ebi, 3 maguro, 4 ikura, 5 kaibashira, 6 ika, 7 toro.
constexpr std::array<std::array<int, kSlots>, kCustomers> kOrders{
    {{1, 7, 0, 2}, {4, 1, 7, 2}, {7, 4, 5, 6}, {5, 3, 4, 0}}};
// The three arrays below run in step: entry k of each belongs to customer k, in the order in which
// the customers come.
constexpr std::array<int, kCustomers> kBoxEvents{kBox1Handed, kBox2Handed, kBox3Handed, kBox4Handed};
constexpr std::array<int, kCustomers> kCoinEvents{kCoin1Taken, kCoin2Taken, kCoin3Taken, kCoin4Taken};
constexpr std::array<int, kCustomers> kCoinItems{kCoin1, kCoin2, kCoin3, kCoin4};

// In the space of the orders' own node, which is the controller's.
constexpr Vec3 kDoorway{-15.58f, 0.92f, -7.54f}, kAtCounter{-11.86f, 0.92f, -7.54f};
// Both walks cover 3.72 units along x. The doorway and the counter share y and z, so moving x
// alone is enough.
constexpr float kWalkTime = 1.5f;
// Coin and box are placed beside the customer under the same parent, so these are not offsets from
// the customer.
constexpr Vec3 kCoinAt{-11.414f, 3.3141f, -6.294f}, kCoinEuler{-53.154f, -26.553f, 24.015f};
constexpr Vec3 kBoxAt{-11.786f, 3.218f, -6.284f}, kBoxEuler{30, 0, 0};
constexpr Vec3 kBoxPutAway{-12.475f, 3.028f, -7.119f};
constexpr float kBoxPutAwayScale = 0.2f, kBoxPutAwayTime = 0.6f;
// The thanks picture and the wait before the box is put away both start in
// AnimationEventEndUketoru. Changing just one of them makes the picture vanish before or after the
// customer begins to put the box away.
constexpr float kShakeTime = 1.8f, kThanksTime = 2, kPutAwayDelay = 2, kCoinScreenDelay = 0.5f;

constexpr float kPopScale = 1.8f, kPopTime = 0.2f;
constexpr float kDotOnScale = 1, kDotOffScale = 0.6f;

int CountSet(std::span<const int> events) { return static_cast<int>(std::ranges::count_if(events, Once)); }

bool IsBoxFull() {
    return std::ranges::none_of(Orders::m_MakeSushiNakami, [](int sushi) { return sushi == kSushiNashi; });
}

Ref<R112ShikakeTakeoutSushi> FindOrders() { return RoomObject(kTakeoutPath)->Get<R112ShikakeTakeoutSushi>(); }

}  // namespace

// Leaving out the fourth coin keeps the result within 0 to 3, a valid index into the four orders
// and pictures. With coins 1 and 2 taken it gives 2, the third customer.
int R112GetShikakeTakeoutSushiInfo::GetKyakuCount() { return CountSet(std::span(kCoinEvents).first(3)); }

// Counts all four boxes, so it runs from 0 to 4 and is one ahead of the coins between a handover
// and its payment.
int R112GetShikakeTakeoutSushiInfo::GetWatashitaSushiCount() { return CountSet(kBoxEvents); }

bool R112GetShikakeTakeoutSushiInfo::GetCoinUketoriMati() {
    for (int k = 0; k < kCustomers; ++k)
        if (Once(kBoxEvents[k]) && Until(kCoinEvents[k])) return true;
    return false;
}

// Rebuilds the state from the saved events, so a box that was half filled is lost. The count must
// be set before MakeKyaku, which picks the customer by it.
void R112ShikakeTakeoutSushi::InitProc() {
    m_OnDispKyaku = false;
    m_OnGetCoin = false;
    // Once the first box has been handed over, the tap guide counts as already seen.
    m_OnDispGuideTap = Once(kBox1Handed);
    ClearMakeSushiFlag();
    m_KyakuCount = R112GetShikakeTakeoutSushiInfo::GetKyakuCount();
    DeleteKyakuObj();
    m_OnCoinMati = R112GetShikakeTakeoutSushiInfo::GetCoinUketoriMati();
    if (!m_OnCoinMati) return;
    m_OnDispKyaku = true;
    // This customer has its box already, so it is put straight at the counter without the walk
    // from the doorway.
    MakeKyaku(kAtCounter)->Send("PlayAnimeCoinDasuStatus");
}

void R112ShikakeTakeoutSushi::ClearMakeSushiFlag() {
    m_OnDispHako = false;
    m_OnDispInariSushi = false;
    m_MakeSushiNakami.fill(kSushiNashi);
}

// The handle is emptied as well as the node destroyed, because other methods test it to learn
// whether a customer stands there.
void R112ShikakeTakeoutSushi::DeleteKyakuObj() {
    if (m_KyakuObj) m_KyakuObj->Destroy();
    m_KyakuObj = {};
}

NodeRef R112ShikakeTakeoutSushi::MakeKyaku(Vec3 at) {
    DeleteKyakuObj();
    // m_KyakuCount reaches 4 after the last coin, so the index is held at 3, the last customer.
    m_KyakuObj = InstantiateAtOrigin(m_KyakuPrefab.at(std::min(m_KyakuCount, kCustomers - 1)), GetNode());
    m_KyakuObj->SetPosition(at);
    return m_KyakuObj;
}

// The flag is set before the walk begins, so the customer counts as present from its first step
// and EndCheckDispKyakuForHint leaves it standing. `done` runs after the cinema has ended.
void R112ShikakeTakeoutSushi::YattekuruKyaku(Done<> done) {
    m_OnDispKyaku = true;
    SendToUI("StartCinemaDispLockImage");
    Animate(MakeKyaku(kDoorway)).MoveTo(Axis::x, kAtCounter.x, kWalkTime).Easing(Ease::Linear).Then(this, [done] {
        EndCinema();
        done();
    });
}

// The order counts slot by slot. The first customer wants 1, 7, 0, 2, so 7, 1, 0, 2 is refused
// although it holds the same sushi. The inari must be in too, and an empty slot can't match
// because no order contains 9.
bool R112ShikakeTakeoutSushi::CheckSeikaiSushi() const {
    if (!m_OnDispHako || !m_OnDispInariSushi) return false;
    return m_MakeSushiNakami == kOrders.at(std::min(m_KyakuCount, kCustomers - 1));
}

// Saves only the first box event not yet set: with boxes 1 and 2 handed over, it sets the third.
// With all four set it does nothing.
void R112ShikakeTakeoutSushi::SaveSushiEvent() {
    for (int event : kBoxEvents) {
        if (Once(event)) continue;
        SaveEvent(event);
        return;
    }
}

// Answers true at once for a right box, and false only after the customer has shaken its head for
// 1.8 seconds. A wrong box keeps its contents.
void R112ShikakeTakeoutSushi::TapKyaku(Done<bool> done) {
    if (!CheckSeikaiSushi()) {
        Run(CoTigau(std::move(done)));
        return;
    }
    // Saved before the test for the fourth box below, which must already see this handover.
    SaveSushiEvent();
    SendToUI("StartCinemaDispLockImage");
    if (Once(kBox4Handed)) SendToUI("UnlockCinemaLockImage");
    // From here until KaeruKyaku has finished, MoveScreenProc refuses to leave for the sushi
    // screens.
    m_OnCoinMati = true;
    ClearMakeSushiFlag();
    m_KyakuObj->Send("PlayAnimeUketoru");
    done(true);
}

// `done` is taken by value because the routine goes on after TapKyaku has returned.
Routine R112ShikakeTakeoutSushi::CoTigau(Done<bool> done) {
    SendToUI("StartCinemaDispLockImage");
    m_KyakuObj->Send("PlayAnimeTigau");
    co_await Seconds(kShakeTime);
    EndCinema();
    done(false);
}

void R112ShikakeTakeoutSushi::CoinDasu() {
    if (m_KyakuObj) m_KyakuObj->Send("PlayAnimeCoinDasu");
}

void R112ShikakeTakeoutSushi::MoveScreenProc(int screenNo) {
    if (App::onMoveLock || m_OnCoinMati) return;
    GoToScreen(screenNo);
}

// Only while a box has been handed over and its coin not yet taken: the customer walks out after the coin, and a
// tap meanwhile must not pay out the next customer's coin.
void R112ShikakeTakeoutSushi::TapCoin(Done<> done) {
    // A refused tap still calls `done`, because the coin screen gives up its locks only there.
    if (!R112GetShikakeTakeoutSushiInfo::GetCoinUketoriMati()) {
        done();
        return;
    }
    int coin = SaveCoinEventAndGetCoinItemNo();
    // The count moves on to the next customer here, while the one who paid is still standing. On
    // the fourth coin it goes from 3 to 4, which passes 3 and saves kAllServed.
    if (++m_KyakuCount > kCustomers - 1) SaveEvent(kAllServed);
    if (m_KyakuObj) m_KyakuObj->Send("UnDispCoin");
    // Lets KaeruKyaku run once. m_OnCoinMati stays set until the customer has gone.
    m_OnGetCoin = true;
    GetItem(coin);
    done();
}

// Takes the first coin event not yet set and returns the item at the same index. The last line is
// reached only when all four are set, which the check in TapCoin rules out.
int R112ShikakeTakeoutSushi::SaveCoinEventAndGetCoinItemNo() {
    for (int k = 0; k < kCustomers; ++k) {
        if (Once(kCoinEvents[k])) continue;
        SaveEvent(kCoinEvents[k]);
        return kCoinItems[k];
    }
    return kCoinItems[0];
}

// Does nothing unless TapCoin has just paid out, and clearing the flag first makes a second call
// harmless during the walk.
void R112ShikakeTakeoutSushi::KaeruKyaku() {
    if (!m_OnGetCoin) return;
    m_OnGetCoin = false;
    StartCinema();
    Animate(m_KyakuObj).MoveTo(Axis::x, kDoorway.x, kWalkTime).Easing(Ease::Linear).Then(this, [this] {
        DeleteKyakuObj();
        // Both flags are cleared before the move to the counter, whose Start reads m_OnDispKyaku
        // to decide whether to bring in the next customer.
        m_OnCoinMati = false;
        m_OnDispKyaku = false;
        EndCinema();
        GoToScreen(kCounterScreen);
    });
}

void R112ShikakeTakeoutSushi::StartCheckDispKyakuForHint() {
    if (m_OnDispKyaku || Once(kAllServed)) return;
    MakeKyaku(kAtCounter);
}

void R112ShikakeTakeoutSushi::EndCheckDispKyakuForHint() {
    if (!m_OnDispKyaku) DeleteKyakuObj();
}

// The new node goes under the customer's parent, not under the customer, so it does not move along
// when the customer walks.
NodeRef R112CharaKyaku::MakeHere(const Template& what, Vec3 at, Vec3 euler) {
    NodeRef made = InstantiateAtOrigin(what, GetNode().Parent());
    made->SetPosition(at);
    made->SetEuler(euler);
    return made;
}

// A customer restored while its coin waits stands holding it out.
void R112CharaKyaku::PlayAnimeCoinDasuStatus() {
    m_Animator->Play("coinDasuStatus");
    DispCoin();
}

void R112CharaKyaku::DispCoin() {
    // Clears an earlier coin first, so calling this twice still leaves one coin.
    DeleteCoin();
    m_CoinObj = MakeHere(m_CoinPrefab, kCoinAt, kCoinEuler);
}

void R112CharaKyaku::DeleteCoin() {
    if (m_CoinObj) m_CoinObj->Destroy();
    m_CoinObj = {};
}

void R112CharaKyaku::UnDispCoin() {
    DeleteCoin();
    m_Animator->SetTrigger("idle");
}

void R112CharaKyaku::AnimationEventEndUketoru() {
    if (m_TakeoutSushiObj) m_TakeoutSushiObj->Destroy();
    m_TakeoutSushiObj = MakeHere(m_TakeoutSushiPrefab, kBoxAt, kBoxEuler);
    // The thanks picture belongs to the counter screen, which is looked up by tag and may be
    // absent.
    if (NodeRef screen = TryFindTagged(tag::kUnitShikake)) screen->SendOptional("DispThanks");
    After(kPutAwayDelay, [this] {
        m_Animator->SetTrigger("simau");
        NodeRef box = m_TakeoutSushiObj;
        // The box moves and shrinks together over the same 0.6 seconds, so destroying it at the
        // end of the move does not cut the shrinking short.
        Sequence()
            .Append(Animate(box)
                        .MoveTo(kBoxPutAway, kBoxPutAwayTime)
                        .Then(this,
                              [this] {
                                  if (m_TakeoutSushiObj) m_TakeoutSushiObj->Destroy();
                                  m_TakeoutSushiObj = {};
                              }))
            .Join(Animate(box).ScaleTo(kBoxPutAwayScale, kBoxPutAwayTime));
    });
}

void R112CharaKyaku::AnimationEventEndSimau() { GoToScreenAfter(*this, kCoinOutScreen, kCoinScreenDelay); }

void R112CharaKyaku::AnimationEventEndCoinDasu() {
    DispCoin();
    GoToScreen(kCoinScreen);
}

void R112MakeSushiUIObj::OnCreate() {
    m_MakeUIObj = Find("MakeUI");
    m_HakoImageObj = Find("MakeUI/hakoImage");
    for (int i = 0; i < 3; ++i) m_InariImageObj[i] = Find(fmt::format("MakeUI/inariImage{}", i + 1));
    // Slot by slot, as the box's picture lays them out.
    constexpr std::array<int, kSlots> kImageOfSlot{2, 4, 1, 3};
    // Picture and text are numbered differently: slot 0 uses sushiImage2 but Text1, and slot 1
    // uses sushiImage4 but Text2.
    for (int slot = 0; slot < kSlots; ++slot) {
        m_SushiImageObj[slot] = Find(fmt::format("MakeUI/sushiImage{}", kImageOfSlot[slot]));
        m_SujiTextObj[slot] = Find(fmt::format("MakeUI/TextObj/Text{}", slot + 1));
    }
    m_MakeUIObj->Hide();
}

// An empty slot shows its text and a filled one its picture. The lists hold entries for sushi 0 to
// 7 only, so looking up kSushiNashi would throw; hence the test first.
void R112MakeSushiUIObj::ShowSlot(int slot) {
    int sushi = Orders::m_MakeSushiNakami[slot];
    bool filled = sushi != kSushiNashi;
    if (filled) {
        m_SushiImageObj[slot]->Get<Image>()->picture = m_SushiSprite.at(sushi);
        m_SushiImageObj[slot]->size = Vec2(m_MakeSushiSize.at(sushi));
        m_SushiImageObj[slot]->SetScale(1);
    }
    m_SushiImageObj[slot]->SetActive(filled);
    m_SujiTextObj[slot]->SetActive(!filled);
}

// Redraws everything from the shared box. Each screen calls it in Start, since sushi may have been
// added on another screen meanwhile.
void R112MakeSushiUIObj::InitMakeSushiUI() {
    m_HakoImageObj->SetActive(Orders::m_OnDispHako);
    for (const NodeRef& inari : m_InariImageObj) {
        inari->SetScale(1);
        inari->SetActive(Orders::m_OnDispInariSushi);
    }
    for (int slot = 0; slot < kSlots; ++slot) ShowSlot(slot);
    m_MakeUIObj->SetActive(Orders::m_OnDispHako);
}

Tween R112MakeSushiUIObj::Pop(NodeRef image) {
    image->SetScale(kPopScale);
    return Animate(image).ScaleTo(1, kPopTime);
}

void R112MakeSushiUIObj::DispHako(Done<> done) {
    m_MakeUIObj->Show();
    m_HakoImageObj->Show();
    Pop(m_HakoImageObj).Then(this, [done] { done(); });
}

// The three pictures pop in one after another, 0.6 seconds in all, each staying hidden until its
// own turn starts.
void R112MakeSushiUIObj::DispInariSushi(Done<> done) {
    Sequence sequence;
    for (const NodeRef& inari : m_InariImageObj) {
        inari->SetScale(kPopScale);
        sequence.Append(Animate(inari).ScaleTo(1, kPopTime).OnStart(this, [inari] { inari->Show(); }));
    }
    sequence.Call(this, [done] { done(); });
}

void R112MakeSushiUIObj::DispSushi(Done<> done, int sushi) {
    // A sushi tapped into a full box empties it and starts over: 1, 7, 0, 3 followed by 2 becomes
    // 2, 9, 9, 9. This is how the player corrects a mistake; the inari stays in. It also means
    // that the search below finds an empty slot.
    if (IsBoxFull()) {
        Orders::m_MakeSushiNakami.fill(kSushiNashi);
        for (int slot = 0; slot < kSlots; ++slot) ShowSlot(slot);
    }
    auto slot = std::ranges::find(Orders::m_MakeSushiNakami, kSushiNashi) - Orders::m_MakeSushiNakami.begin();
    Orders::m_MakeSushiNakami[slot] = sushi;
    ShowSlot(static_cast<int>(slot));
    Pop(m_SushiImageObj[slot]).Then(this, [done] { done(); });
}

std::vector<int> R112TakeoutScreen::Entry() const {
    // A started box without inari, holding tamago and toro, reads 1, 0, 1, 7, 9, 9.
    std::vector<int> entry{Orders::m_OnDispHako ? 1 : 0, Orders::m_OnDispInariSushi ? 1 : 0};
    entry.insert(entry.end(), Orders::m_MakeSushiNakami.begin(), Orders::m_MakeSushiNakami.end());
    return entry;
}

// The counter: the customer's order, the box to start, the customer to hand it to, and four dots for the boxes
// handed over.
class R112ShikakeTakeoutSushiScreen : public R112TakeoutScreen {
public:
    std::vector<PictureRef> m_OrderSushi, m_ThanksSprite;
    Color m_GuideColorOn = kWhite, m_GuideColorOff = kClear;

    void OnTapHakoButton();
    void OnKyakuButton();
    void OnScreenButton610() { MoveScreen(kSushiScreen610); }
    void OnScreenButton620() { MoveScreen(kSushiScreen620); }
    void DispThanks();

private:
    void OnCreate() override;
    void Start() override;
    void UnDispOrder();
    void DispOrder();
    void SetGuideImage();
    void MoveScreen(int screenNo);

    Ref<R112ShikakeTakeoutSushi> m_ShikakeTakeoutSushi;
    Ref<R112MakeSushiUIObj> m_MakeSushiUI;
    NodeRef m_MakeUIObj, m_OrderUIObj, m_TapImageObj, m_KyakuTapImageObj, m_GuideTapImageObj, m_ThanksImageObj,
        m_GuideObj;
    GuideDots m_Dots;
    // Read from the events in Start and not changed by a handover on this screen; the controller
    // keeps its own flag of the same name.
    bool m_OnCoinMati = false, m_OnButton = false;
    // Also fixed in Start, so that the thanks picture matches the customer whose order was shown.
    int m_ClearKyakuCount = 0;
};
DOORS_COMPONENT(R112ShikakeTakeoutSushiScreen, BASE(R112TakeoutScreen),
                FIELDS(m_OrderSushi, m_ThanksSprite, m_GuideColorOn, m_GuideColorOff),
                OPERATIONS(OnTapHakoButton, OnKyakuButton, OnScreenButton610, OnScreenButton620, DispThanks));

void R112ShikakeTakeoutSushiScreen::OnCreate() {
    m_ShikakeTakeoutSushi = FindOrders();
    m_MakeSushiUI = Find("R112MakeSushiUIObj")->Get<R112MakeSushiUIObj>();
    m_MakeUIObj = Find("R112MakeSushiUIObj/MakeUI");
    m_OrderUIObj = Find("OrderUIObj");
    m_TapImageObj = Find("TapImage");
    m_KyakuTapImageObj = Find("KyakuTapImage");
    m_GuideTapImageObj = Find("GuideTapImage");
    m_ThanksImageObj = Find("ThanksImage");
    m_GuideObj = Find("GuideObj");
    m_Dots.Find(GetNode(), kCustomers, m_GuideColorOn, m_GuideColorOff);
}

void R112ShikakeTakeoutSushiScreen::Start() {
    m_OnCoinMati = R112GetShikakeTakeoutSushiInfo::GetCoinUketoriMati();
    m_ClearKyakuCount = R112GetShikakeTakeoutSushiInfo::GetKyakuCount();
    m_GuideTapImageObj->Hide();
    // No order is left to show once everyone is served, or while only the fourth coin is
    // outstanding.
    if (Once(kAllServed) || Between(kBox4Handed, kCoin4Taken)) {
        for (const NodeRef& node :
             {m_OrderUIObj, m_MakeUIObj, m_TapImageObj, m_KyakuTapImageObj, m_ThanksImageObj, m_GuideObj})
            node->Hide();
        return;
    }
    DispLockImage(true);
    if (Orders::m_OnDispKyaku) {
        if (m_OnCoinMati) {
            UnDispOrder();
        } else {
            DispOrder();
            // The box is offered for tapping until it is started, and the customer only once all
            // four slots are filled, whether rightly or not.
            m_TapImageObj->SetActive(!Orders::m_OnDispHako);
            m_KyakuTapImageObj->SetActive(Orders::m_OnDispHako && IsBoxFull());
        }
        m_OnButton = false;
    } else {
        // Blocks the buttons while the customer walks in; the callback frees them when the order
        // appears.
        m_OnButton = true;
        UnDispOrder();
        m_ShikakeTakeoutSushi->YattekuruKyaku(Done<>(this, [this] {
            DispOrder();
            m_TapImageObj->Show();
            m_OnButton = false;
        }));
    }
    m_MakeSushiUI->InitMakeSushiUI();
    m_ThanksImageObj->Hide();
    m_GuideObj->Show();
    SetGuideImage();
}

void R112ShikakeTakeoutSushiScreen::UnDispOrder() {
    m_OrderUIObj->Hide();
    m_TapImageObj->Hide();
    m_KyakuTapImageObj->Hide();
}

void R112ShikakeTakeoutSushiScreen::DispOrder() {
    Find("OrderUIObj/orderSushiImage")->Get<Image>()->picture = m_OrderSushi.at(std::min(m_ClearKyakuCount, 3));
    m_OrderUIObj->Show();
}

// With two boxes handed over, the first two marks stand at full scale and the other two at 0.6.
void R112ShikakeTakeoutSushiScreen::SetGuideImage() {
    int handed = R112GetShikakeTakeoutSushiInfo::GetWatashitaSushiCount();
    m_Dots.Show(static_cast<size_t>(handed));
    for (int i = 0; i < kCustomers; ++i)
        Find(fmt::format("GuideObj/checkImage{}", i + 1))->SetScale(i < handed ? kDotOnScale : kDotOffScale);
}

void R112ShikakeTakeoutSushiScreen::OnTapHakoButton() {
    if (Once(kAllServed) || m_OnCoinMati || Orders::m_OnDispHako || m_OnButton) return;
    m_OnButton = true;
    App::onMoveLock = true;
    Orders::m_OnDispHako = true;
    m_TapImageObj->Hide();
    m_MakeSushiUI->DispHako(Done<>(this, [this] {
        m_GuideTapImageObj->Show();
        App::onMoveLock = false;
        m_OnButton = false;
    }));
}

void R112ShikakeTakeoutSushiScreen::MoveScreen(int screenNo) {
    if (Once(kAllServed)) return;
    m_ShikakeTakeoutSushi->MoveScreenProc(screenNo);
}

void R112ShikakeTakeoutSushiScreen::OnKyakuButton() {
    if (Once(kAllServed)) return;
    // With a coin waiting, tapping the customer leads to the coin instead of handing over a box.
    if (m_OnCoinMati) {
        GoToScreen(kCoinScreen);
        return;
    }
    if (!Orders::m_OnDispHako || m_OnButton) return;
    m_OnButton = true;
    App::onMoveLock = true;
    m_OrderUIObj->Hide();
    m_MakeUIObj->Hide();
    m_KyakuTapImageObj->Hide();
    m_ShikakeTakeoutSushi->TapKyaku(Done<bool>(this, [this](bool right) {
        // After a right box the button flag and the move lock stay set, so this screen takes no
        // more taps while the customer receives the box. After a wrong one everything is put back
        // for another try.
        if (right) {
            SetGuideImage();
            return;
        }
        m_OrderUIObj->Show();
        m_MakeUIObj->Show();
        m_KyakuTapImageObj->Show();
        App::onMoveLock = false;
        m_OnButton = false;
    }));
}

void R112ShikakeTakeoutSushiScreen::DispThanks() {
    m_ThanksImageObj->Get<Image>()->picture = m_ThanksSprite.at(std::min(m_ClearKyakuCount, 3));
    m_ThanksImageObj->Show();
    After(kThanksTime, [this] { m_ThanksImageObj->Hide(); });
}

// The two screens of sushi to put into the box. Each button names its sushi.
class R112SushiButtons : public R112TakeoutScreen {
public:
    void TapButtonProc(int sushi) {
        if (!Orders::m_OnDispHako || m_OnButton) return;
        Begin();
        m_MakeSushiUI->DispSushi(Ended(), sushi);
    }
    void OnTapInariSushiButton() {
        if (!Orders::m_OnDispHako || Orders::m_OnDispInariSushi || m_OnButton) return;
        Begin();
        // Set before the animation, so the inari goes in once per box.
        Orders::m_OnDispInariSushi = true;
        m_MakeSushiUI->DispInariSushi(Ended());
    }

private:
    void OnCreate() override {
        m_MakeSushiUI = Find("R112MakeSushiUIObj")->Get<R112MakeSushiUIObj>();
        m_GuideTapImageObj = Find("GuideTapImage");
    }
    void Start() override {
        m_MakeSushiUI->InitMakeSushiUI();
        // The guide shows on whichever sushi screen opens first, and the shared flag then keeps it
        // away from the other.
        m_GuideTapImageObj->SetActive(!Orders::m_OnDispGuideTap);
        Orders::m_OnDispGuideTap = true;
    }
    // The tap guide has taught what it shows once a sushi is tapped, so it goes.
    void Begin() {
        m_OnButton = true;
        App::onMoveLock = true;
        m_GuideTapImageObj->Hide();
    }
    // Undoes the locks that Begin sets. Each animation started after Begin must be given this
    // callback, or the buttons stay dead.
    Done<> Ended() {
        return Done<>(this, [this] {
            App::onMoveLock = false;
            m_OnButton = false;
        });
    }

    Ref<R112MakeSushiUIObj> m_MakeSushiUI;
    NodeRef m_GuideTapImageObj;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R112SushiButtons, BASE(R112TakeoutScreen));

class R112ShikakeTakeoutSushiScreen610 : public R112SushiButtons {};
// The numbers are those of kOrders. Every order needs at least one sushi found only here, and the
// inari is only on the other screen, so the player has to visit both.
DOORS_COMPONENT(R112ShikakeTakeoutSushiScreen610, BASE(R112SushiButtons),
                builder.OperationAs("OnTapUniButton", [](Self& self) { self.TapButtonProc(0); });
                builder.OperationAs("OnTapTamagoButton", [](Self& self) { self.TapButtonProc(1); });
                builder.OperationAs("OnTapEbiButton", [](Self& self) { self.TapButtonProc(2); });
                builder.OperationAs("OnTapMaguroButton", [](Self& self) { self.TapButtonProc(3); });
                builder.OperationAs("OnTapIkaButton", [](Self& self) { self.TapButtonProc(6); });
                builder.OperationAs("OnTapToroButton", [](Self& self) { self.TapButtonProc(7); }));

class R112ShikakeTakeoutSushiScreen620 : public R112SushiButtons {};
DOORS_COMPONENT(R112ShikakeTakeoutSushiScreen620, BASE(R112SushiButtons),
                builder.OperationAs("OnTapUniButton", [](Self& self) { self.TapButtonProc(0); });
                builder.OperationAs("OnTapIkuraButton", [](Self& self) { self.TapButtonProc(4); });
                builder.OperationAs("OnTapKaibashiraButton", [](Self& self) { self.TapButtonProc(5); });
                builder.OperationAs("OnTapToroButton", [](Self& self) { self.TapButtonProc(7); });
                builder.OperationAs("OnTapInariSushiButton", [](Self& self) { self.OnTapInariSushiButton(); }));

// The coin that the customer holds out.
class R112ShikakeTakeoutSushiScreen631 : public Component {
public:
    void OnCoinButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        App::onMoveLock = true;
        // TapCoin calls back on every path, which frees the locks set just above.
        FindOrders()->TapCoin(Done<>(this, [this] {
            App::onMoveLock = false;
            m_OnButton = false;
        }));
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R112ShikakeTakeoutSushiScreen631, OPERATIONS(OnCoinButton));

}  // namespace doors::r112
