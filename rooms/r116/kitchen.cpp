/*
 * Stages the cooking in the cottage and sets the kitchen to match the saved events. InitProc
 * derives the objects' state from those events, while the short scenes are coroutines that move
 * the same objects over time and end by changing screen or calling back. The bowl's screen saves
 * an ingredient first and then has R116ShikakeKitchen play its scene, so the saved state runs
 * ahead of what is seen. The cocoa cup passes between kitchen and mouse by messages, one side
 * showing its own cup as the other hides its.
 */
#include "core/core.h"
#include "engine/audio_source.h"
#include "rooms/r116/names.h"

namespace doors::r116 {

// The cottage's kitchen: cocoa poured into the mouse's cup, then a hot cake from three ingredients, baked and served.
class R116ShikakeKitchen : public Component {
public:
    NodeRef m_NezumiCupObj, m_PotObj, m_SetNezumiCupObj, m_TamagoKaraObj, m_MilkKaraObj, m_HotCakeMixKaraObj,
        m_HotCakeYakumaeObj, m_HotCakeYaitaObj, m_SaraObj, m_HotCakeObj, m_HotCakeToppingMaeObj;
    Template m_EffPourSteamPrefab, m_EffCocoaSteamPrefab, m_AnimeMilkPrefab, m_AnimeTamagoPrefab, m_AnimeMixPrefab,
        m_EffMixPrefab;

    // Works from saved events, not from how the objects were last left. It depends on OnCreate
    // having stored the pot's resting place and found the two parts of the cup.
    void InitProc() {
        DeleteEffCocoaSteam();
        if (Once(kCocoaTaken)) {
            m_NezumiCupObj->Hide();
        } else {
            m_NezumiCupObj->Show();
            m_CocoaKonaObj->Hide();
            m_CocoaObj->SetActive(Once(kCocoaMade));
            // CoMakeCocoa flattens the cocoa before growing it, so full size is put back here.
            m_CocoaObj->SetScale(Vec3(1));
            if (Once(kCocoaMade)) DispEffCocoaSteam();
        }
        m_PotObj->SetPosition(m_PotPosBK);
        m_PotObj->SetEuler(Vec3(0));
        // The cup stands here from the moment the cocoa is given until the mix is received, and
        // again once the batter is ready. In between the mouse holds its own cup, so showing this
        // one would make two.
        m_SetNezumiCupObj->SetActive(Once(kCocoaGiven) && (Until(kMixReceived) || Once(kBatterReady)));
        m_TamagoKaraObj->SetActive(Once(kEggsIn));
        m_MilkKaraObj->SetActive(Once(kMilkIn));
        m_HotCakeMixKaraObj->SetActive(Once(kMixIn));
        // The two cakes in the pan and the falling one belong to the scenes alone. A rebuilt
        // kitchen goes straight to the plate with the finished cake.
        m_HotCakeYakumaeObj->Hide();
        m_HotCakeYaitaObj->Hide();
        m_SaraObj->SetActive(Once(kBatterReady));
        m_HotCakeObj->SetActive(Once(kBatterReady));
        m_HotCakeToppingMaeObj->Hide();
    }

    void MakeCocoa() { Run(CoMakeCocoa()); }
    void UnDispNezumiCup() {
        m_NezumiCupObj->Hide();
        DeleteEffCocoaSteam();
    }
    void DispWatashitaCocoa() { m_SetNezumiCupObj->Show(); }
    void UnDispWatashitaCocoa() { m_SetNezumiCupObj->Hide(); }
    void YakuHotCake() { Run(CoYakuHotCake()); }
    void HotCakeNoseruSara() { Run(CoHotCakeNoseruSara()); }
    // Removing the old steam first keeps a repeated call from leaving a second plume that no
    // handle reaches.
    void DispEffCocoaSteam() {
        DeleteEffCocoaSteam();
        m_EffCocoaSteamObj = Make(m_EffCocoaSteamPrefab, {-25.689f, 0.9967f, -2.351f}, {-90, 0, 0});
    }
    // Clearing the handle makes a second call do nothing.
    void DeleteEffCocoaSteam() {
        if (m_EffCocoaSteamObj) m_EffCocoaSteamObj->Destroy();
        m_EffCocoaSteamObj = {};
    }

