#pragma once

#include <QObject>

namespace Server {

/// While it lives, gives each message box that opens the look of our own dialogs: one "Close" button
/// under a line. It watches the whole application, since Qt does not hand out its "About Qt" box.
class AppEventFilter : public QObject
{
public:
    AppEventFilter();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace Server
