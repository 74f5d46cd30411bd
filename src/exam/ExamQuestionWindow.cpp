#include "exam/ExamQuestionWindow.h"

#include "exam/ExamLook.h"
#include "exam/ExamRoom.h"
#include "exam/HandIn.h"
#include "ui/MessageBox.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

ExamQuestionWindow::ExamQuestionWindow(ExamRoom* room) : QWidget(room), m_room(room)
{
    setObjectName(QStringLiteral("Tmnks4"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    // A single border around the caption bar and the client area.
    resize(kClientSize.width() + 2, kClientSize.height() + kCaptionHeight + 2);

    captionBar = new QWidget(this);
    captionBar->setObjectName(QStringLiteral("captionBar"));
    captionBar->setGeometry(1, 1, kClientSize.width(), kCaptionHeight);
    captionBar->setAutoFillBackground(true);
    captionBar->setStyleSheet(QStringLiteral(
        "#captionBar{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #0a246a,stop:1 #a6caf0);}"));
    captionText = new QLabel(QStringLiteral("第1题"), captionBar);
    captionText->setObjectName(QStringLiteral("captionText"));
    captionText->setGeometry(6, 0, 200, kCaptionHeight);
    captionText->setFont(ExamLook::sans(12, true));
    captionText->setStyleSheet(QStringLiteral("color:white;background:transparent;"));

    QWidget* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(1, 1 + kCaptionHeight, kClientSize.width(), kClientSize.height());

    RichEdit1 = new QTextEdit(client);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAccessibleName(QStringLiteral("题目要求"));
    RichEdit1->setGeometry(1, 31, 312, 117);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFont(ExamLook::song(15));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    BitBtn6 = new QPushButton(QStringLiteral("结束考试"), client);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    BitBtn6->setAccessibleName(QStringLiteral("结束考试"));
    BitBtn6->setGeometry(1, 148, 57, 25);
    BitBtn6->setFont(ExamLook::sans(12));
    connect(BitBtn6, &QPushButton::clicked, this, &ExamQuestionWindow::endExam);
}

void ExamQuestionWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(QColor(64, 64, 64));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ExamQuestionWindow::setCaption(const QString& caption) { captionText->setText(caption); }
QString ExamQuestionWindow::caption() const { return captionText->text(); }

void ExamQuestionWindow::showRequirement(const QString& ti, const QString& bs)
{
    QString text = QStringLiteral("要求:\n  ") + ti;
    if (!bs.isEmpty())
        text += QStringLiteral("\n     ") + bs;
    RichEdit1->setPlainText(text);
}

void ExamQuestionWindow::enableNavigation() {}

void ExamQuestionWindow::stopClock() {}
int ExamQuestionWindow::remainingMinutes() const { return 50; }
void ExamQuestionWindow::showAgain() { show(); }

void ExamQuestionWindow::endExam()
{
    hide();
    HandIn::confirm(*this);
}
