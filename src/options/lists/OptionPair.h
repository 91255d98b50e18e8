#pragma once

#include "foundation/Option.h"

#include <tuple>

/// An option's name with one value: a row of the OptionModel.
struct OptionPair
{
    QString name;
    Option option{};

    bool operator==(const OptionPair& other) const
    {
        return name == other.name && option.raw() == other.option.raw();
    }
    bool operator<(const OptionPair& other) const
    {
        return std::tie(name, option) < std::tie(other.name, other.option);
    }

    /// The values of a special option stand below a row with its name and no value.
    [[nodiscard]] bool isChild(const OptionPair& parent) const
    {
        return name == parent.name && !parent.option.isSet();
    }
};
