#pragma once

#include <QObject>
#include <QPageLayout>

class QPrinter;

/// Paints a document for a printer, in the orientation and with the pages per sheet that it is told.
class BasePrintHelper : public QObject
{
    Q_OBJECT

public:
    enum PageMode
    {
        SinglePage,
        TwoPages,
        FourPages
    };
    Q_ENUM(PageMode)

    explicit BasePrintHelper(QObject* parent = nullptr);

    [[nodiscard]] QPageLayout::Orientation orientation() const { return m_orientation; }
    [[nodiscard]] PageMode pageMode() const { return m_pageMode; }

public slots:
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    void setPageMode(BasePrintHelper::PageMode pageMode) { m_pageMode = pageMode; }

    /// Paints all sheets, and tells how many they are through pageCountChanged().
    virtual void print(QPrinter* printer) = 0;

signals:
    void pageCountChanged(int count);

private:
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    PageMode m_pageMode = SinglePage;
};
