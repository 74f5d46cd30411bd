/*
 * Shows a simulated save window and records the saved page in the browser state. The constructor
 * builds the controls and then connects them; choosing a folder refills the file list, and
 * clicking a listed file copies its name into the name field. Saving checks the name, asks before
 * replacing an entry and then updates two lists in the state. The state is held by reference, so
 * it must outlive the dialog.
 */
#include "SaveAsDialog.h"

#include "sim/SimForms.h"
#include "ui/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {
// The pattern is for display; typeOfItem cuts it off again, so a type name must not itself contain
// a space followed by "(".
QString patternOf(const QString& type)
{
    if (type == QStringLiteral("Web 档案，单一文件"))
        return type + QStringLiteral(" (*.mht)");
    if (type == QStringLiteral("文本文件"))
        return type + QStringLiteral(" (*.txt)");
    return type + QStringLiteral(" (*.htm;*.html)");
}

// Turns "文本文件 (*.txt)" back into "文本文件"; text without a pattern comes back unchanged.
QString typeOfItem(const QString& text)
{
    const int paren = text.indexOf(QStringLiteral(" ("));
    return paren < 0 ? text : text.left(paren);
}
}  // namespace

SaveAsDialog::SaveAsDialog(BrowserState& state, const QString& way, QWidget* parent)
    : QDialog(parent), m_state(state), m_way(way)
{
    setObjectName(QStringLiteral("SaveAs"));
    setWindowTitle(QStringLiteral("保存网页"));
    setProperty("modalText", QStringLiteral("保存网页"));
    resize(520, 360);
    auto* g = new QGridLayout(this);
    m_location = new QComboBox(this);
    m_location->setObjectName(QStringLiteral("Location"));
    g->addWidget(SimForms::label(this, QStringLiteral("保存在(&I):"), m_location), 0, 0);
    const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString& l : BrowserState::saveLocations())
        m_location->addItem(dir, l);
    m_location->setCurrentText(QStringLiteral("我的文档"));
    g->addWidget(m_location, 0, 1, 1, 2);
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("Files"));
    m_files->setViewMode(QListView::ListMode);
    g->addWidget(m_files, 1, 0, 1, 3);
    m_name = new QLineEdit(state.currentTitle, this);
    m_name->setObjectName(QStringLiteral("FileName"));
    g->addWidget(SimForms::label(this, QStringLiteral("文件名(&N):"), m_name), 2, 0);
    g->addWidget(m_name, 2, 1);
    auto* saveButton = new QPushButton(QStringLiteral("保存(&S)"), this);
    saveButton->setObjectName(QStringLiteral("Save"));
    saveButton->setDefault(true);
    g->addWidget(saveButton, 2, 2);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("SaveType"));
    g->addWidget(SimForms::label(this, QStringLiteral("保存类型(&T):"), m_type), 3, 0);
    for (const QString& t : BrowserState::saveTypes())
        m_type->addItem(patternOf(t));
    g->addWidget(m_type, 3, 1);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    g->addWidget(cancel, 3, 2);
    auto* encoding = new QComboBox(this);
    g->addWidget(SimForms::label(this, QStringLiteral("编码(&E):"), encoding), 4, 0);
    encoding->addItems({QStringLiteral("简体中文(GB2312)"), QStringLiteral("Unicode (UTF-8)")});
    g->addWidget(encoding, 4, 1);
    g->setColumnStretch(1, 1);

    // Connected after the combo box is filled and preset, because showFolder reads m_files, which
    // does not exist yet while the first locations are added.
    connect(m_location, &QComboBox::currentIndexChanged, this, &SaveAsDialog::showFolder);
    connect(m_files, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { m_name->setText(item->text()); });
    connect(saveButton, &QPushButton::clicked, this, &SaveAsDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showFolder();
}

void SaveAsDialog::showFolder()
{
    m_files->clear();
    const QIcon file = style()->standardIcon(QStyle::SP_FileIcon);
    for (const SavedFile& f : m_state.savedFiles)
        if (f.folder == m_location->currentText())
            m_files->addItem(new QListWidgetItem(file, f.name));
}

void SaveAsDialog::save()
{
    QString name = m_name->text().trimmed();
    static const QString bad = QStringLiteral("\\/:*?\"<>|");
    // An empty name fails at once; otherwise one forbidden character anywhere is enough. The page
    // title offered as the default goes through the same test.
    bool invalid = name.isEmpty();
    for (QChar c : name)
        invalid = invalid || bad.contains(c);
    if (invalid) {
        MessageBox::information(QStringLiteral("文件名无效。文件名不能为空，也不能包含下列字符：\\ / : * ? \" < > |"), this);
        return;
    }
    const QString type = typeOfItem(m_type->currentText());
    const QString ext = BrowserState::extensionOf(type);
    // A name that already has a dot is kept as typed, so clicking "a.txt" in the list leads back
    // to that entry and to the replace question.
    if (!name.contains(QLatin1Char('.')))
        name += ext;
    const QString folder = m_location->currentText();
    for (int i = 0; i < m_state.savedFiles.size(); ++i) {
        if (m_state.savedFiles.at(i).folder == folder
            && m_state.savedFiles.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
            if (!MessageBox::question(QStringLiteral("%1 已存在。\n要替换它吗？").arg(name), this))
                return;
            // Removal shifts the later entries down, so i steps back: after index 2 is removed, i
            // becomes 1 and the loop looks at 2 again.
            m_state.savedFiles.removeAt(i--);
        }
    }
    m_state.savedFiles.append({folder, name, type, m_state.currentAddress, m_way});
    if (!m_state.localFiles[folder].contains(name, Qt::CaseInsensitive))
        m_state.localFiles[folder] << name;
    // Called after both lists are changed, so that nobody who is told sees one without the other.
    m_state.notify();
    accept();
}
