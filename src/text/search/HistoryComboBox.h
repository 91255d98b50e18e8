#pragma once

#include "text/CustomComboBox.h"

#include <set>

/// An editable combo box that lists a history of texts, which it may share with other boxes.
class HistoryComboBox : public CustomComboBox
{
public:
    using History = std::set<QString>;

    /// @p history must outlive the box.
    HistoryComboBox(History& history, QWidget* parent);

    /// Enters the current text into the history and the list, unless it is empty or known.
    void remember();

    /// Lists the whole history in its order. The current text ends up as it was.
    void refill();

private:
    History& m_history;
};
