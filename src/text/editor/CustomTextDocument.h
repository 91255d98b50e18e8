#pragma once

#include "foundation/Counter.h"
#include "foundation/DebugOutput.h"
#include "text/editor/Key.h"

#include <QTextDocument>

/// A document that knows, through its key, the editors that show it.
class CustomTextDocument : public QTextDocument, public Base::Key, public Counter
{
public:
    explicit CustomTextDocument(QObject* parent) : QTextDocument(parent), Counter("CustomTextDocument")
    {
        DebugOutput::write("CustomTextDocument::CustomTextDocument.\n");
    }

    ~CustomTextDocument() override { DebugOutput::write("CustomTextDocument::~CustomTextDocument.\n"); }
};