    // An ingredient goes in, in its own short scene; `done` is called when the bowl takes the next.
    void PutIn(int item, std::function<void()> done) { Run(CoPutIn(item, std::move(done))); }

private:
    void OnCreate() override {
        // Read before any scene moves the pot: InitProc and the end of CoMakeCocoa both return it
        // to this position.
        m_PotPosBK = m_PotObj->Position();
        m_CocoaObj = m_NezumiCupObj->Find("r116_nezumi_cup_cocoa");
        m_CocoaKonaObj = m_NezumiCupObj->Find("r116_nezumi_cup_cocoa_kona");
    }
    NodeRef Make(const Template& source, Vec3 at, Vec3 euler) {
        NodeRef made = Instantiate(source, FindTagged(tag::kRoomController));
        made->SetPosition(at);
        made->SetEuler(euler);
        return made;
    }

    // What is poured rocks gently all the while, so that the short scene never stands still.
    void Pour(NodeRef held, float seconds) {
        // One rock takes half a second, so 5 seconds of pouring gives 5 / 0.5 = 10 loops. The cast
        // drops any part of a loop left over.
        constexpr float kRock = 0.5f;
        Animate(held).TurnBy({0, 0, 8}, kRock).Loop(static_cast<int>(seconds / kRock), Tween::LoopType::Yoyo);
    }

    // Runs for 6 seconds in all: powder, pot, pouring, steam, then the pot goes back. It saves no
    // event itself.
    Routine CoMakeCocoa() {
        m_CocoaKonaObj->Show();
        co_await Seconds(1);
        m_PotObj->SetPosition({-25.91f, 1.101f, -2.519f});
        m_PotObj->SetEuler({0, -40.97f, 0});
        co_await Seconds(1);
        // The pot's own steam is hidden while the pot is tilted and comes back at the end of the
        // half second that sets it upright.
        m_PotObj->Find("r116_EFF_PotSteam")->Hide();
        Animate(m_PotObj).TurnBy({0, 0, -25}, 0.5f);
        Make(m_EffPourSteamPrefab, {-25.689f, 1.004f, -2.351f}, {-90, 0, 0});
        SendToRoom("PlaySoundCocoaSosogu");
        co_await Seconds(0.5f);
        // Starting at 0.4 of its height and growing to 1 makes the cocoa seem to rise in the cup.
        // The growth takes 1.5 seconds, the same as the wait after it, so the steam appears over a
        // full cup.
        m_CocoaObj->SetScale({0.8f, 0.4f, 0.8f});
        m_CocoaObj->Show();
        m_CocoaKonaObj->Hide();
        Animate(m_CocoaObj).ScaleTo(1, 1.5f);
        co_await Seconds(1.5f);
        DispEffCocoaSteam();
        Animate(m_PotObj).TurnBy({0, 0, 25}, 0.5f);
        co_await Seconds(0.5f);
        m_PotObj->Find("r116_EFF_PotSteam")->Show();
        co_await Seconds(0.5f);
        m_PotObj->SetPosition(m_PotPosBK);
        m_PotObj->SetEuler(Vec3(0));
        co_await Seconds(1);
        GoToScreen(kCocoaScreen);
    }

