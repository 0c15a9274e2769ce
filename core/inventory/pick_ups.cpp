// Things in the room that show only until their item has been taken.
#include "core/core.h"

namespace doors {

class GetItemController : public Component {
public:
    // By item number.
    std::array<NodeRef, kItemCount> m_GetItemObj;

    void UnDispGetItem(int itemNo) {
        if (NodeRef object = Checked(m_GetItemObj, itemNo, "item")) object->Hide();
    }

private:
    void Start() override {
        for (int item = 0; item < kItemCount; ++item)
            if (m_GetItemObj[item]) m_GetItemObj[item]->SetActive(!IsItemTaken(item));
    }
};
DOORS_COMPONENT(GetItemController, FIELDS(m_GetItemObj), OPERATIONS(UnDispGetItem));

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
