/*
 * Builds the named controls, button rows and caption frame that simulated dialogs are put together
 * from. The controls are created with the parent passed in, so Qt deletes them along with it, and
 * the caller still has to place them in a layout. Names are ASCII and serve as object names by
 * which a control can be found. confirm() is different in that it runs a whole dialog and returns
 * the answer.
 */
#include "SimForms.h"

#include "ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace SimForms {
QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(QLatin1String(name));
    return e;
}

QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items, const QString& current)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setAccessibleName(QLatin1String(name));
    c->addItems(items);
    // Needs the items already added, because a list that is not editable can select only text it
    // contains. With no match, or with an empty current, the first item stays selected.
    if (!current.isEmpty())
        c->setCurrentText(current);
    return c;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, bool checked)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    c->setChecked(checked);
    return c;
}

QSpinBox* spinBox(QWidget* parent, const char* name, int min, int max, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setAccessibleName(QLatin1String(name));
    // The range goes first: a new spin box allows 0 to 99, so setting 150 before it would leave
    // 99.
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default otherwise, and Enter could then press this one
    // instead of OK.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* field)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(field);
    return l;
}

QDialogButtonBox* okCancel(QDialog* dialog, std::function<void()> accept)
{
    auto* bb = new QDialogButtonBox(dialog);
    QPushButton* ok = bb->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    QPushButton* cancel = bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    // With a callback, OK no longer closes the dialog; the callback has to call accept() itself
    // once the fields are in order.
    if (accept)
        QObject::connect(bb, &QDialogButtonBox::accepted, dialog, accept);
    else
        QObject::connect(bb, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return bb;
}

bool confirm(const QString& text, QWidget* parent)
{
    QDialog d(parent);
    d.setObjectName(QStringLiteral("Confirm"));
    d.setWindowTitle(QStringLiteral("确认"));
    d.setProperty("modalText", text);
    auto* v = new QVBoxLayout(&d);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(&d);
    icon->setPixmap(d.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    row->addWidget(icon);
    row->addWidget(new QLabel(text, &d), 1);
    v->addLayout(row);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(QStringLiteral("是(&Y)"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("ConfirmYes"));
    bb->addButton(QStringLiteral("否(&N)"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("ConfirmNo"));
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    v->addWidget(bb);
    // Anything but Accepted counts as no, including Esc, which QDialog turns into a reject.
    return MessageBox::exec(&d) == QDialog::Accepted;
}

bool validAddress(const QString& a)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    return re.match(a.trimmed()).hasMatch();
}

QLabel* frameWithCaption(QWidget* task, QWidget* window)
{
    // The layout is installed on the task itself, so the task must not have one yet. Adding the
    // window makes it a child of the task, and its stretch of 1 gives it the height left under the
    // 26-pixel caption.
    auto* layout = new QVBoxLayout(task);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* caption = new QLabel(window->windowTitle(), task);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setFixedHeight(26);
    caption->setStyleSheet(QStringLiteral(
        "QLabel{color:white;font-weight:bold;padding-left:8px;"
        "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #0a246a,stop:1 #3a6ea5);}"));
    layout->addWidget(caption);
    layout->addWidget(window, 1);
    // The caption was given the title as it stood at creation; later changes reach it through this
    // signal.
    QObject::connect(window, &QWidget::windowTitleChanged, caption, &QLabel::setText);
    return caption;
}
}  // namespace SimForms
