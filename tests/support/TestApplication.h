#pragma once

#include "foundation/BaseCoreApplication.h"
#include "foundation/OptionStore.h"
#include "foundation/Singleton.h"

/// The least that can stand in Singleton as the application object, so that what a test makes afterwards
/// follows the configuration. When it goes, the option table is again as it found it.
class TestApplication : public BaseCoreApplication
{
public:
    explicit TestApplication(const CommandLineArguments& arguments = {})
        : BaseCoreApplication(nullptr, arguments)
    {
        Singleton::get().setApplication(this);
    }

    ~TestApplication() override { OptionStore::get() = m_optionsBefore; }

    /// Sets an option and announces the change, as the configuration dialog does.
    template <typename T>
    void configure(const QString& name, const T& value)
    {
        OptionStore::get().set(name, value);
        emit configurationChanged();
    }

    void usage() const override { _usage("test", "[options]"); }
    QString applicationName() const override { return "Test"; }
    QString applicationVersion() const override { return "1.0"; }
    QString versionDetail() const override { return {}; }

private:
    Options m_optionsBefore = OptionStore::get();
};
