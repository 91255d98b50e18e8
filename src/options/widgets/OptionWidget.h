#pragma once

#include "foundation/Options.h"

#include <QObject>

#include <functional>

/// The second base of a widget that edits an option: it shows the value from a table and stores it back.
///
/// Changes are announced by the `modified()` signal of its buddy, but not those of the first read().
class OptionWidget
{
public:
    virtual ~OptionWidget() = default;

    [[nodiscard]] const QString& optionName() const { return m_optionName; }

    void read(const Options& options);
    virtual void write(Options& options) const = 0;

    /// Tells whether there are edits to apply that no option table can hold.
    [[nodiscard]] virtual bool hasOtherEdits() const { return false; }

    [[nodiscard]] bool hasBuddy() const { return m_buddy != nullptr; }
    [[nodiscard]] QObject* buddy() const { return m_buddy; }

    template <typename Buddy>
    void setBuddy(Buddy* buddy)
    {
        m_buddy = buddy;
        m_emitModified = [buddy] { emit buddy->modified(); };
        m_connectModified = [buddy](const QObject* context, const Slot& slot) {
            QObject::connect(buddy, &Buddy::modified, context, slot);
        };
    }

    /// Calls @p slot on the buddy's `modified()`, for as long as @p context lives.
    void onModified(const QObject* context, const std::function<void()>& slot) const;

protected:
    template <typename Buddy>
    OptionWidget(QString optionName, Buddy* buddy) : m_optionName(std::move(optionName))
    {
        setBuddy(buddy);
    }

    /// Shows the option's value.
    virtual void _read(const Options& options) = 0;

    /// Returns the option's value, rounded to a whole number.
    [[nodiscard]] int _number(const Options& options) const;

    [[nodiscard]] bool _connected() const { return m_connected; }

    /// Emits `modified()`, once the widget has been read.
    void _announce() const;

    /// Announces a change whenever @p sender emits @p signal.
    template <typename Sender, typename Signal>
    void _announceOn(const Sender* sender, Signal signal) const
    {
        QObject::connect(sender, signal, m_buddy, [this] { _announce(); });
    }

private:
    using Slot = std::function<void()>;

    QString m_optionName;
    QObject* m_buddy = nullptr;
    Slot m_emitModified;
    std::function<void(const QObject*, const Slot&)> m_connectModified;
    bool m_connected = false;
};
