#pragma once

#include "options/widgets/OptionWidget.h"

#include <QList>

/// Makes a group of option widgets, which it does not own, behave as one.
class OptionWidgetList : public OptionWidget
{
public:
    void addOptionWidget(OptionWidget* widget);
    void clearOptionWidgets();

    void write(Options& options) const override;
    [[nodiscard]] bool hasOtherEdits() const override;

    /// Returns how far a widget must be indented to line up with the text of a check box above it.
    [[nodiscard]] static int checkBoxIndent();

protected:
    template <typename Buddy>
    explicit OptionWidgetList(Buddy* buddy) : OptionWidget(QStringLiteral("generic"), buddy)
    {}

    void _read(const Options& options) override;

    /// Is told of every member's change while the debug channel is on.
    virtual void debugModification(const OptionWidget& /*member*/) const {}

private:
    QList<OptionWidget*> m_members;
};
