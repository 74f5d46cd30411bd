#pragma once
#include "BrowserState.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

// "保存网页": a simulated file dialog. Saving records the file, with the way
// the dialog was opened by, in the browser's state; nothing is written to disk.
class SaveAsDialog : public QDialog {
    Q_OBJECT
public:
    SaveAsDialog(BrowserState& state, const QString& way, QWidget* parent = nullptr);

private:
    void showFolder();
    void save();

    BrowserState& m_state;
    QString m_way;
    QComboBox* m_location;
    QListWidget* m_files;
    QLineEdit* m_name;
    QComboBox* m_type;
};
