#include "models/TreeItemBase.h"

namespace {

/// Views hash an index by adding its row and its id, and so would find numbers in a row clustered together.
/// An odd factor spreads them over all bits, and keeps them apart until the count goes round.
constexpr quint32 spread = 0x9E3779B1U;

quint32 lastNumber = 0;

} // namespace

TreeItemBase::TreeItemBase(bool isRoot) : Counter("TreeItemBase"), m_id(isRoot ? 0 : ++lastNumber * spread) {}
