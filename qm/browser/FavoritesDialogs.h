#pragma once
#include "BrowserState.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QTreeWidget;

// Asks for one name (新建文件夹, 重命名). Through MessageBox::exec like every box.
QString askName(QWidget* parent, const QString& title, const QString& label, const QString& initial);

// "添加到收藏夹": name, folder, and 新建文件夹 on the spot. The favourite keeps
// the way the box was opened by.
class AddFavoriteDialog : public QDialog {
    Q_OBJECT
public:
    AddFavoriteDialog(BrowserState& state, const QString& way, QWidget* parent = nullptr);

private:
    void fillFolders(const QString& select);
    void save();

    BrowserState& m_state;
    QString m_way;
    QLineEdit* m_name;
    QListWidget* m_folders;
};

// "整理收藏夹": create, rename, move and delete; every change counts at once.
class OrganizeFavoritesDialog : public QDialog {
    Q_OBJECT
public:
    OrganizeFavoritesDialog(BrowserState& state, QWidget* parent = nullptr);

private:
    void fill(const QString& selectFolder, const QString& selectName);
    void createFolder();
    void rename();
    void moveTo();
    void remove();

    BrowserState& m_state;
    QTreeWidget* m_tree;
};
