#pragma once
#include "ui/BuiltOnShow.h"
#include "ui/LongLived.h"
#include <QPointer>

class QPushButton;
class QTreeWidget;
class ChapterBrowser;

// The question chooser of guided practice (form Txzlxt): the browser's question list with
// check boxes; its "开始练习" hands the ticks to the browser and starts practice.
class QuestionChooser : public LazyDialog, public LongLived<QuestionChooser> {
    Q_OBJECT
public:
    explicit QuestionChooser(QWidget* parent = nullptr);

    // The browser whose "自选题目" opens the chooser.
    void setBrowser(ChapterBrowser* browser) { m_browser = browser; }
    ChapterBrowser* browser() const;

    void fillChooser();      // on show: copy the browser's question list
    void checkAll();         // 全选
    void invertChecks();     // 反选
    void transferChoice();   // 开始练习

    QTreeWidget* questionList = nullptr;     // ListView1
    QPushButton* checkAllButton = nullptr;   // Button1 全选
    QPushButton* invertButton = nullptr;     // Button2 反选
    QPushButton* startButton = nullptr;      // Button3 开始练习
    QPushButton* backButton = nullptr;       // Button4 返回

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build() override;
    QPointer<ChapterBrowser> m_browser;
};
