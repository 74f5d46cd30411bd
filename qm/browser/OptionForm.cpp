/*
 * Builds form controls that read a string map once, when they are created, and write to it from
 * their change signals afterwards. Each builder sets the initial state before connecting, so
 * opening a form changes nothing in the map. The lambdas hold the binder's address, and the binder
 * holds a reference to the map, so both must outlive any use of the controls. OptionDialog puts a
 * private copy of the map between the controls and the caller's map, and run() decides whether
 * that copy is handed back.
 */
#include "OptionForm.h"

#include "ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <QVBoxLayout>

QString plainText(const QString& caption)
{
    // Cutting at "(&" also drops whatever follows the mnemonic, so "设置(&S)..." is already "设置"
    // here. The later steps serve captions such as "&Open...", which becomes "Open".
    QString t = caption;
    const int amp = t.indexOf(QStringLiteral("(&"));
    if (amp >= 0)
        t = t.left(amp);
    t.remove(QLatin1Char('&'));
    if (t.endsWith(QStringLiteral("...")))
        t.chop(3);
    return t.trimmed();
}

QCheckBox* OptionBinder::check(const QString& text, const char* name, const QString& key, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    // A missing key shows as unchecked and stays missing until the box is toggled.
    box->setChecked(m_values.value(key) == QLatin1String("1"));
    QObject::connect(box, &QCheckBox::toggled, box, [this, key](bool on) { m_values[key] = on ? QStringLiteral("1") : QStringLiteral("0"); });
    return box;
}

QComboBox* OptionBinder::combo(const char* name, const QString& key, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    // Stored text that matches no item leaves the first item showing, while the map keeps its old
    // value until the selection changes.
    const int at = box->findText(m_values.value(key));
    if (at >= 0)
        box->setCurrentIndex(at);
    QObject::connect(box, &QComboBox::currentTextChanged, box, [this, key](const QString& t) { m_values[key] = t; });
    return box;
}

QLineEdit* OptionBinder::edit(const char* name, const QString& key, QWidget* parent)
{
    auto* line = new QLineEdit(m_values.value(key), parent);
    line->setObjectName(QLatin1String(name));
    // Only the stored value is trimmed; the field keeps the spaces as typed.
    QObject::connect(line, &QLineEdit::textChanged, line, [this, key](const QString& t) { m_values[key] = t.trimmed(); });
    return line;
}

QSpinBox* OptionBinder::spin(const char* name, const QString& key, int min, int max, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range must come before the value: with the default 0 to 99, a stored 200 would be cut to
    // 99. Missing or non-numeric text reads as 0 and is then clamped to the range.
    box->setRange(min, max);
    box->setValue(m_values.value(key).toInt());
    QObject::connect(box, &QSpinBox::valueChanged, box, [this, key](int v) { m_values[key] = QString::number(v); });
    return box;
}

QList<QRadioButton*> OptionBinder::radios(const QString& key, const QList<QPair<QString, const char*>>& choices,
                                          QWidget* parent)
{
    QList<QRadioButton*> out;
    // The explicit group keeps several sets of buttons under one parent independent; without it,
    // Qt would make them all exclude each other.
    auto* group = new QButtonGroup(parent);
    for (const auto& [text, name] : choices) {
        auto* r = new QRadioButton(text, parent);
        r->setObjectName(QLatin1String(name));
        group->addButton(r);
        const QString value = plainText(text);
        r->setChecked(m_values.value(key) == value);
        // A switch toggles two buttons, the old one off and the new one on. Only the latter
        // writes, so the order of the two signals does not matter.
        QObject::connect(r, &QRadioButton::toggled, r, [this, key, value](bool on) {
            if (on)
                m_values[key] = value;
        });
        out << r;
    }
    return out;
}

QListWidget* OptionBinder::list(const QString& key, const char* prefix, QBoxLayout* layout, QWidget* parent,
                                std::function<QString(const QString&)> check)
{
    const QString p = QLatin1String(prefix);
    auto* row = new QHBoxLayout;
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(p + QStringLiteral("Entry"));
    auto* add = new QPushButton(QStringLiteral("添加(&A)"), parent);
    add->setObjectName(p + QStringLiteral("Add"));
    row->addWidget(entry, 1);
    row->addWidget(add);
    layout->addLayout(row);
    auto* items = new QListWidget(parent);
    items->setObjectName(p + QStringLiteral("List"));
    const QString now = m_values.value(key);
    // Splitting an empty string yields one empty entry, which would appear as a blank row.
    if (!now.isEmpty())
        items->addItems(now.split(QLatin1Char('\n')));
    auto* remove = new QPushButton(QStringLiteral("删除(&R)"), parent);
    remove->setObjectName(p + QStringLiteral("Remove"));
    auto* lrow = new QHBoxLayout;
    lrow->addWidget(items, 1);
    lrow->addWidget(remove, 0, Qt::AlignTop);
    layout->addLayout(lrow);
    // Rebuilds the whole value from the rows, so it has to run after the list has been changed.
    auto store = [this, key, items] {
        QStringList all;
        for (int i = 0; i < items->count(); ++i)
            all << items->item(i)->text();
        m_values[key] = all.join(QLatin1Char('\n'));
    };
    auto doAdd = [=] {
        const QString text = entry->text().trimmed();
        if (text.isEmpty())
            return;
        if (check) {
            const QString problem = check(text);
            if (!problem.isEmpty()) {
                // Rejected text stays in the entry so that it can be corrected.
                MessageBox::information(problem, parent);
                return;
            }
        }
        // MatchFixedString ignores case: with "Example.com" listed, "example.com" adds no row, but
        // the entry is still cleared.
        if (items->findItems(text, Qt::MatchFixedString).isEmpty())
            items->addItem(text);
        entry->clear();
        store();
    };
    QObject::connect(add, &QPushButton::clicked, parent, doAdd);
    QObject::connect(entry, &QLineEdit::returnPressed, parent, doAdd);
    QObject::connect(remove, &QPushButton::clicked, parent, [=] {
        if (auto* it = items->currentItem()) {
            // Deleting a QListWidgetItem also takes it out of its list, so store() no longer sees
            // it.
            delete it;
            store();
        }
    });
    return items;
}

// The binder is tied to m_local, not to the target, which is kept by reference and must outlive
// the dialog.
OptionDialog::OptionDialog(QMap<QString, QString>& target, const QString& title, const char* name, QWidget* parent)
    : QDialog(parent), m_target(target), m_local(target), m_binder(m_local)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(title);
    setProperty("modalText", title);
    auto* v = new QVBoxLayout(this);
    m_body = new QVBoxLayout;
    v->addLayout(m_body);
    auto* bb = new QDialogButtonBox(this);
    auto* ok = bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    connect(bb, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(bb);
}

int OptionDialog::run()
{
    const int r = MessageBox::exec(this);
    // Replaces the whole target map, not just the edited keys. When the target is another
    // OptionDialog's values(), the changes go further only if that dialog is accepted too.
    if (r == QDialog::Accepted)
        m_target = m_local;
    return r;
}
