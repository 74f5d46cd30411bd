#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The updater's small window: what it is doing, a bar for the download, and
// "关闭" once something has gone wrong.
class UpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit UpdateWindow(QWidget* parent = nullptr);

    void setStatus(const QString& text);
    void setProgress(qint64 done, qint64 total);
    // Shows the message and waits for "关闭"; closed() follows.
    void showFailure(const QString& message);

    QLabel* statusLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* closeButton = nullptr;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
