/*
 * Stores results as files named by a hash of their key, and makes them when no such file can be
 * read.
 */
#include "tools/cook/disk_cache.h"

#include "engine/content/catalog.h"
#include "platform/files.h"

namespace doors {

std::string ContentId(std::string_view content) {
    return Sha256({reinterpret_cast<const uint8_t*>(content.data()), content.size()}).substr(0, 20);
}

DiskCache::Bytes DiskCache::Get(const std::string& key, const std::function<Bytes()>& make) const {
    if (m_Folder.empty()) return make();
    std::filesystem::path file = m_Folder / ContentId(key);
    if (auto kept = ReadFile(file)) return *kept;
    Bytes made = make();
    std::filesystem::create_directories(m_Folder);
    // Written atomically, so that a cook sharing the folder never reads half a result.
    WriteFileAtomically(file, made);
    return made;
}

}  // namespace doors
