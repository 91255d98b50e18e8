/*
 * Hands the parent to QObject, which deletes the helper with it.
 */
#include "dialogs/print/BasePrintHelper.h"

BasePrintHelper::BasePrintHelper(QObject* parent) : QObject(parent) {}
