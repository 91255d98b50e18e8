#pragma once

#include "foundation/Counter.h"

#include <QWidget>

class AnimatedLineEditor;
class AnimatedTreeView;
class TextEncodingModel;

/// A list of the text encodings, above an editor that shows the chosen one and finds others by their first
/// letters.
class TextEncodingWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit TextEncodingWidget(QWidget* parent = nullptr);

    /// Chooses the encoding of that name or alias. An unknown one changes nothing.
    void setEncoding(const QByteArray& encoding);

private:
    void _find(const QString& text);
    void _updateSelection();

    AnimatedTreeView* m_list;
    AnimatedLineEditor* m_editor;
    TextEncodingModel* m_model;
    bool m_isSearching = false;
};
