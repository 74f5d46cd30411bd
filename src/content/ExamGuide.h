#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

class QLabel;
class QListWidget;
class HtmlView;

// The exam guide "考试指南": topics of kszn shown as content pages.
class ExamGuide : public ModuleForm {
    Q_OBJECT
public:
    explicit ExamGuide(QWidget* parent = nullptr);
    ~ExamGuide() override;

    QLabel* Image1 = nullptr;              // picture above the topic list
    QListWidget* ListBox1 = nullptr;       // topics in id order
    QLabel* Image2 = nullptr;              // picture below the list
    HtmlView* WebBrowser1 = nullptr; // created when the form is first shown

protected:
    void build() override;
    void formShow() override;

private:
    void loadGuide();
    void selectTopic();

    Connection m_connection;
    Query m_query{m_connection};
};
