#include "engine/content/assets.h"

namespace doors {

const std::string& Phrase::In(std::string_view language) const {
    static const std::string kNone;
    auto found = texts.find(language);
    if (found == texts.end()) found = texts.find("en");
    return found == texts.end() ? kNone : found->second;
}

}  // namespace doors
