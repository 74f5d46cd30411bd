#pragma once
#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

// Widgets bound to one value each of a settings map: a check box holds "1"/"0",
// a combo box or a group of option buttons the chosen text, a line edit or a
// spin box what is typed. Every change lands in the map at once; the dialog
// that owns the map decides when the map counts (确定/应用).
class OptionBinder {
public:
    explicit OptionBinder(QMap<QString, QString>& values) : m_values(values) {}

    QCheckBox* check(const QString& text, const char* name, const QString& key, QWidget* parent);
    QComboBox* combo(const char* name, const QString& key, const QStringList& items, QWidget* parent);
    QLineEdit* edit(const char* name, const QString& key, QWidget* parent);
    QSpinBox* spin(const char* name, const QString& key, int min, int max, QWidget* parent);
    // Option buttons: (text, object name) pairs; the value is the text without its "(&X)".
    QList<QRadioButton*> radios(const QString& key, const QList<QPair<QString, const char*>>& choices, QWidget* parent);
    // A list of addresses or names ("\n" between them): entry, 添加, list, 删除.
    QListWidget* list(const QString& key, const char* prefix, QBoxLayout* layout, QWidget* parent,
                      std::function<QString(const QString&)> check = {});

    QString value(const QString& key) const { return m_values.value(key); }
    void set(const QString& key, const QString& value) { m_values[key] = value; }

private:
    QMap<QString, QString>& m_values;
};

// A settings box opened from another one (颜色, 字体, 局域网设置 …): it edits a copy
// of the map and gives it back on 确定; 取消 leaves the map as it was.
class OptionDialog : public QDialog {
    Q_OBJECT
public:
    OptionDialog(QMap<QString, QString>& target, const QString& title, const char* name, QWidget* parent);

    OptionBinder& binder() { return m_binder; }
    QBoxLayout* body() const { return m_body; }
    QMap<QString, QString>& values() { return m_local; }
    int run();   // through MessageBox::exec; 确定 copies back

private:
    QMap<QString, QString>& m_target;
    QMap<QString, QString> m_local;
    OptionBinder m_binder;
    QBoxLayout* m_body;
};

QString plainText(const QString& caption);   // "设置(&S)..." -> "设置"
