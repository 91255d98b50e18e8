/*
 * Shows the contents of the IconEngine cache in a list with large icons. The model is attached
 * empty, and each update() reads the cache again through _fillModel().
 */
#include "debug/IconCacheDialog.h"

#include "foundation/DebugOutput.h"
#include "icons/IconEngine.h"
#include "icons/IconSize.h"
#include "views/AnimatedTreeView.h"

IconCacheDialog::IconCacheDialog(QWidget* parent) : DiagnosticDialog(parent, tr("Update"))
{
    DebugOutput::write("IconCacheDialog::IconCacheDialog.\n");

    setWindowTitle(tr("Icon Cache"));
    resize(720, 480);
    setOptionName("ICON_CACHE_DIALOG");
    _list()->setModel(&m_model);
    _list()->setIconSize(IconSize(IconSize::Large));
}

void IconCacheDialog::_fillModel()
{
    DebugOutput::write("IconCacheDialog::update.\n");

    IconCacheModel::List rows;
    for (const auto [name, item] : IconEngine::cache().asKeyValueRange())
        rows.append({name, item});
    // The rows are gathered first and handed to the model in one call, after the walk through the
    // cache has ended.
    m_model.set(rows);
}
