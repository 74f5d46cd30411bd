/*
 * Collects a seat number and an identity number on a full-screen picture and passes both, with the
 * paper line, to QuestionTransfer. The buttons are part of the picture; click areas laid over them
 * call login and leave. An event filter on the two fields turns Enter into a step forward, from
 * the seat number to the identity number and from there to login. login either runs the transfer
 * modally and then finishes with Accepted, or warns and stays open, while leave finishes with
 * Rejected.
 */
#include "exam/ExamAdmission.h"

#include "exam/ExamLook.h"
#include "exam/QuestionTransfer.h"
#include "ui/Errors.h"
#include "ui/ImageArea.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace {
const QString kNoSeat = QStringLiteral("请填写座位号");
const QString kNoIdentity = QStringLiteral("请填写身份证号");
const QString kWrongLength = QStringLiteral("身份证号位数不对！");
// Has exactly kIdentityLength characters, so the prefilled form can be submitted unchanged.
const QString kSampleIdentity = QStringLiteral("123456789012345678");

QLineEdit* entry(QWidget* parent, const char* name, const QString& accessible, const QRect& geometry, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(accessible);
    e->setGeometry(geometry);
    e->setFrame(false);
    e->setFont(ExamLook::sans(13));
    return e;
}

ImageArea* area(QWidget* parent, const char* name, const QString& words, const QRect& geometry)
{
    auto* a = new ImageArea(parent);
    a->setObjectName(QString::fromLatin1(name));
    a->setAccessibleName(words);
    a->setToolTip(words);
    a->setGeometry(geometry);
    a->setCursor(Qt::PointingHandCursor);
    // The button is drawn in the picture beneath, so the area must not cover it with a background.
    a->setAttribute(Qt::WA_TranslucentBackground);
    return a;
}
}  // namespace

ExamAdmission::ExamAdmission(const QString& paperLine, QWidget* parent)
    : FullScreenForm(parent), m_paperLine(paperLine)
{
    setObjectName(QStringLiteral("Tmnks1"));
    setWindowTitle(QStringLiteral("进入考场"));
}

void ExamAdmission::build()
{
    setAutoFillBackground(true);
    ExamLook::fill(this, QColor(16, 62, 128));

    const QRect screen = screenGeometry();
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The offsets are half the panel size, which centres it: on a 1920 x 1080 screen it starts at
    // 960 - 392 = 568 and 540 - 289 = 251.
    Panel1->setGeometry(screen.width() / 2 - 392, screen.height() / 2 - 289, 785, 577);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 785, 577);
    Image1->setScaledContents(true);

    Edit1 = entry(Panel1, "Edit1", QStringLiteral("座位号"), QRect(333, 289, 213, 23), QStringLiteral("28"));
    Edit1->setFocusPolicy(Qt::ClickFocus);   // not a tab stop
    Edit2 = entry(Panel1, "Edit2", QStringLiteral("身份证号"), QRect(333, 319, 213, 24), kSampleIdentity);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);

    Label1 = area(Panel1, "Label1", QStringLiteral("登 录"), QRect(365, 365, 90, 37));
    Label2 = area(Panel1, "Label2", QStringLiteral("退 出"), QRect(491, 365, 92, 37));
    connect(Label1, &ImageArea::clicked, this, &ExamAdmission::login);
    connect(Label2, &ImageArea::clicked, this, &ExamAdmission::leave);

    Errors::reported([this] { Pictures::show(Image1, QStringLiteral("mnks1.jpg")); });
}

void ExamAdmission::showEvent(QShowEvent* event)
{
    FullScreenForm::showEvent(event);
    // Tab does not reach Edit1, so it gets the focus explicitly.
    Edit1->setFocus();
}

bool ExamAdmission::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Edit1)
                Edit2->setFocus();
            else if (watched == Edit2)
                login();
            // The key is consumed here, so the line edit and the form's own key handling do not
            // act on Enter a second time.
            return true;
        }
    }
    return FullScreenForm::eventFilter(watched, event);
}

void ExamAdmission::login()
{
    // Only the length of the identity number counts, blanks included.
    if (Edit2->text().size() == kIdentityLength) {
        // This form stays beneath the next full-screen form until the exam
        // is over, so the main window never shows in between.
        std::unique_ptr<QuestionTransfer> transfer(
            new QuestionTransfer(m_paperLine, Edit1->text(), Edit2->text(), parentWidget()));
        MessageBox::exec(transfer.get());
        // Reached only after the modal transfer has closed; its result is not looked at.
        finish(QDialog::Accepted);
        return;
    }
    if (Edit1->text().trimmed().isEmpty()) {
        MessageBox::warning(kNoSeat, this);
        Edit1->selectAll();
        Edit1->setFocus();
    } else if (Edit2->text().trimmed().isEmpty()) {
        MessageBox::warning(kNoIdentity, this);
        Edit2->selectAll();
        Edit2->setFocus();
    } else {
        // Both fields hold text here, for example an identity number of 17 characters; text and
        // focus stay as they are so that it can be corrected.
        MessageBox::warning(kWrongLength, this);
    }
}

void ExamAdmission::leave() { finish(QDialog::Rejected); }
