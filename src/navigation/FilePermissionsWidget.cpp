/*
 * Lays out a row of headings and four lines of check boxes, and files each box in m_checkBoxes
 * under the permission it shows. That map is all setPermissions() needs to update the boxes,
 * whatever their place in the grid.
 */
#include "navigation/FilePermissionsWidget.h"

#include "foundation/DebugOutput.h"
#include "widgets/GridLayout.h"

#include <QCheckBox>
#include <QLabel>

FilePermissionsWidget::FilePermissionsWidget(QWidget* parent)
    : QWidget(parent), Counter("FilePermissionsWidget")
{
    DebugOutput::write("FilePermissionsWidget::FilePermissionsWidget\n");

    const QStringList headings{tr("Permissions: "), tr("Read"), tr("Write"), tr("Execute")};
    auto* grid = new GridLayout;
    setLayout(grid);
    grid->setContentsMargins({});
    grid->setMaxCount(static_cast<int>(headings.size()));
    for (int column = 0; column < headings.size(); ++column) {
        grid->setColumnAlignment(column, column == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignHCenter);
        grid->setColumnStretch(column, column == 0 ? 0 : 1);
        grid->addWidget(new QLabel(headings.at(column), this));
    }

    // Widgets are added without a position, so each line must match the headings in number: one
    // label and three boxes for four columns.
    const auto addLine = [this, grid](const QString& who, std::initializer_list<QFile::Permission> flags) {
        grid->addWidget(new QLabel(who, this));
        for (const QFile::Permission flag : flags) {
            auto* checkBox = new QCheckBox(this);
            checkBox->setEnabled(false);
            grid->addWidget(checkBox);
            m_checkBoxes.insert(flag, checkBox);
        }
    };
    addLine(tr("Owner:"), {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner});
    // Qt tells the user who runs the program from the file's owner, so each has flags and a line
    // of its own.
    addLine(tr("User:"), {QFile::ReadUser, QFile::WriteUser, QFile::ExeUser});
    addLine(tr("Group:"), {QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup});
    addLine(tr("Others:"), {QFile::ReadOther, QFile::WriteOther, QFile::ExeOther});
}

void FilePermissionsWidget::setPermissions(QFile::Permissions permissions)
{
    DebugOutput::write("FilePermissionsWidget::setPermissions\n");
    // Each box is set, on or off, so nothing remains of an earlier file. ReadOwner and WriteOwner
    // alone check two boxes and clear the other ten.
    for (const auto [flag, checkBox] : m_checkBoxes.asKeyValueRange())
        checkBox->setChecked(permissions.testFlag(flag));
}
