#pragma once

#include "core/core.h"

namespace doors {

// Of a label's two pictures, shows the Japanese one in Japanese and the English one in every other language.
inline void ShowPictureLabel(NodeRef english, NodeRef japanese) {
    english->SetActive(!IsJapanese());
    japanese->SetActive(IsJapanese());
}

}  // namespace doors
