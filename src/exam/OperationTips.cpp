/*
 * Shows a fixed-size picture of operating tips with one button that accepts the dialog. The
 * constructor sets only the window's properties, build() adds the controls, and showEvent()
 * centres the form each time it is shown.
 */
#include "exam/OperationTips.h"

#include "exam/ExamLook.h"
#include "exam/FullScreenForm.h"
#include "ui/Errors.h"
#include "ui/Pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

OperationTips::OperationTips(QWidget* parent)
    : LazyDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tmnksczts"));
    setWindowTitle(QStringLiteral("操作提示"));
    setFixedSize(kClientSize);
    setModal(true);
}

void OperationTips::build()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kClientSize.width(), kClientSize.height());
    Image1->setScaledContents(true);
    Image1->setAccessibleName(QStringLiteral("操作提示"));
    // The tips exist on screen only as a picture, so this text carries them to screen readers and
    // must be changed along with it.
    Image1->setAccessibleDescription(QStringLiteral(
        "1. 答题窗口可拖动标题栏移动，也可最小化到标题栏。2. 用“下一题”“上一题”或“选题”切换题目。"
        "3. 选题中红色为已标识，绿色为已访问，白色为未访问；没把握的题可“标识本题”。4. “重做本题”从头再做本题。"
        "5. 点右下角“输入法”菜单切换输入法。6. 状态栏显示剩余考试时间。"));
    BitBtn1 = new QPushButton(QStringLiteral("确 定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("确定"));
    BitBtn1->setGeometry(143, 316, 75, 25);
    BitBtn1->setFont(ExamLook::sans(12));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // Loaded last, so the button that closes the form is already connected if the picture cannot
    // be shown.
    Errors::reported([this] { Pictures::show(Image1, QStringLiteral("mnksczts.jpg")); });
}

void OperationTips::showEvent(QShowEvent* event)
{
    // Centred on the screen the exam runs on.
    const QRect screen = FullScreenForm::screenGeometry();
    // Counts the window manager's frame where it is known, but never less than the form's own
    // size.
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2);
    LazyDialog::showEvent(event);
}
