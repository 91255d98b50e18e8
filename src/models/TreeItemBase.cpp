/*
 * Numbers non-root nodes from one process-wide counter.
 */
#include "models/TreeItemBase.h"

namespace {

// Not atomic: make non-root nodes on one thread at a time.
quint32 lastNumber = 0;

} // namespace

TreeItemBase::TreeItemBase(bool isRoot) : Counter("TreeItemBase"), m_id(isRoot ? 0 : ++lastNumber) {}
