#pragma once
#include "ui/ModuleForm.h"
#include "bank/Connection.h"
#include "bank/Query.h"

class QLabel;
class QListWidget;
class QPushButton;
class HtmlView;

// The online classroom "网络课堂" (form Twlkt): the topics of wlkt with their
// descriptions as content pages; "进入课堂" opens a fresh lesson player for
// the selected topic above it in the module panel.
class Classroom : public ModuleForm {
    Q_OBJECT
public:
    explicit Classroom(QWidget* parent = nullptr);
    ~Classroom() override;

    QLabel* headPicture = nullptr;         // Image1: picture above the topic list
    QListWidget* topicList = nullptr;      // ListBox1: topics in id order
    QPushButton* enterButton = nullptr;    // Button4 进入课堂
    HtmlView* pageView = nullptr;          // WebBrowser1, created when the form is first shown

    // list: the topic selected last, exactly as listed (blanks kept); the
    // lesson player looks its lessons up with it.
    QString selectedTopic;

    // "进入课堂": a new lesson player over this form, or the Flash prompt
    // when the player cannot be made or shown.
    void enterClassroom();

protected:
    void build() override;
    void formShow() override;

private:
    void loadTopics();
    void selectTopic();

    Connection m_connection;
    Query m_query{m_connection};
};
