#pragma once

#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "engine/motion/animator.h"
#include "rooms/r112/done.h"
#include "units/pieces/screen_puzzle.h"

namespace doors::r112 {

inline constexpr int kSushiNashi = 9, kSushiKinds = 8, kSlots = 4, kCustomers = 4;

// What the flags say of the customers.
struct R112GetShikakeTakeoutSushiInfo {
    // Customers who have paid, counting the first three.
    static int GetKyakuCount();
    static int GetWatashitaSushiCount();
    // A box has been handed over and its coin not yet taken.
    static bool GetCoinUketoriMati();
};

// The takeout orders: the customer now at the counter, and the box that the player is filling. The box lives in
// memory for as long as the room is loaded, and its numbers are shared by the three screens that show it.
class R112ShikakeTakeoutSushi : public Component {
public:
    std::vector<Template> m_KyakuPrefab;

    static bool m_OnDispKyaku, m_OnDispHako, m_OnDispInariSushi, m_OnDispGuideTap;
    static std::array<int, kSlots> m_MakeSushiNakami;

    void InitProc();
    void ClearMakeSushiFlag();
    void DeleteKyakuObj();
    void YattekuruKyaku(Done<> done);
    void TapKyaku(Done<bool> done);
    bool CheckSeikaiSushi() const;
    void SaveSushiEvent();
    void CoinDasu();
    void MoveScreenProc(int screenNo);
    void TapCoin(Done<> done);
    int SaveCoinEventAndGetCoinItemNo();
    void KaeruKyaku();
    void StartCheckDispKyakuForHint();
    void EndCheckDispKyakuForHint();

    int KyakuCount() const { return m_KyakuCount; }
    NodeRef Kyaku() const { return m_KyakuObj; }

private:
    NodeRef MakeKyaku(Vec3 at);
    Routine CoTigau(Done<bool> done);

    NodeRef m_KyakuObj;
    int m_KyakuCount = 0;
    bool m_OnCoinMati = false, m_OnGetCoin = false;
};

// A customer: its clips, the coin that it holds out and the box that it carries away.
class R112CharaKyaku : public Component {
public:
    Template m_TakeoutSushiPrefab, m_CoinPrefab;

    void PlayAnimeCoinDasuStatus();
    void DispCoin();
    void PlayAnimeTigau() { m_Animator->SetTrigger("tigau"); }
    void PlayAnimeUketoru() { m_Animator->SetTrigger("uketoru"); }
    void AnimationEventEndUketoru();
    void AnimationEventEndSimau();
    void PlayAnimeCoinDasu() { m_Animator->SetTrigger("coinDasu"); }
    void AnimationEventEndCoinDasu();
    void DeleteCoin();
    void UnDispCoin();

    NodeRef Coin() const { return m_CoinObj; }

private:
    void OnCreate() override { m_Animator = Get<Animator>(); }
    NodeRef MakeHere(const Template& what, Vec3 at, Vec3 euler);

    Ref<Animator> m_Animator;
    NodeRef m_TakeoutSushiObj, m_CoinObj;
};

// The picture of the box being filled, on each of the three screens that fill it.
class R112MakeSushiUIObj : public Component {
public:
    std::vector<PictureRef> m_SushiSprite;
    std::vector<float> m_MakeSushiSize{80, 96, 100, 96, 90, 90, 92, 96};

    void InitMakeSushiUI();
    void DispHako(Done<> done);
    void DispInariSushi(Done<> done);
    void DispSushi(Done<> done, int sushi);

private:
    void OnCreate() override;
    void ShowSlot(int slot);
    Tween Pop(NodeRef image);

    NodeRef m_MakeUIObj, m_HakoImageObj;
    std::array<NodeRef, 3> m_InariImageObj;
    std::array<NodeRef, kSlots> m_SushiImageObj, m_SujiTextObj;
};

// What a screen that shows the box says it holds, for the walkthrough: the box started, the inari in, and the sushi
// of the four slots.
class R112TakeoutScreen : public ScreenPuzzle {
public:
    std::vector<int> Entry() const override;
};

}  // namespace doors::r112
