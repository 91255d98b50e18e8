#pragma once

#include "support/CvsRepository.h"

/// A real repository whose commits stop after the first directory that they have written, until the test
/// lets them go on: cvs in the middle of a write, for as long as the test likes. It holds "a/x" and "b/y".
class PausingRepository : public CvsRepository
{
public:
    PausingRepository();

    /// Lets a commit that has stopped go on, so that no hook outlives the test.
    ~PausingRepository();
    Q_DISABLE_COPY_MOVE(PausingRepository)

    /// Checks the module out as @p name, and changes both files there.
    [[nodiscard]] WorkingCopy changedCopy(const QString& name) const;

    [[nodiscard]] bool hasPaused() const;
    void goOn() const;

    /// For each file: its name, the revision that @p copy has of it, and the newest in the repository.
    [[nodiscard]] QStringList revisions(const WorkingCopy& copy) const;

private:
    QTemporaryDir m_hook;
};
