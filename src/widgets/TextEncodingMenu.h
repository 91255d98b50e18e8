#pragma once

#include "foundation/Counter.h"
#include "widgets/ChoiceMenu.h"

/// Offers every text encoding that Qt can convert.
class TextEncodingMenu : public ChoiceMenu, public Counter
{
    Q_OBJECT

public:
    explicit TextEncodingMenu(QWidget* parent = nullptr);

    /// Checks the entry of @p encoding, which may be an alias. An unknown name changes nothing.
    void select(const QByteArray& encoding);

signals:
    void encodingChanged(const QByteArray& encoding);
};
