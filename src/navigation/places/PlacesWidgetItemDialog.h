#pragma once

#include "framework/CustomDialog.h"

class AnimatedLineEditor;
class BaseFileInfo;
class BrowsedLineEditor;
class QCheckBox;

/// Asks for the label and the location of an entry of the places panel. It does not check them.
class PlacesWidgetItemDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit PlacesWidgetItemDialog(QWidget* parent);

    [[nodiscard]] QString label() const;
    void setLabel(const QString& label);

    [[nodiscard]] QString location() const;
    [[nodiscard]] bool isRemote() const;

    /// Shows the location of @p fileInfo, and whether that is remote.
    void setFileInfo(const BaseFileInfo& fileInfo);

private:
    AnimatedLineEditor* m_labelEditor;
    BrowsedLineEditor* m_locationEditor;
    QCheckBox* m_remoteCheckBox;
};
