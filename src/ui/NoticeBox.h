#pragma once
#include "ui/BuiltOnShow.h"
#include "ui/LongLived.h"

class QLabel;
class QPushButton;

// The notice box (design form Ttits): one line of text (two for a long one) and "确定", used
// wherever the learner is refused something or told where a paper ends.
class NoticeBox : public LazyDialog, public LongLived<NoticeBox> {
    Q_OBJECT
public:
    explicit NoticeBox(QWidget* parent = nullptr);

    // Sets the text and shows the box modally where it stands.
    void showNotice(const QString& text);
    // Moves the box first (the practice player places it over its host panel).
    void showNoticeAt(const QString& text, const QPoint& topLeft);

    QLabel* Label1 = nullptr;         // the notice
    QPushButton* Button1 = nullptr;   // 确定

private:
    void build() override;
    void fitText(const QString& text);   // the whole text in the label, however long
};
