#pragma once

#include "app/revisions/RevisionModel.h"
#include "cvs/CvsCommand.h"
#include "cvs/RevisionCache.h"
#include "foundation/Counter.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

class AnimatedTreeView;
class CvsInterface;

/// The history of one file: first as it is remembered, half a second later as cvs lists it. A revision can be
/// opened in the text editor, or compared with the local file.
class RevisionFrame : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit RevisionFrame(QWidget* parent);

    [[nodiscard]] const File& file() const { return m_file; }
    [[nodiscard]] const RevisionModel& model() const { return m_model; }
    [[nodiscard]] AnimatedTreeView& list() const { return *m_list; }
    [[nodiscard]] CvsInterface& cvsInterface() const { return *m_cvs; }

    [[nodiscard]] const RevisionCache& revisionCache() const { return m_cache; }
    void setRevisionCache(const RevisionCache& cache) { m_cache = cache; }

    [[nodiscard]] QAction* visibilityAction() const { return m_visibilityAction; }
    [[nodiscard]] QAction* editLocalAction() const { return m_editLocalAction; }
    [[nodiscard]] QAction* editRevisionAction() const { return m_editRevisionAction; }
    [[nodiscard]] QAction* diffAction() const { return m_diffAction; }

    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    /// Shows the history of @p file; an empty name shows none.
    void setFile(const File& file);

    /// Takes note of a command that has ended, this frame's or another's.
    void commandCompleted(const CvsCommand& command);

    /// What is on screen stays.
    void clearCache() { m_cache.clear(); }

signals:
    void selectionChanged();
    void currentRevisionChanged(const Revision& revision);

private slots:
    void _reload();
    void _updateActions();
    void _toggleVisibility(bool visible);
    void _storeRevisions(const File& file, const Revision::List& revisions);
    void _openScratchFile(const File& file, const File& scratchFile, CvsCommand::Id request);
    void _fitRows();

private:
    /// What a revision is checked out for.
    enum class Purpose
    {
        Edit,
        Diff
    };

    void _installActions();
    void _installList();
    void _showRevisions(const QList<Revision>& revisions);
    void _checkOutCurrent(Purpose purpose);

    File m_file;
    RevisionModel m_model;
    RevisionCache m_cache;
    AnimatedTreeView* m_list;
    CvsInterface* m_cvs;
    QHash<CvsCommand::Id, Purpose> m_checkOuts;
    QTimer m_reloadTimer;
    QTimer m_resizeTimer;

    QAction* m_visibilityAction = nullptr;
    QAction* m_editLocalAction = nullptr;
    QAction* m_editRevisionAction = nullptr;
    QAction* m_diffAction = nullptr;
};
