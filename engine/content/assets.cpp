/*
 * Keeps a tree's record as CBOR and decodes it on demand, and picks a phrase's text by language.
 */
#include "engine/content/assets.h"

#include <nlohmann/json.hpp>

namespace doors {

Tree::Tree(const Data& record) : m_Encoded(Data::to_cbor(record)) {}

std::shared_ptr<const Data> Tree::Read() const {
    // Held during decoding, so threads that ask together share one record.
    std::lock_guard lock(m_Reading);
    std::shared_ptr<const Data> record = m_Read.lock();
    if (!record) m_Read = record = std::make_shared<const Data>(Data::from_cbor(m_Encoded));
    return record;
}

const std::string& Phrase::In(std::string_view language) const {
    // Static, because the result is returned by reference.
    static const std::string kNone;
    auto found = texts.find(language);
    if (found == texts.end()) found = texts.find("en");
    return found == texts.end() ? kNone : found->second;
}

}  // namespace doors
