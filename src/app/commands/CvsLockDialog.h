#pragma once

#include "framework/WarningDialog.h"

/// Tells that cvs waits for somebody's lock. Accepting it means: abort all pending commands.
class CvsLockDialog : public WarningDialog
{
    Q_OBJECT

public:
    CvsLockDialog(QWidget* parent, const QString& user, const QString& directory);
};
