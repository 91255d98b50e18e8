#include "navigation/places/PlacesWidgetItemDialog.h"

#include "files/BaseFileInfo.h"
#include "text/AnimatedLineEditor.h"
#include "text/BrowsedLineEditor.h"
#include "widgets/GridLayout.h"

#include <QCheckBox>
#include <QLabel>

PlacesWidgetItemDialog::PlacesWidgetItemDialog(QWidget* parent)
    : CustomDialog(parent),
      m_labelEditor(new AnimatedLineEditor(this)),
      m_locationEditor(new BrowsedLineEditor(this)),
      m_remoteCheckBox(new QCheckBox(tr("Remote location"), this))
{
    constexpr int charactersShown = 40;
    m_labelEditor->setMinimumWidth(charactersShown * fontMetrics().averageCharWidth());
    m_labelEditor->setPlaceholderText(tr("Enter descriptive label here"));
    m_labelEditor->setFocus();
    m_locationEditor->setAcceptMode(QFileDialog::AcceptOpen);
    m_locationEditor->setFileMode(QFileDialog::Directory);

    auto* grid = new GridLayout;
    grid->setMaxCount(2);
    grid->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    mainLayout()->addLayout(grid);

    const auto addLine = [this, grid](const QString& caption, QWidget* editor) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(editor);
        grid->addWidget(label);
        grid->addWidget(editor);
    };
    addLine(tr("Label:"), m_labelEditor);
    addLine(tr("Location:"), m_locationEditor);
    grid->addWidget(m_remoteCheckBox, grid->currentRow(), 1);
}

QString PlacesWidgetItemDialog::label() const
{
    return m_labelEditor->text();
}

void PlacesWidgetItemDialog::setLabel(const QString& label)
{
    m_labelEditor->setText(label);
}

QString PlacesWidgetItemDialog::location() const
{
    return m_locationEditor->editor()->text();
}

bool PlacesWidgetItemDialog::isRemote() const
{
    return m_remoteCheckBox->isChecked();
}

void PlacesWidgetItemDialog::setFileInfo(const BaseFileInfo& fileInfo)
{
    m_locationEditor->setFile(fileInfo.file());
    m_remoteCheckBox->setChecked(fileInfo.isRemote());
}
