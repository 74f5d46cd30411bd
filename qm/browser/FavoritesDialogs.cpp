/*
 * Lets the user file the current page under a name and folder, and later create, rename, move and
 * delete what was filed. Both dialogs edit the BrowserState they are given in place, call notify()
 * after a change and redraw their own list from the state, so the widgets are just a view of it.
 * In the organize tree an empty folder name stands for the top level. Items are found by name, so
 * saving, renaming and moving check for a second item of the same name in the target folder.
 */
#include "FavoritesDialogs.h"

#include "sim/SimForms.h"
#include "ui/MessageBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kRoot = QStringLiteral("收藏夹");
constexpr int kFolderRole = Qt::UserRole;       // folder of an item ("" = top level)
// Needed beside kFolderRole, because a folder and a top-level favourite both carry an empty folder
// name there.
constexpr int kIsFolderRole = Qt::UserRole + 1;

// Connects rejected but leaves accepted to the caller, because some boxes must check the input
// before they may close. A caller that forgets to connect it gets an OK button that does nothing.
QDialogButtonBox* okCancel(QDialog* d)
{
    auto* bb = new QDialogButtonBox(d);
    bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(bb, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return bb;
}

// Tells the user what is wrong and returns false, so the caller can simply stay open. Expects a
// name that is already trimmed; one made of spaces would otherwise pass the empty test.
bool validName(const QString& name, QWidget* parent)
{
    static const QString bad = QStringLiteral("\\/:*?\"<>|");
    if (name.isEmpty()) {
        MessageBox::information(QStringLiteral("名称不能为空，请输入名称。"), parent);
        return false;
    }
    for (QChar c : name)
        if (bad.contains(c)) {
            MessageBox::information(QStringLiteral("名称中不能包含下列字符：\\ / : * ? \" < > |"), parent);
            return false;
        }
    return true;
}
}  // namespace

// Blocks until the box closes and returns the trimmed name, or an empty string on Cancel. OK
// cannot yield an empty string, since validName() rejects it, so callers read an empty result as
// "change nothing".
QString askName(QWidget* parent, const QString& title, const QString& label, const QString& initial)
{
    QDialog d(parent);
    d.setObjectName(QStringLiteral("NameDialog"));
    d.setWindowTitle(title);
    d.setProperty("modalText", title);
    auto* v = new QVBoxLayout(&d);
    auto* caption = new QLabel(label, &d);
    v->addWidget(caption);
    auto* edit = new QLineEdit(initial, &d);
    edit->setObjectName(QStringLiteral("Name"));
    caption->setBuddy(edit);
    edit->selectAll();
    v->addWidget(edit);
    auto* bb = okCancel(&d);
    // A bad name leaves the box open with the text still in it, because accept() is reached after
    // a valid name only.
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&d, edit] {
        if (validName(edit->text().trimmed(), &d))
            d.accept();
    });
    v->addWidget(bb);
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return {};
    return edit->text().trimmed();
}

AddFavoriteDialog::AddFavoriteDialog(BrowserState& state, const QString& way, QWidget* parent)
    : QDialog(parent), m_state(state), m_way(way)
{
    setObjectName(QStringLiteral("AddFavorite"));
    setWindowTitle(QStringLiteral("添加到收藏夹"));
    setProperty("modalText", QStringLiteral("添加到收藏夹"));
    resize(420, 330);
    auto* v = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("Internet 浏览器将把该页添加到您的收藏夹列表中。"), this);
    intro->setWordWrap(true);
    v->addWidget(intro);
    auto* row = new QHBoxLayout;
    m_name = new QLineEdit(state.currentTitle, this);
    m_name->setObjectName(QStringLiteral("FavName"));
    row->addWidget(SimForms::label(this, QStringLiteral("名称(&N):"), m_name));
    row->addWidget(m_name, 1);
    v->addLayout(row);
    auto* row2 = new QHBoxLayout;
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("FavFolders"));
    v->addWidget(SimForms::label(this, QStringLiteral("创建到(&I):"), m_folders));
    row2->addWidget(m_folders, 1);
    auto* newFolder = new QPushButton(QStringLiteral("新建文件夹(&W)..."), this);
    newFolder->setObjectName(QStringLiteral("NewFolder"));
    row2->addWidget(newFolder, 0, Qt::AlignTop);
    v->addLayout(row2);
    auto* bb = okCancel(this);
    connect(bb, &QDialogButtonBox::accepted, this, &AddFavoriteDialog::save);
    v->addWidget(bb);
    // Preselects the top level, so save() has a folder even when the user does not touch the list.
    fillFolders(kRoot);

    connect(newFolder, &QPushButton::clicked, this, [this] {
        const QString name = askName(this, QStringLiteral("新建文件夹"), QStringLiteral("文件夹名(&F):"),
                                     QStringLiteral("新建文件夹"));
        if (name.isEmpty())
            return;
        // A name that already exists is no error here: no second folder is made, and the existing
        // one is selected below.
        if (!m_state.folder(name)) {
            m_state.folders.append({name, {}, QStringLiteral("add-favorite")});
            m_state.notify();
        }
        fillFolders(name);
    });
}

