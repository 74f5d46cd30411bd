/*
 * Shows the installed and the newest version text and carries out the learner's answer. build()
 * lays out the fixed widgets, while ensureBuilt() copies the texts from VersionTexts, which
 * UpdateCheck fills before it asks for the dialog. So the widgets hold no version of their own,
 * and a later check shows up at the next call. The confirm button leads to startUpdater(), which
 * either explains that the package manager is in charge or launches the updater and ends the
 * program.
 */
#include "app/VersionDialog.h"

#include "app/UpdateCheck.h"
#include "bank/LearnerData.h"
#include "platform/InstallDir.h"
#include "platform/ShellOpen.h"
#include "ui/Errors.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"
#include "ui/WindowDrag.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {
#if defined(Q_OS_WIN)
const QString kUpdater = QStringLiteral("app_upd.exe");
#else
const QString kUpdater = QStringLiteral("app_upd");
#endif
}  // namespace

const QString VersionDialog::kUpdatedByPackage =
    QStringLiteral("本机的 Orvanta 由管理员通过软件包统一升级。\n请告诉管理员有新版本，由管理员安装新版本的软件包。");

VersionDialog::VersionDialog(QWidget* parent) : LazyDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("VersionDialog"));
    setWindowTitle(QStringLiteral("版本"));
    setFixedSize(270, 141);
}

void VersionDialog::build()
{
    // The background is created first: later siblings stack above it, so the strip, labels and
    // buttons stay visible and clickable.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(0, 0, 270, 141);
    background->setScaledContents(true);
    Errors::reported([background] { Pictures::show(background, QStringLiteral("banben.png")); });

    // The dialog is frameless and has no title bar to drag, so this strip along the top takes that
    // part.
    auto* strip = new ImageArea(this);
    strip->setObjectName(QStringLiteral("Image2"));
    strip->setGeometry(0, 0, 265, 33);
    new WindowDrag(this, strip);

    // 楷体_GB2312 of the design: the Kai face of the system, 16 pixels, black.
    QFont font(QStringLiteral("AR PL UKai CN"));
    // Replaces the single family given above with a list tried in order, so a system without the
    // first face still gets a CJK one.
    font.setFamilies({QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(16);
    auto label = [this, &font](const char* name, const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, w, 22);
        l->setFont(font);
        l->setTextFormat(Qt::PlainText);   // version texts come from the update server
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        return l;
    };
    Label1 = label("Label1", QStringLiteral("当前版本号"), 42, 44, 90);
    Label3 = label("Label3", QString(), 134, 44, 126);
    Label2 = label("Label2", QStringLiteral("升级版本号"), 42, 68, 90);
    Label4 = label("Label4", QString(), 134, 68, 126);
    // A screen reader reads each version text as the value labelled by its caption.
    Label1->setBuddy(Label3);
    Label2->setBuddy(Label4);

    AdvGlowButton1 = new QPushButton(QStringLiteral("确定"), this);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    AdvGlowButton1->setGeometry(46, 104, 75, 25);
    AdvGlowButton1->setDefault(true);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &VersionDialog::startUpdater);
    AdvGlowButton2 = new QPushButton(QStringLiteral("取消"), this);
    AdvGlowButton2->setObjectName(QStringLiteral("AdvGlowButton2"));
    AdvGlowButton2->setGeometry(152, 104, 75, 25);
    // Esc takes the same path, since QDialog maps that key to reject().
    connect(AdvGlowButton2, &QPushButton::clicked, this, &QDialog::reject);
}

void VersionDialog::ensureBuilt()
{
    // The base call must come first: Label3 and Label4 are null until build() has run.
    LazyDialog::ensureBuilt();
    Label3->setText(VersionTexts::installed);
    Label4->setText(VersionTexts::latest);
}

void VersionDialog::startUpdater()
{
    // A shared installation belongs to the package manager: a newer package updates it.
    if (!LearnerData::portable()) {
        MessageBox::information(kUpdatedByPackage, this);
        accept();
        return;
    }
    // Detached: the updater waits for this trainer to end, so it must not end with it.
    platform::shell().startDetached(InstallDir::file(kUpdater), {});
    // accept() ends the dialog, quit() the application's event loop; both are needed for the
    // program to end.
    accept();
    qApp->quit();
}
