#pragma once

#include "files/BaseFileInfo.h"

#include <QList>

class QMimeData;

/// Reads what is dragged onto the places panel.
namespace PlacesDrop {

/// Tells whether @p data is an entry of the panel, a component of the location bar, or holds a folder.
[[nodiscard]] bool canDecode(const QMimeData& data);

/// Returns the folders in @p data, in their order. Of URLs, only those of local directories count.
[[nodiscard]] QList<BaseFileInfo> decode(const QMimeData& data);

} // namespace PlacesDrop