    // Milk and mix take 5 seconds each, the eggs 0.5 + 0.5 + 1.5 = 2.5. The emptied container
    // appears at the end of each pouring.
    Routine CoPutIn(int item, std::function<void()> done) {
        StartCinema();
        if (item == kMilk) {
            NodeRef milk = Make(m_AnimeMilkPrefab, {-23.407f, 1.33f, -2.461f}, Vec3(0));
            Pour(milk, 5);
            co_await Seconds(5);
            milk->Destroy();
            m_MilkKaraObj->Show();
        } else if (item == kEggs) {
            // No handle is kept for the eggs, unlike the milk and the mix, which are destroyed
            // here when their pouring ends.
            Make(m_AnimeTamagoPrefab, {-23.672f, 1.462f, -2.468004f}, Vec3(0));
            co_await Seconds(0.5f);
            Make(m_AnimeTamagoPrefab, {-23.725f, 1.346f, -2.468004f}, Vec3(0));
            co_await Seconds(0.5f);
            Make(m_AnimeTamagoPrefab, {-23.5948f, 1.377f, -2.4848f}, Vec3(0));
            co_await Seconds(1.5f);
            m_TamagoKaraObj->Show();
        } else {
            NodeRef mix = Make(m_AnimeMixPrefab, {-23.455f, 1.314f, -2.451f}, {7.185f, -7.209f, 52.941f});
            Pour(mix, 5);
            co_await Seconds(0.5f);
            Make(m_EffMixPrefab, {-23.627f, 1.314f, -2.461f}, Vec3(0));
            co_await Seconds(4.5f);
            mix->Destroy();
            m_HotCakeMixKaraObj->Show();
        }
        // The bowl saves this event before calling PutIn, so it is already set while the third
        // ingredient's scene plays, whichever ingredient that is. That scene leaves for the baking
        // screen without calling `done`, so the bowl does not take another tap.
        if (Once(kBatterReady)) {
            // The mouse puts its cup down, and in doing so sends DispWatashitaCocoa back to this
            // kitchen.
            SendTo(tag::kCharaNezumi, "YameruNomuCocoa");
            // The bowl is stirred while the pan heats.
            Animate(m_MilkKaraObj).PunchRotation({0, 40, 0}, 2, 4);
            co_await Seconds(2);
            GoToScreen(kBakingScreen);
            co_return;
        }
        done();
        EndCinema();
    }

    Routine CoYakuHotCake() {
        m_HotCakeYakumaeObj->Show();
        // The batter rises as it bakes.
        m_HotCakeYakumaeObj->SetScale(Vec3(0.85f));
        Animate(m_HotCakeYakumaeObj).ScaleTo({1.1f, 1.6f, 1.1f}, 3);
        co_await Seconds(3);
        m_HotCakeYaitaObj->Show();
        m_HotCakeYakumaeObj->Hide();
        // It is tossed once in the pan.
        Animate(m_HotCakeYaitaObj).PunchPosition({0, 0.08f, 0}, 1.8f, 2);
        // The toss lasts 1.8 seconds, which leaves 0.2 of rest before the plate appears.
        co_await Seconds(2);
        m_SaraObj->Show();
        GoToScreen(kServingScreen);
    }

    // The cake falls for 0.4 seconds, squashes to half its height, stretches to 1.2 and settles,
    // each in 0.3. Only then does the plate's own cake take its place.
    Routine CoHotCakeNoseruSara() {
        NodeRef cake = m_HotCakeToppingMaeObj;
        m_HotCakeYaitaObj->Hide();
        cake->SetPosition({-26.1253f, 1.201f, -2.755f});
        cake->SetScale(Vec3(1));
        cake->Show();
        Animate(cake).MoveTo(Axis::y, 0.8958663f, 0.4f).Easing(Ease::Linear);
        co_await Seconds(0.4f);
        Animate(cake).ScaleTo({1.2f, 0.5f, 1.2f}, 0.3f);
        co_await Seconds(0.3f);
        Animate(cake).ScaleTo({0.8f, 1.2f, 0.8f}, 0.3f);
        co_await Seconds(0.3f);
        Animate(cake).ScaleTo(Vec3(1), 0.3f);
        // Covers the last 0.3 second change of scale and one second of stillness, so the swap
        // happens between two cakes at rest.
        co_await Seconds(1.3f);
        m_HotCakeObj->Show();
        cake->Hide();
        co_await Seconds(1.5f);
        GoToScreen(kServedScreen);
    }

