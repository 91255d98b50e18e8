#pragma once

#include "widgets/CustomToolButton.h"

/// A button that shows an image file as its icon. A click, or a file dropped on it, chooses another.
class BrowseIconButton : public CustomToolButton
{
    Q_OBJECT

public:
    /// The file name that stands for no file.
    static constexpr QLatin1StringView NoIcon{"none"};

    explicit BrowseIconButton(QWidget* parent, const QString& file = NoIcon);

    [[nodiscard]] QString file() const { return m_file; }

    /// Shows @p file, and returns whether it is an image. If not, the user is told if @p showError, and the
    /// name is kept only in place of NoIcon.
    bool setFile(const QString& file, bool showError);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void _browse();

private:
    QString m_file = NoIcon;
};
