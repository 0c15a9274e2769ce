// Things in the room that show only until they have been taken.
#include "core/core.h"

namespace doors {

class GetItemController : public Component {
public:
    // By item number: what stands for the item where it lies.
    std::array<NodeRef, kItemCount> m_GetItemObj;
    // By item number: the event that taking it sets. Some items never enter the bar as themselves (they join a stack
    // or change at once), so the event alone may say that the thing has gone.
    std::array<bool, kItemCount> m_OnGetItemEvent{};
    std::array<int, kItemCount> m_GetItemEventNo{};

    void UnDispGetItem(int itemNo) {
        if (NodeRef object = Checked(m_GetItemObj, itemNo, "item")) object->Hide();
    }

private:
    void Start() override {
        for (int item = 0; item < kItemCount; ++item)
            if (m_GetItemObj[item]) m_GetItemObj[item]->SetActive(!IsTaken(item));
    }

    bool IsTaken(int item) const {
        return IsItemTaken(item) || (m_OnGetItemEvent[item] && IsEventSet(m_GetItemEventNo[item]));
    }
};
DOORS_COMPONENT(GetItemController, FIELDS(m_GetItemObj, m_OnGetItemEvent, m_GetItemEventNo), OPERATIONS(UnDispGetItem));

class AutoDispItemImage : public Component {
public:
    int m_ItemNo = 0;

private:
    void Start() override {
        if (IsItemTaken(m_ItemNo)) GetNode().Hide();
    }
};
DOORS_COMPONENT(AutoDispItemImage, FIELDS(m_ItemNo));

}  // namespace doors
