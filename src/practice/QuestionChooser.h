#pragma once
#include "ui/BuiltOnShow.h"
#include "ui/LongLived.h"
#include <QPointer>

class QPushButton;
class QTreeWidget;
class ChapterBrowser;

// The question chooser of guided practice: the browser's question list with
// check boxes; its "开始练习" hands the ticks to the browser and starts practice.
class QuestionChooser : public LazyDialog, public LongLived<QuestionChooser> {
    Q_OBJECT
public:
    explicit QuestionChooser(QWidget* parent = nullptr);

    // The browser whose "自选题目" opens the chooser.
    void setBrowser(ChapterBrowser* browser) { m_browser = browser; }
    ChapterBrowser* browser() const;

    void FillChooser();      // on show: copy the browser's question list
    void checkAll();         // 全选
    void invertChecks();     // 反选
    void TransferChoice();   // 开始练习

    QTreeWidget* ListView1 = nullptr;
    QPushButton* Button1 = nullptr;   // 全选
    QPushButton* Button2 = nullptr;   // 反选
    QPushButton* Button3 = nullptr;   // 开始练习
    QPushButton* Button4 = nullptr;   // 返回

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build() override;
    QPointer<ChapterBrowser> m_browser;
};
