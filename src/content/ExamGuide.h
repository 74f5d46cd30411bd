#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

class QLabel;
class QListWidget;
class HtmlView;

// The exam guide "考试指南" (form Tkszn): topics of kszn shown as content pages.
class ExamGuide : public ModuleForm {
    Q_OBJECT
public:
    explicit ExamGuide(QWidget* parent = nullptr);
    ~ExamGuide() override;

    QLabel* headPicture = nullptr;         // Image1: picture above the topic list
    QListWidget* topicList = nullptr;      // ListBox1: topics in id order
    QLabel* sidePicture = nullptr;         // Image2: picture below the list
    HtmlView* pageView = nullptr;          // WebBrowser1, created when the form is first shown

protected:
    void build() override;
    void formShow() override;

private:
    void loadGuide();
    void selectTopic();

    Connection m_connection;
    Query m_query{m_connection};
};