// Rebuilds the list from the state, the top level first and then the folders in stored order, and
// selects the row whose text equals the given name. save() later goes by that text, not by the row
// number.
void AddFavoriteDialog::fillFolders(const QString& select)
{
    m_folders->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    m_folders->addItem(new QListWidgetItem(icon, kRoot));
    for (const FavoriteFolder& f : m_state.folders)
        m_folders->addItem(new QListWidgetItem(icon, f.name));
    for (int i = 0; i < m_folders->count(); ++i)
        if (m_folders->item(i)->text().trimmed() == select)
            m_folders->setCurrentRow(i);
}

// Stores the current address under the typed name in the chosen folder, together with the way the
// dialog was opened. A rejected name or a refused replacement returns before accept(), so the
// dialog stays open for another try.
void AddFavoriteDialog::save()
{
    const QString name = m_name->text().trimmed();
    if (!validName(name, this))
        return;
    const QString folderName = m_folders->currentItem() ? m_folders->currentItem()->text().trimmed() : kRoot;
    // Points at the list to change, so the rest is the same for the top level and for a folder. A
    // folder name that the state does not know falls back to the top level.
    QList<Favorite>* items = &m_state.favorites;
    if (folderName != kRoot)
        if (FavoriteFolder* f = m_state.folder(folderName))
            items = &f->items;
    const Favorite fav{name, m_state.currentAddress, m_way};
    bool replaced = false;
    for (Favorite& f : *items)
        if (f.name == name) {
            if (!MessageBox::question(QStringLiteral("收藏夹中已经有名为“%1”的项目。要替换它吗？").arg(name), this))
                return;
            // Overwritten where it stands, so the favourite keeps its position: B in A, B, C stays
            // second. A name that was not found is appended instead.
            f = fav;
            replaced = true;
        }
    if (!replaced)
        items->append(fav);
    m_state.notify();
    accept();
}

OrganizeFavoritesDialog::OrganizeFavoritesDialog(BrowserState& state, QWidget* parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("OrganizeFavorites"));
    setWindowTitle(QStringLiteral("整理收藏夹"));
    setProperty("modalText", QStringLiteral("整理收藏夹"));
    resize(500, 340);
    auto* h = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* intro = new QLabel(QStringLiteral("要创建新文件夹，请单击“创建文件夹”按钮。要重命名或删除项目，"
                                            "请选择该项目并单击“重命名”或“删除”。"), this);
    intro->setWordWrap(true);
    left->addWidget(intro);
    auto* grid = new QHBoxLayout;
    auto* col1 = new QVBoxLayout;
    auto* col2 = new QVBoxLayout;
    auto add = [this](QVBoxLayout* col, const QString& text, const char* name, void (OrganizeFavoritesDialog::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        col->addWidget(b);
    };
    add(col1, QStringLiteral("创建文件夹(&C)"), "CreateFolder", &OrganizeFavoritesDialog::createFolder);
    add(col1, QStringLiteral("移至文件夹(&M)..."), "MoveTo", &OrganizeFavoritesDialog::moveTo);
    add(col2, QStringLiteral("重命名(&R)"), "Rename", &OrganizeFavoritesDialog::rename);
    add(col2, QStringLiteral("删除(&D)"), "Delete", &OrganizeFavoritesDialog::remove);
    grid->addLayout(col1);
    grid->addLayout(col2);
    left->addLayout(grid);
    left->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("Close"));
    // Closing has nothing to save or undo, since the operations have already written to the state.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    left->addWidget(close, 0, Qt::AlignRight);
    h->addLayout(left, 2);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("FavTree"));
    m_tree->setHeaderHidden(true);
    h->addWidget(m_tree, 3);
    // Two empty names match no row, so fill() sets no current item at the start.
    fill({}, {});
}

