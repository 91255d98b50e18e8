/*
 * Lays out a dialog around a single tree list, which has no model until a derived class hands one
 * to _setModel().
 */
#include "app/browser/CacheDialog.h"

#include "views/TreeView.h"

CacheDialog::CacheDialog(QWidget* parent) : CustomDialog(parent, OkButton), m_list(new TreeView(this))
{
    resize(720, 480);
    setOptionName("REVISION_CACHE_DIALOG");
    m_list->setRootIsDecorated(true);
    mainLayout()->addWidget(m_list);
}

void CacheDialog::_setModel(QAbstractItemModel& model)
{
    m_list->setModel(&model);
    m_list->setOptionName("REVISION_CACHE_LIST");
}
