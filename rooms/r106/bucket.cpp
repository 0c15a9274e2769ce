// The bucket under the kitchen tap. The tap may be turned before the bucket is set or after it, and either way the
// bucket fills and the handle comes back to rest.
#include "core/core.h"
#include "rooms/r106/names.h"

namespace doors {

using namespace r106;

namespace {

constexpr Vec3 kHandleTurn{0, 0, -60}, kStreamAt{-14.912f, 3.149f, -0.63f}, kStreamEuler{90, 0, 0};
constexpr float kHandleTime = 0.2f, kRunTime = 3.5f, kWaterLowY = -0.245f, kFillTime = 2.5f;

}  // namespace

class R106ShikakeBaketsu : public Component {
public:
    NodeRef m_SetItemBakestuObj, m_WaterObj, m_JyagutiHandleObj;
    Template m_EffWaterPrefab;

    void InitBaketsu() {
        m_SetItemBakestuObj->Hide();
        m_WaterObj->Hide();
        if (!Between(kBucketUnderTap, kFullBucketTaken)) return;
        m_SetItemBakestuObj->Show();
        if (Once(kBucketFilled)) {
            m_WaterObj->SetPosition(Vec3(0));
            m_WaterObj->Show();
        }
    }
    void DispSetItemBaketsu() {
        SendToRoom("PlaySetBaketsuSound");
        m_SetItemBakestuObj->Show();
    }
    void UnDispBaketsuWater() { m_SetItemBakestuObj->Hide(); }
    void IreruWaterToBakestu() {
        m_OnBaketsu = true;
        Run(CoFill());
    }

    // Lets water run with no bucket under it; `done` follows once the handle is back.
    void DasuWaterDake(Callback done) {
        m_DasuWaterDakeCallback = std::move(done);
        m_OnWater = true;
        HineruJyaguti();
    }
    bool IsHandleTurned() const { return m_HandleTurned; }

private:
    void Start() override {
        InitBaketsu();
        m_JyagutiHandleObj->SetRotation({1, 0, 0, 0});
        m_OnWater = m_OnBaketsu = m_HandleTurned = false;
        m_DasuWaterDakeCallback = {};
    }

    void HineruJyaguti() {
        m_HandleTurned = true;
        Animate(m_JyagutiHandleObj).TurnBy(kHandleTurn, kHandleTime).Then(this, [this] {
            DispEffWater();
            Run(CoReturnHandle());
        });
    }
    void DispEffWater() {
        SendToRoom("PlayJyagutiWaterSound");
        NodeRef stream = Instantiate(m_EffWaterPrefab, GetNode());
        stream->SetPosition(kStreamAt);
        stream->SetEuler(kStreamEuler);
    }

    // Of two runs that overlap while the bucket fills, the first to end leaves the handle turned for the other.
    Routine CoReturnHandle() {
        co_await Seconds(kRunTime);
        if (m_OnWater && m_OnBaketsu) {
            m_OnWater = false;
            co_return;
        }
        m_HandleTurned = false;
        Animate(m_JyagutiHandleObj).TurnBy(-kHandleTurn, kHandleTime).Then(this, [this] {
            if (!std::exchange(m_OnWater, false)) return;
            if (m_DasuWaterDakeCallback) m_DasuWaterDakeCallback();
        });
    }

    Routine CoFill() {
        SaveEvent(kBucketFilled);
        m_SetItemBakestuObj->Show();
        co_await Seconds(1);
        // A handle that is still turned, even by a run that has just ended, is not turned a second time.
        if (m_OnWater || m_HandleTurned) {
            DispEffWater();
            Run(CoReturnHandle());
        } else {
            HineruJyaguti();
        }
        co_await Seconds(1);
        m_WaterObj->SetPosition({0, kWaterLowY, 0});
        m_WaterObj->Show();
        Animate(m_WaterObj).MoveTo(Axis::y, 0, kFillTime).Easing(Ease::Linear);
        co_await Seconds(3);
        SendTo(tag::kPanelWall, "RemoveBackScreenTable", static_cast<int>(kTapScreen));
        GoToScreen(kBucketFullScreen);
    }

    bool m_OnWater = false, m_OnBaketsu = false, m_HandleTurned = false;
    Callback m_DasuWaterDakeCallback;
};
DOORS_COMPONENT(R106ShikakeBaketsu, FIELDS(m_SetItemBakestuObj, m_WaterObj, m_JyagutiHandleObj, m_EffWaterPrefab),
                OPERATIONS(InitBaketsu, DispSetItemBaketsu, UnDispBaketsuWater, IreruWaterToBakestu));

// The tap screen: the tap, and the place under it for the bucket.
class R106Screen670 : public Component {
public:
    void OnJyagutiButton() {
        if (std::exchange(m_OnWaterDake, true)) return;
        if (Once(kBucketUnderTap)) {
            GoToScreen(kFillingScreen);
            return;
        }
        m_Bucket->DasuWaterDake({this, [this] { m_OnWaterDake = false; }});
    }
    // The place under the tap says so when it is tapped without the bucket.
    void OnBaketsuButton() {
        if (!IsItemSelected(kBucket)) {
            PlaySound("PlayLockKeySound");
            return;
        }
        SaveEvent(kBucketUnderTap);
        DeleteItem(kBucket);
        if (m_OnWaterDake)
            GoToScreen(kFillingScreen);
        else
            RoomObject(kBucketPath)->Send("DispSetItemBaketsu");
    }

private:
    void Start() override { m_Bucket = RoomObject(kBucketPath)->Get<R106ShikakeBaketsu>(); }

    Ref<R106ShikakeBaketsu> m_Bucket;
    bool m_OnWaterDake = false;
};
DOORS_COMPONENT(R106Screen670, OPERATIONS(OnJyagutiButton, OnBaketsuButton));

}  // namespace doors
