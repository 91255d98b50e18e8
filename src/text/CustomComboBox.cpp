#include "text/CustomComboBox.h"

#include "foundation/DebugOutput.h"
#include "text/AnimatedLineEditor.h"
#include "widgets/TransitionWidget.h"

#include <QAbstractItemView>
#include <QCompleter>

namespace {

/// The field of an editable box. The box sets its text directly, so the fade is started just before.
class ComboLineEdit : public AnimatedLineEditor
{
public:
    explicit ComboLineEdit(QWidget* parent) : AnimatedLineEditor(parent)
    {
        DebugOutput::write("ComboLineEdit::ComboLineEdit.\n");
        setFrame(false);
    }

    void startAnimation()
    {
        DebugOutput::write("ComboLineEdit::startAnimation.\n");
        transitionWidget()->fade([] {});
    }
};

} // namespace

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent), Counter("CustomComboBox")
{
    DebugOutput::write("CustomComboBox::CustomComboBox.\n");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CustomComboBox::setEditable(bool editable)
{
    DebugOutput::write("CustomComboBox::setEditable.\n");
    if (editable == isEditable())
        return;

    QComboBox::setEditable(editable);
    if (!editable)
        return;

    auto* field = new ComboLineEdit(this);
    setLineEdit(field);
    connect(view(), &QAbstractItemView::pressed, field, &ComboLineEdit::startAnimation);
    connect(view(), &QAbstractItemView::activated, field, &ComboLineEdit::startAnimation);
    _updateCompleter();
}

void CustomComboBox::setAutoCompletion(bool enabled, Qt::CaseSensitivity sensitivity)
{
    DebugOutput::write("CustomComboBox::setAutoCompletion.\n");
    m_completion = enabled ? std::optional(sensitivity) : std::nullopt;
    if (isEditable())
        _updateCompleter();
}

void CustomComboBox::_updateCompleter()
{
    // The completer that Qt installs unasked would rewrite "/tmp/foo" to a listed "/tmp/Foo".
    // The field owns its completer, and deletes it when it gets another.
    QCompleter* completer = nullptr;
    if (m_completion) {
        completer = new QCompleter(model(), lineEdit());
        completer->setCaseSensitivity(*m_completion);
    }
    setCompleter(completer);
}