    NodeRef m_CocoaObj, m_CocoaKonaObj, m_EffCocoaSteamObj;
    Vec3 m_PotPosBK{0};
};
DOORS_COMPONENT(R116ShikakeKitchen,
                FIELDS(m_NezumiCupObj, m_PotObj, m_SetNezumiCupObj, m_TamagoKaraObj, m_MilkKaraObj, m_HotCakeMixKaraObj,
                       m_HotCakeYakumaeObj, m_HotCakeYaitaObj, m_SaraObj, m_HotCakeObj, m_HotCakeToppingMaeObj,
                       m_EffPourSteamPrefab, m_EffCocoaSteamPrefab, m_AnimeMilkPrefab, m_AnimeTamagoPrefab,
                       m_AnimeMixPrefab, m_EffMixPrefab),
                OPERATIONS(InitProc, MakeCocoa, UnDispNezumiCup, DispWatashitaCocoa, UnDispWatashitaCocoa, YakuHotCake,
                           HotCakeNoseruSara, DispEffCocoaSteam, DeleteEffCocoaSteam));

// The bowl. Each ingredient is saved as it goes in, and the one that completes the three saves that too, at once:
// a room left during the last short scene still finds the batter made and the key waiting.
class R116ShikakeKitchenBowlScreen : public Component {
public:
    // Looks for the selected item among the three ingredients, so they may go in in any order.
    void OnBowlButton() {
        if (m_OnButton || App::onMoveLock) return;
        struct Ingredient {
            int item, event;
        };
        for (Ingredient ingredient : {Ingredient{kMilk, kMilkIn}, {kEggs, kEggsIn}, {kMix, kMixIn}}) {
            if (!IsItemSelected(ingredient.item)) continue;
            m_OnButton = true;
            // Must come before the test below, which counts this ingredient too. With milk and mix
            // already in, saving the eggs completes the three and the batter is saved in the same
            // tap.
            SaveEvent(ingredient.event);
            if (AreAllEventsSet({kMilkIn, kEggsIn, kMixIn})) SaveEvent(kBatterReady);
            DeleteItem(ingredient.item);
            RoomObject(kKitchenPath)->Get<R116ShikakeKitchen>()->PutIn(ingredient.item, [this] { m_OnButton = false; });
            return;
        }
        // An empty hand, or the wrong thing, is told that the bowl waits for something.
        PlaySound("PlayLockKeySound");
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R116ShikakeKitchenBowlScreen, OPERATIONS(OnBowlButton));

// One egg cracking over the bowl, which goes when its yolk has fallen.
class r116AnimeUseItemTamago : public Component {
public:
    NodeRef m_TamagoLObj, m_TamagoRObj, m_TamagoKimiObj;

private:
    // The shell halves open together in 0.3 seconds, so waiting on one of them is enough. The yolk
    // then falls for 0.8 to a point 0.42 below the egg's own node, and 0.2 later the egg is
    // destroyed, 1.3 seconds after it began.
    void OnCreate() override {
        if (Ref<AudioSource> crack = GetNode().TryGet<AudioSource>()) PlayOwnSound(crack);
        Animate(m_TamagoRObj).TurnTo({0, 0, -20}, 0.3f);
        Animate(m_TamagoLObj).TurnTo({0, 0, 20}, 0.3f).Then(this, [this] {
            Animate(m_TamagoKimiObj)
                .MoveToWorld(Axis::y, GetNode().WorldPosition().y - 0.42f, 0.8f)
                .Easing(Ease::Linear)
                .Then(this, [this] { After(0.2f, [this] { GetNode().Destroy(); }); });
        });
    }
};
DOORS_COMPONENT(r116AnimeUseItemTamago, FIELDS(m_TamagoLObj, m_TamagoRObj, m_TamagoKimiObj));

}  // namespace doors::r116
