#pragma once

#include "models/ListModel.h"
#include "models/TreeModel.h"

#include <QStringList>
#include <QVariant>

/// A value for tests of models and views. Its name is its identity.
struct Entry
{
    QString name{};
    int rank = 0;
    QString parent{};
    QVariant icon{};

    bool operator==(const Entry& other) const { return name == other.name; }
    [[nodiscard]] const QString& hashKey() const { return name; }
    [[nodiscard]] const QString& parentKey() const { return parent; }
    [[nodiscard]] bool isChild(const Entry& other) const { return !parent.isEmpty() && parent == other.name; }

    /// Reads words of the form "[parent/]name[:rank]".
    static QList<Entry> list(const QString& words)
    {
        QList<Entry> entries;
        for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
            const QString path = word.section(':', 0, 0);
            entries.append({path.section('/', -1), word.section(':', 1).toInt(), path.section('/', -2, -2)});
        }
        return entries;
    }

    /// Returns "n0000", "n0001" and so on, each ranked by its number.
    static QList<Entry> numbered(int count)
    {
        QList<Entry> entries;
        for (int i = 0; i < count; ++i)
            entries.append({QString::asprintf("n%04d", i), i});
        return entries;
    }
};

/// Returns the names of the rows of @p indexes, as words.
inline QString namesOf(const QModelIndexList& indexes)
{
    QStringList names;
    for (const QModelIndex& index : indexes)
        names.append(index.siblingAtColumn(0).data().toString());
    return names.join(' ');
}

/// Shows entries in three columns: name, rank and, without a title, parent.
template <class Base>
class EntryModel : public Base
{
public:
    explicit EntryModel(const QString& words = {}) { this->set(Entry::list(words)); }

    [[nodiscard]] QModelIndex row(const QString& name) const { return this->index(Entry{name}); }

    /// Returns the rows in the form that Entry::list() reads, with the parents that they really have.
    [[nodiscard]] QString words() const
    {
        QStringList words;
        for (const QModelIndex& index : this->indexes(0)) {
            const Entry entry = this->get(index);
            words.append((index.parent().isValid() ? namesOf({index.parent()}) + '/' : QString()) +
                         entry.name + (entry.rank ? QString(":%1").arg(entry.rank) : QString()));
        }
        return words.join(' ');
    }

    int columnCount(const QModelIndex& = {}) const override { return 3; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!this->contains(index))
            return {};
        const Entry& entry = this->valueAt(index);
        if (role == Qt::DisplayRole)
            return QVariantList{entry.name, entry.rank, entry.parent}.at(index.column());
        return role == Qt::DecorationRole && index.column() == 0 ? entry.icon : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? QVariantList{"Name", "Rank"}.value(section) : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return Base::flags(index).setFlag(Qt::ItemIsDragEnabled, index.isValid());
    }

protected:
    void _sort(int column, Qt::SortOrder order) override
    {
        const auto less = [=](const Entry& a, const Entry& b) {
            return column == 1 ? a.rank < b.rank : a.name < b.name;
        };
        this->_sortValues([=](const Entry& a, const Entry& b) {
            return order == Qt::AscendingOrder ? less(a, b) : less(b, a);
        });
    }
};

using EntryList = EntryModel<ListModel<Entry>>;
using EntryTree = EntryModel<TreeModel<Entry>>;
