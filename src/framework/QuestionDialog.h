#pragma once

#include "framework/MessageDialog.h"

/// A question with "Ok" and "Cancel"; the answer is the result of exec().
class QuestionDialog : public MessageDialog
{
    Q_OBJECT

public:
    explicit QuestionDialog(QWidget* parent, const QString& text = {});
};
