/*
 * Gives the copies of a LoadHandle their view of the one LoadOperation they share. A handle
 * without an operation answers with empty values, and a release through one copy counts for all.
 */
#include "engine/content/load_operation.h"

namespace doors {

bool LoadHandle::IsValid() const { return m_Operation && !m_Operation->released; }

// A released or empty handle counts as done, so nobody waits for it forever.
bool LoadHandle::IsDone() const { return !IsValid() || GetStatus() != Status::None; }

LoadHandle::Status LoadHandle::GetStatus() const { return m_Operation ? m_Operation->status : Status::None; }

float LoadHandle::Progress() const {
    if (Succeeded()) return 1;
    return m_Operation ? m_Operation->transfers.Progress() : 0;
}

Template LoadHandle::GetTemplate() const { return m_Operation ? m_Operation->source : Template(); }

NodeRef LoadHandle::GetScene() const { return m_Operation ? m_Operation->scene : NodeRef(); }

int64_t LoadHandle::GetSize() const { return m_Operation ? m_Operation->size : 0; }

std::vector<std::string> LoadHandle::GetCatalogs() const {
    return m_Operation ? m_Operation->catalogs : std::vector<std::string>();
}

LoadHandle& LoadHandle::Then(Ref<Object> owner, std::function<void(LoadHandle)> code) {
    // After the end the code runs at once. On a handle released before its end neither branch
    // applies, and the code is dropped.
    if (GetStatus() != Status::None)
        Callback(std::move(owner), [&] { code(*this); })();
    else if (IsValid())
        m_Operation->listeners.emplace_back(std::move(owner), std::move(code));
    return *this;
}

void LoadHandle::Release() {
    if (!m_Operation) return;
    // Status, scene, size and catalogs stay readable after the release.
    m_Operation->released = true;
    m_Operation->source = {};
    m_Operation->transfers = {};
    m_Operation->listeners.clear();
}

}  // namespace doors
