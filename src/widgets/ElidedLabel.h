#pragma once

#include "foundation/Counter.h"

#include <QLabel>

/// A label that cuts the start off each line that does not fit, and has the whole text as tool tip then.
///
/// A mouse selection is copied with what its ellipses stand for. The text is plain, unless the owner
/// sets Qt::RichText; a line may then be a link, which stays one however it is cut.
class ElidedLabel : public QLabel, public Counter
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] QString fullText() const { return m_fullText; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _elide();
    [[nodiscard]] int _marginWidth() const;
    [[nodiscard]] QString _withoutMarkup(QString text) const;
    [[nodiscard]] QString _fullSelection() const;

    QString m_fullText;
};