// Rebuilds the tree from the state and selects one row. With an empty selectName the folder itself
// is meant: ("Work", "") selects the folder Work, ("Work", "News") the favourite News inside it,
// and ("", "News") the one at the top level. Clearing deletes the old rows, so no caller may use
// an item pointer after this.
void OrganizeFavoritesDialog::fill(const QString& selectFolder, const QString& selectName)
{
    m_tree->clear();
    const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon page = style()->standardIcon(QStyle::SP_FileLinkIcon);
    QTreeWidgetItem* selected = nullptr;
    for (const FavoriteFolder& f : m_state.folders) {
        auto* fi = new QTreeWidgetItem(m_tree, {f.name});
        fi->setIcon(0, dir);
        fi->setData(0, kFolderRole, QString());
        fi->setData(0, kIsFolderRole, true);
        if (selectName.isEmpty() && f.name == selectFolder)
            selected = fi;
        for (const Favorite& fav : f.items) {
            auto* it = new QTreeWidgetItem(fi, {fav.name});
            it->setIcon(0, page);
            it->setData(0, kFolderRole, f.name);
            it->setData(0, kIsFolderRole, false);
            if (f.name == selectFolder && fav.name == selectName)
                selected = it;
        }
    }
    for (const Favorite& fav : m_state.favorites) {
        auto* it = new QTreeWidgetItem(m_tree, {fav.name});
        it->setIcon(0, page);
        it->setData(0, kFolderRole, QString());
        it->setData(0, kIsFolderRole, false);
        if (selectFolder.isEmpty() && fav.name == selectName)
            selected = it;
    }
    m_tree->expandAll();
    if (selected)
        m_tree->setCurrentItem(selected);
}

// Unlike the new-folder button of the add dialog, which just selects an existing folder, a name in
// use is reported and nothing changes. Folders are looked up by name, so two of one name could not
// be told apart.
void OrganizeFavoritesDialog::createFolder()
{
    const QString name = askName(this, QStringLiteral("创建文件夹"), QStringLiteral("文件夹名(&F):"),
                                 QStringLiteral("新建文件夹"));
    if (name.isEmpty())
        return;
    if (m_state.folder(name)) {
        MessageBox::information(QStringLiteral("已经有名为“%1”的文件夹。").arg(name), this);
        return;
    }
    m_state.folders.append({name, {}, QStringLiteral("organize")});
    m_state.notify();
    fill(name, {});
}

void OrganizeFavoritesDialog::rename()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item) {
        MessageBox::information(QStringLiteral("请先选择要重命名的项目。"), this);
        return;
    }
    // Copied out of the row now, because fill() deletes the row at the end.
    const QString old = item->text(0);
    const bool isFolder = item->data(0, kIsFolderRole).toBool();
    const QString folderName = item->data(0, kFolderRole).toString();
    const QString name = askName(this, QStringLiteral("重命名"), QStringLiteral("新名称(&N):"), old);
    // The unchanged name has to leave here, since the duplicate tests below would find the item
    // itself.
    if (name.isEmpty() || name == old)
        return;
    if (isFolder) {
        if (m_state.folder(name)) {
            MessageBox::information(QStringLiteral("已经有名为“%1”的文件夹。").arg(name), this);
            return;
        }
        // The favourites are stored inside the folder object, so changing its name takes them
        // along.
        m_state.folder(old)->name = name;
        m_state.notify();
        fill(name, {});
        return;
    }
    // A reference into the state, so the new name is written to the stored list and not to a copy.
    QList<Favorite>& items = folderName.isEmpty() ? m_state.favorites : m_state.folder(folderName)->items;
    for (const Favorite& f : items)
        if (f.name == name) {
            MessageBox::information(QStringLiteral("此文件夹中已经有名为“%1”的项目。").arg(name), this);
            return;
        }
    for (Favorite& f : items)
        if (f.name == old)
            f.name = name;
    m_state.notify();
    fill(folderName, name);
}

