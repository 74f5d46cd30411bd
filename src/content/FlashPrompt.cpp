/*
 * Asks whether to download the missing Flash component. The constructor sets only the window's
 * frame, while build() makes the label and buttons. Yes opens the configured address and leaves
 * the dialog up; No rejects it. On show, the dialog centres itself over its parent's top-level
 * window.
 */
#include "content/FlashPrompt.h"

#include "bank/Settings.h"
#include "ui/WebAddress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

const QString FlashPrompt::kText = QStringLiteral("您电脑的flash未安装或安装错误，是否下载安装?");

FlashPrompt::FlashPrompt(QWidget* parent)
    : LazyDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TTzts"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setFixedSize(478, 48);
    setModal(true);
    // Puts the question on the dialog itself, where it can be read while questionLabel is still
    // null.
    setProperty("modalText", kText);
}

void FlashPrompt::build()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 12, 0);
    row->setSpacing(8);

    questionLabel = new QLabel(kText, this);
    questionLabel->setObjectName(QStringLiteral("lbl1"));
    QFont bold = questionLabel->font();
    bold.setBold(true);
    questionLabel->setFont(bold);

    yesButton = new QPushButton(QStringLiteral("是"), this);
    yesButton->setObjectName(QStringLiteral("btn1"));
    yesButton->setToolTip(QStringLiteral("在浏览器中打开播放组件的下载地址"));
    noButton = new QPushButton(QStringLiteral("否"), this);
    noButton->setObjectName(QStringLiteral("btn2"));
    for (QPushButton* b : {yesButton, noButton})
        b->setFixedSize(64, 26);
    yesButton->setDefault(true);

    row->addWidget(questionLabel, 1);
    row->addWidget(yesButton);
    row->addWidget(noButton);

    connect(yesButton, &QPushButton::clicked, this, &FlashPrompt::openInstaller);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
}

void FlashPrompt::openInstaller()
{
    // The prompt stays: the learner closes it after the download has started.
    WebAddress::open(Settings::flashInstallerAddress(), this);
}

void FlashPrompt::showEvent(QShowEvent* event)
{
    // Without a parent the position is left alone.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect over = owner->frameGeometry();
        // Centring uses the outer size, title bar included, and never less than the dialog's own
        // size. An owner at x 100, 1000 wide, puts a 478 wide dialog at 100 + 522 / 2 = 361.
        const QSize outer = frameGeometry().size().expandedTo(size());
        move(over.x() + (over.width() - outer.width()) / 2, over.y() + (over.height() - outer.height()) / 2);
    }
    LazyDialog::showEvent(event);
}
