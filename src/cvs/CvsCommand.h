#pragma once

#include "foundation/Counter.h"

#include <QStringList>

/// One request for the cvs program. A command and its copies share an id that no other has.
///
/// The arguments, by type:
///
///     LOG                    file
///     REVISION_CHECKOUT      file, revision
///     CHECKOUT               directory, repository root, module, local name
///     COMMIT                 directory, comment file, files...
///     all others             directory, files...
class CvsCommand : private Counter
{
public:
    using Id = unsigned;

    /// Single bits, so that a mask can name several.
    enum Type : int
    {
        LOG = 0x001,
        STATUS = 0x002,
        FAKE_UPDATE = 0x004,
        CHECKOUT = 0x008,
        UPDATE = 0x010,
        ADD = 0x020,
        REMOVE = 0x040,
        COMMIT = 0x080,
        REVISION_CHECKOUT = 0x100,
        ALL = 0x1ff
    };

    /// The commands that the program runs by itself, and that change nothing.
    static constexpr int queries = LOG | STATUS | FAKE_UPDATE;

    struct SameTypeFTor
    {
        explicit SameTypeFTor(int types) : mask(types) {}
        bool operator()(const CvsCommand& command) const { return command.type() & mask; }

        int mask;
    };

    /// Stands for no command, and equals no real one.
    CvsCommand() : Counter("CvsCommand") {}
    explicit CvsCommand(Type type);

    bool operator==(const CvsCommand& other) const { return m_id == other.m_id; }
    bool operator<(const CvsCommand& other) const { return m_id < other.m_id; }
    [[nodiscard]] Id hashKey() const { return m_id; }

    [[nodiscard]] Id id() const { return m_id; }
    [[nodiscard]] Type type() const { return m_type; }

    /// Appends an argument.
    CvsCommand& operator<<(const QString& argument);

    [[nodiscard]] int argumentCount() const { return static_cast<int>(m_arguments.size()); }
    [[nodiscard]] const QString& argument(int index) const { return m_arguments.at(index); }

    /// The arguments that name files in the command's directory.
    [[nodiscard]] QStringList files() const;

    /// The file that holds the comment of a commit; empty for other commands.
    [[nodiscard]] QString commentFile() const;

    /// A name such as "cvs update"; empty until initializeNames() has run.
    [[nodiscard]] QString name() const { return name(m_type); }
    [[nodiscard]] static QString name(Type type);
    static void initializeNames();

private:
    Id m_id = ~Id{};
    Type m_type{};
    QStringList m_arguments;
};