// Moves one favourite; folders are refused. The target is chosen in a small list whose first row
// is the top level, and a favourite of the same name there is replaced without asking.
void OrganizeFavoritesDialog::moveTo()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item || item->data(0, kIsFolderRole).toBool()) {
        MessageBox::information(QStringLiteral("请先选择要移动的收藏项目。"), this);
        return;
    }
    QDialog d(this);
    d.setObjectName(QStringLiteral("BrowseFolder"));
    d.setWindowTitle(QStringLiteral("浏览文件夹"));
    d.setProperty("modalText", QStringLiteral("浏览文件夹"));
    auto* v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("请选择目标文件夹:"), &d));
    auto* list = new QListWidget(&d);
    list->setObjectName(QStringLiteral("Folders"));
    list->addItem(kRoot);
    for (const FavoriteFolder& f : m_state.folders)
        list->addItem(f.name);
    list->setCurrentRow(0);
    v->addWidget(list);
    auto* bb = okCancel(&d);
    connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    v->addWidget(bb);
    if (MessageBox::exec(&d) != QDialog::Accepted || !list->currentItem())
        return;
    // Row 0 becomes the empty string that kFolderRole uses, so it can be compared with the
    // favourite's present folder.
    const QString target = list->currentRow() == 0 ? QString() : list->currentItem()->text();
    const QString from = item->data(0, kFolderRole).toString();
    const QString name = item->text(0);
    // Beyond this point src and dst are different lists. Within one list the move would merely
    // shift the favourite to the end.
    if (target == from)
        return;
    QList<Favorite>& src = from.isEmpty() ? m_state.favorites : m_state.folder(from)->items;
    QList<Favorite>& dst = target.isEmpty() ? m_state.favorites : m_state.folder(target)->items;
    for (int i = 0; i < src.size(); ++i)
        if (src.at(i).name == name) {
            // Taken out of src first; then same-named items leave dst before the append, so dst
            // ends with one item of that name. With News in both lists, the moved News survives
            // with its own address.
            const Favorite f = src.takeAt(i);
            for (int j = 0; j < dst.size(); ++j)
                if (dst.at(j).name == name)
                    dst.removeAt(j--);
            dst.append(f);
            break;
        }
    m_state.notify();
    fill(target, name);
}

// Asks first, then removes by name. Deleting a folder takes its favourites along, because they are
// stored in it.
void OrganizeFavoritesDialog::remove()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item) {
        MessageBox::information(QStringLiteral("请先选择要删除的项目。"), this);
        return;
    }
    const QString name = item->text(0);
    const bool isFolder = item->data(0, kIsFolderRole).toBool();
    const QString text = isFolder ? QStringLiteral("确实要删除文件夹“%1”及其中的所有内容吗？").arg(name)
                                  : QStringLiteral("确实要删除“%1”吗？").arg(name);
    if (!MessageBox::question(text, this))
        return;
    if (isFolder) {
        // Stepping i back after a removal keeps the scan complete: with a match at index 1, the
        // next folder slides to 1 and the loop's increment returns there.
        for (int i = 0; i < m_state.folders.size(); ++i)
            if (m_state.folders.at(i).name == name)
                m_state.folders.removeAt(i--);
    } else {
        const QString folderName = item->data(0, kFolderRole).toString();
        QList<Favorite>& items = folderName.isEmpty() ? m_state.favorites : m_state.folder(folderName)->items;
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).name == name)
                items.removeAt(i--);
    }
    m_state.notify();
    fill({}, {});
}
