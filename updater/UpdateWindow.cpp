/*
 * Builds a fixed-size window with a status line, a progress bar and a close button that stays
 * hidden until showFailure is called. The button's visibility doubles as the window's state:
 * closeEvent refuses to close while it is hidden, and emits closed() once a close is accepted.
 */
#include "UpdateWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

UpdateWindow::UpdateWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdateWindow"));
    setWindowTitle(QStringLiteral("Orvanta 在线升级"));
    setFixedSize(440, 150);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);
    statusLabel->setTextFormat(Qt::PlainText);   // names and version texts come from the update server
    statusLabel->setAccessibleName(QStringLiteral("升级状态"));
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setAccessibleName(QStringLiteral("升级进度"));
    // An empty range makes Qt show a busy bar, which stays until the first setProgress call gives
    // a real range.
    progressBar->setRange(0, 0);
    closeButton = new QPushButton(QStringLiteral("关闭"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAccessibleName(QStringLiteral("关闭"));
    closeButton->hide();
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(statusLabel, 1);
    layout->addWidget(progressBar);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(closeButton);
    layout->addLayout(row);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
}

void UpdateWindow::setStatus(const QString& text) { statusLabel->setText(text); }

// The lower limit of 1 keeps a small total from bringing back the busy bar: 500 bytes would
// otherwise give the range 0 to 0.
void UpdateWindow::setProgress(qint64 done, qint64 total)
{
    // The bar counts kilobytes: a range of int.
    progressBar->setRange(0, int(qMax<qint64>(1, total / 1024)));
    // More bytes than announced stop at the end of the bar: 3000000 of 2500000 gives 2441, the
    // maximum.
    progressBar->setValue(int(qMin(done, total) / 1024));
}

void UpdateWindow::showFailure(const QString& message)
{
    statusLabel->setText(message);
    statusLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    progressBar->hide();
    closeButton->show();
    closeButton->setDefault(true);
    closeButton->setFocus();
}

// The button's click and the window system's close request both arrive here, so one test covers
// both.
void UpdateWindow::closeEvent(QCloseEvent* event)
{
    // While it works the window stays: closing it halfway would only stop a
    // download; the old installation stays in place until the very end anyway.
    if (!closeButton->isVisible()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}
