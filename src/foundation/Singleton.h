#pragma once

#include "foundation/BaseCoreApplication.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>

/// Holds the application object, so that any widget can reach it.
class Singleton
{
public:
    [[nodiscard]] static Singleton& get();

    void setApplication(QObject* application) { m_application = application; }
    [[nodiscard]] bool hasApplication() const { return !m_application.isNull(); }

    /// Returns the application object; null when there is none or it is no T.
    template <typename T = BaseCoreApplication>
    [[nodiscard]] T* application() const
    {
        return dynamic_cast<T*>(m_application.data());
    }

    /// Calls the member function @p slot of @p receiver when the program ends, and whenever the application
    /// object saves ahead of that.
    template <typename Receiver, typename Slot>
    static void followSaving(Receiver* receiver, Slot slot)
    {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, receiver, slot);
        if (const auto* application = get().application())
            QObject::connect(application, &BaseCoreApplication::savingAhead, receiver, slot);
    }

    /// Calls the member function @p slot of @p receiver now, and whenever the configuration changes.
    template <typename Receiver, typename Slot>
    static void followConfiguration(Receiver* receiver, Slot slot)
    {
        if (const auto* application = get().application())
            QObject::connect(application, &BaseCoreApplication::configurationChanged, receiver, slot);
        std::invoke(slot, receiver);
    }

private:
    Singleton() = default;

    QPointer<QObject> m_application;
};
