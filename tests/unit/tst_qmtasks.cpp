// The question program in-process: where it finds itself from argv[0], its
// handshake with the bank, and every task kind's check driven through the
// real simulation widgets (a done and a near-miss case per kind).
#include "common/TestInstall.h"
#include "common/TestMain.h"

#include "FreeText.h"
#include "LaunchPath.h"
#include "QuestionProgram.h"
#include "QuestionWindow.h"
#include "TaskKind.h"
#include "Demonstration.h"
#include "browser/BrowserTask.h"
#include "browser/InternetBrowser.h"
#include "mail/MailClient.h"
#include "mail/MailTask.h"

#include "platform/InputMethods.h"

#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <functional>
#include <memory>

// The trainer's close request: WM_DELETE_WINDOW sent through the X server.
void sendDeleteWindow(WId window);

namespace {
using Driver = std::function<void(TaskSimulation*)>;

// Looks a descendant up by type and object name, at any depth. A missing one ends the test process
// through qFatal with the name, so callers use the result without a null check. T may be a base
// class: "ExplorerBar" is asked for as a plain QWidget.
template <typename T>
T* child(QObject* parent, const char* name)
{
    T* w = parent->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Neither cast is checked. A driver that goes through browserOf has to run on a browser task and
// one through mailOf on a mail task; kinds_data() keeps to this by pairing each action with a kind
// of its own family.
InternetBrowser* browserOf(TaskSimulation* s) { return static_cast<BrowserTask*>(s)->browser(); }
MailClient* mailOf(TaskSimulation* s) { return static_cast<MailTask*>(s)->client(); }

// Types into the address box key by key and presses Go, as a learner does. keyClicks takes Latin-1
// only, so the address must be plain ASCII; Chinese words go in through setEditText instead, as in
// "search exam words". An address that brings up a dialog needs its answer queued before this
// call.
void typeAddress(TaskSimulation* s, const QString& address)
{
    auto* combo = child<QComboBox>(s, "Address");
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), address);
    QTest::mouseClick(child<QToolButton>(s, "Go"), Qt::LeftButton);
}

// The command runs inside this call, and a dialog it opens asks for its answer straight away.
// Callers therefore queue with MessageBox::answerNext first and trigger afterwards; in the other
// order the prepared handler would come too late for that dialog.
void trigger(TaskSimulation* s, const char* action) { child<QAction>(s, action)->trigger(); }

// Opens Internet 选项, lets edit change it, then presses the named button.
void options(TaskSimulation* s, std::function<void(QDialog*)> edit, const char* button = "OK")
{
    // The handler stands in for the learner while the dialog is up: edit changes the controls and
    // may queue answers for boxes nested deeper, then the button is pressed. The result is read
    // after the click, so it tells whether that button accepted or rejected the dialog. With
    // "Cancel" the edits have been made but not confirmed.
    MessageBox::answerNext([edit, button](QDialog* d) {
        edit(d);
        child<QPushButton>(d, button)->click();
        return d->result();
    });
    trigger(s, "ActionInternetOptions");
}

// Searches below the top level too, because favourites lie inside folders. Only the text of the
// first column is compared and the first match wins, so a name that occurs twice selects the one
// found first.
void selectTreeItem(QTreeWidget* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        qFatal("no tree item %s", qPrintable(text));
    tree->setCurrentItem(found.first());
}

// Organise favourites: select an item, press a button; the rest of the boxes
// are answered by the queued answers.
void organize(TaskSimulation* s, const QString& select, const char* button, std::function<void()> queueInner)
{
    MessageBox::answerNext([=](QDialog* d) {
        // An empty name leaves the selection as the dialog set it; the folder creation drivers use
        // that, since they act on no existing item.
        if (!select.isEmpty())
            selectTreeItem(child<QTreeWidget>(d, "FavTree"), select);
        // The inner answers have to be in the queue before the click, because the button opens its
        // name, folder or confirmation box during click() and takes the next answer there.
        queueInner();
        child<QPushButton>(d, button)->click();
        return int(QDialog::Accepted);
    });
    browserOf(s)->organizeFavorites();
}

void answerName(const QString& name)
{
    // The name is captured by value: the handler runs later, when the box opens, and by then
    // answerName() has returned and its parameter is gone. The same handler serves a new folder
    // and a rename, since both boxes are read through a field called "Name" and a button "OK".
    MessageBox::answerNext([name](QDialog* d) {
        child<QLineEdit>(d, "Name")->setText(name);
        d->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return d->result();
    });
}

void addFavorite(TaskSimulation* s, const QString& name, const QString& newFolder)
{
    // Two dialogs may be involved. The outer handler fills in the name; when a new folder is
    // wanted it queues the answer for the folder box and then presses the button that opens it, so
    // that box is finished before the outer OK. An empty newFolder keeps the folder the dialog
    // proposes.
    MessageBox::answerNext([=](QDialog* d) {
        child<QLineEdit>(d, "FavName")->setText(name);
        if (!newFolder.isEmpty()) {
            answerName(newFolder);
            child<QPushButton>(d, "NewFolder")->click();
        }
        d->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return d->result();
    });
    trigger(s, "ActionAddFavorite");
}

void saveAs(TaskSimulation* s, const QString& name, const QString& folder, int type)
{
    // The type is chosen by its row: row 0 serves the tasks that ask for 网页，全部 and row 3 those
    // that ask for 文本文件. The name is given without an extension. For "save weather txt" the driver
    // enters 天气 with row 3 and the task expects 天气.txt, so the suffix has to come from the chosen
    // type.
    MessageBox::answerNext([=](QDialog* d) {
        child<QComboBox>(d, "Location")->setCurrentText(folder);
        child<QComboBox>(d, "SaveType")->setCurrentIndex(type);
        child<QLineEdit>(d, "FileName")->setText(name);
        child<QPushButton>(d, "Save")->click();
        return d->result();
    });
    trigger(s, "ActionSaveAs");
}

void search(TaskSimulation* s, const QString& keyword)
{
    // The search bar is opened through the real toolbar button. widgetForAction finds the button
    // that the toolbar made for the action, which has no object name to look for here.
    QTest::mouseClick(browserOf(s)->findChild<QToolBar*>(QStringLiteral("StandardButtons"))
                          ->widgetForAction(child<QAction>(s, "Search")),
                      Qt::LeftButton);
    auto* go = child<QPushButton>(s, "SearchGo");
    // A mouse click goes to the middle of the button, so the bar must have its final size first.
    // If the wait runs out, the macro records a failure and returns from search() alone; the
    // driver that called it still goes on with its next step.
    QTRY_VERIFY(go->isVisible() && child<QWidget>(s, "ExplorerBar")->width() > go->width());   // laid out
    child<QLineEdit>(s, "SearchText")->setText(keyword);   // keyClicks types Latin-1 only
    QTest::mouseClick(go, Qt::LeftButton);
}

void compose(std::function<void(QDialog*)> fill)
{
    // Has to be called before the command that opens the message window, be it NewMail, Reply or
    // Forward. fill writes the message and may queue further answers, such as the one for the
    // attachment box; Send is pressed only after it returns.
    MessageBox::answerNext([fill](QDialog* d) {
        fill(d);
        child<QAction>(d, "Send")->trigger();
        return d->result();
    });
}

void fillMail(QDialog* d, const QString& to, const QString& cc, const QString& subject, const QString& body)
{
    child<QLineEdit>(d, "To")->setText(to);
    child<QLineEdit>(d, "Cc")->setText(cc);
    child<QLineEdit>(d, "Subject")->setText(subject);
    // insertPlainText adds at the cursor and keeps any text the body already holds, while the
    // setText calls above replace what their fields had.
    child<QTextEdit>(d, "Body")->insertPlainText(body);
}

void selectMail(TaskSimulation* s, const QString& subject)
{
    // Column 1 of the message list holds the subject. The match is exact, and a subject that is
    // absent ends the process, so a driver can't go on to act on some other mail by accident.
    auto* list = child<QTreeWidget>(s, "Messages");
    const auto found = list->findItems(subject, Qt::MatchExactly, 1);
    if (found.isEmpty())
        qFatal("no mail %s", qPrintable(subject));
    list->setCurrentItem(found.first());
}

void contact(TaskSimulation* s, const QString& name, const QString& email)
{
    // Two handlers, one inside the other: the address book's handler queues the one for the
    // contact box and then presses NewContact, which opens that box. When the address is refused,
    // OK doesn't accept the contact box, so its result stays Rejected and no contact comes of it.
    // The address book itself is then ended with Accepted in both cases.
    MessageBox::answerNext([=](QDialog* d) {
        MessageBox::answerNext([=](QDialog* c) {
            child<QLineEdit>(c, "ContactName")->setText(name);
            child<QLineEdit>(c, "ContactEmail")->setText(email);
            c->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            return c->result();
        });
        child<QPushButton>(d, "NewContact")->click();
        return int(QDialog::Accepted);
    });
    mailOf(s)->addressBook();
}

// The learner's actions by name. kinds_data() refers to them by these texts and kinds() runs one
// on a shown simulation. Names must be unique, because a second assignment under the same key
// would replace the first without a word. Most near-miss drivers differ from the good one in a
// single value, item or button, so that a failure points at the one condition the check has to
// look at.
QMap<QString, Driver>& drivers()
{
    static QMap<QString, Driver> d;
    // The table is built on the first call and reused for the later rows.
    if (!d.isEmpty())
        return d;
    d["nothing"] = [](TaskSimulation*) {};
    d["type edu"] = [](TaskSimulation* s) { typeAddress(s, QStringLiteral("www.xinzhi-edu.cn")); };
    d["type pku"] = [](TaskSimulation* s) { typeAddress(s, QStringLiteral("www.mingde-univ.cn")); };
    d["link tsinghua"] = [](TaskSimulation* s) { browserOf(s)->navigate(QStringLiteral("http://www.orvanta.cn/"));
        // the link on the start page, as clicked
        emit child<QTextBrowser>(s, "Page")->anchorClicked(QUrl(QStringLiteral("http://www.qinghe-univ.cn/"))); };
    // Goes on from the site's front page to one of its articles. The row that uses it expects the
    // visit to count still, so moving deeper into the site must not undo the result.
    d["edu article"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.xinzhi-edu.cn"));
        emit child<QTextBrowser>(s, "Page")->anchorClicked(QUrl(QStringLiteral("http://www.xinzhi-edu.cn/news/1.html")));
    };
    // The two text size drivers are one step apart: entry 1 is the 较大 that the task asks for,
    // entry 0 the size above it, which must not pass.
    d["size larger"] = [](TaskSimulation* s) { trigger(s, "ActionTextSize1"); };
    d["size largest"] = [](TaskSimulation* s) { trigger(s, "ActionTextSize0"); };
    d["status off"] = [](TaskSimulation* s) { trigger(s, "ActionStatusBar"); };
    d["home edu 15"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            child<QLineEdit>(o, "HomePage")->setText(QStringLiteral("http://www.xinzhi-edu.cn"));
            child<QSpinBox>(o, "HistoryDays")->setValue(15);
        });
    };
    // One of two conditions right: the home page matches but 14 days are set where the task wants
    // 15. A check that looked at the page alone would let this through.
    d["home edu 14"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            child<QLineEdit>(o, "HomePage")->setText(QStringLiteral("http://www.xinzhi-edu.cn"));
            child<QSpinBox>(o, "HistoryDays")->setValue(14);
        });
    };
    // The same two correct values as in "home edu 15", but left through Cancel. It shows that the
    // check reads the settings in force and not what once stood in the dialog.
    d["home edu 15 cancel"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            child<QLineEdit>(o, "HomePage")->setText(QStringLiteral("http://www.xinzhi-edu.cn"));
            child<QSpinBox>(o, "HistoryDays")->setValue(15);
        }, "Cancel");
    };
    d["home blank"] = [](TaskSimulation* s) { options(s, [](QDialog* o) { child<QPushButton>(o, "UseBlank")->click(); }); };
    d["home default"] = [](TaskSimulation* s) { options(s, [](QDialog* o) { child<QPushButton>(o, "UseDefault")->click(); }); };
    // Apply puts the change in force at once, and the Cancel after it must not take it back; the
    // row expects this to count as done. The current page is the right one because the task sets
    // StartPage to the same address as HomePage.
    d["home current, apply, cancel"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            child<QPushButton>(o, "UseCurrent")->click();
            child<QPushButton>(o, "Apply")->click();
        }, "Cancel");
    };
    d["days 30"] = [](TaskSimulation* s) { options(s, [](QDialog* o) { child<QSpinBox>(o, "HistoryDays")->setValue(30); }); };
    d["days 30 cancel"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) { child<QSpinBox>(o, "HistoryDays")->setValue(30); }, "Cancel");
    };
    // Zone row 0 is Internet and row 1 the intranet; slider position 0 is the level 高. Both
    // drivers set the same level, so the near miss differs only in the zone. The row has to be
    // chosen before the slider is moved, since the slider speaks for the selected zone.
    d["internet high"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            child<QListWidget>(o, "Zones")->setCurrentRow(0);
            child<QSlider>(o, "ZoneLevel")->setValue(0);
        });
    };
    d["intranet high"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            child<QListWidget>(o, "Zones")->setCurrentRow(1);
            child<QSlider>(o, "ZoneLevel")->setValue(0);
        });
    };
    // The privacy slider counts from the strict end as well: the task asks for 中高 and position 2
    // satisfies it, while position 1, right next to it, must not.
    d["privacy 2"] = [](TaskSimulation* s) { options(s, [](QDialog* o) { child<QSlider>(o, "PrivacyLevel")->setValue(2); }); };
    d["privacy 1"] = [](TaskSimulation* s) { options(s, [](QDialog* o) { child<QSlider>(o, "PrivacyLevel")->setValue(1); }); };
    // The proxy lives in 局域网设置, a box of its own opened from 连接.
    auto lan = [](bool keepOn, const char* lanButton) {
        // Makes a driver from two choices: whether the proxy stays switched on, and which button
        // ends the inner box. The outer options dialog is confirmed with its default OK each time,
        // so in "proxy on, lan cancelled" the inner Cancel alone keeps the values from counting.
        return [keepOn, lanButton](TaskSimulation* s) {
            options(s, [keepOn, lanButton](QDialog* o) {
                MessageBox::answerNext([keepOn, lanButton](QDialog* l) {
                    child<QCheckBox>(l, "UseProxy")->setChecked(true);
                    child<QLineEdit>(l, "ProxyAddress")->setText(QStringLiteral("192.168.0.1"));
                    child<QLineEdit>(l, "ProxyPort")->setText(QStringLiteral("8080"));
                    // The address and port are entered with the proxy switched on, then the switch
                    // is set to what the case wants. With keepOn false the box keeps both correct
                    // values but the proxy is off, which must not pass for a proxy in use.
                    child<QCheckBox>(l, "UseProxy")->setChecked(keepOn);
                    child<QPushButton>(l, lanButton)->click();
                    return l->result();
                });
                child<QPushButton>(o, "LanSettings")->click();
            });
        };
    };
    d["proxy on"] = lan(true, "OK");
    d["proxy values only"] = lan(false, "OK");
    d["proxy on, lan cancelled"] = lan(true, "Cancel");
    // A box opened from a tab of Internet 选项: edit it, press its button, then 确定 the options.
    auto sub = [](const char* opener, std::function<void(QDialog*)> edit, const char* button) {
        // Copies of opener, edit and button are taken at each level, because the handlers run
        // after the function that made them has returned. The text pointers may be copied as they
        // are: the callers pass string literals, which live as long as the program.
        return [=](TaskSimulation* s) {
            options(s, [=](QDialog* o) {
                MessageBox::answerNext([=](QDialog* box) {
                    edit(box);
                    child<QPushButton>(box, button)->click();
                    return box->result();
                });
                child<QPushButton>(o, opener)->click();
            });
        };
    };
    // The task built on this asks for two settings together: system colours off (Value=0) and the
    // text colour 深蓝色 (Value2). One of them alone would not complete it.
    auto colours = [](QDialog* c) {
        child<QCheckBox>(c, "UseWindowsColors")->setChecked(false);
        child<QComboBox>(c, "TextColor")->setCurrentText(QStringLiteral("深蓝色"));
    };
    d["colours"] = sub("Colors", colours, "OK");
    d["colours cancelled"] = sub("Colors", colours, "Cancel");
    // Returns an edit for options(), not a whole driver. Zone row 2 must be current before Sites
    // is pressed, as the button opens the list of the selected zone. The two drivers enter the
    // same host and differ only in the scheme; the plain http form has to leave the task undone.
    auto trusted = [](const QString& site) {
        return [site](QDialog* o) {
            child<QListWidget>(o, "Zones")->setCurrentRow(2);
            MessageBox::answerNext([site](QDialog* box) {
                child<QLineEdit>(box, "SiteEntry")->setText(site);
                child<QPushButton>(box, "SiteAdd")->click();
                child<QPushButton>(box, "OK")->click();
                return box->result();
            });
            child<QPushButton>(o, "Sites")->click();
        };
    };
    d["trusted https"] = [trusted](TaskSimulation* s) { options(s, trusted(QStringLiteral("https://bank.orvanta.cn"))); };
    d["trusted http"] = [trusted](TaskSimulation* s) { options(s, trusted(QStringLiteral("http://bank.orvanta.cn"))); };
    // Picks one line of the security list and sets it to disabled. The line must exist under
    // exactly this text, as the first hit is used without a check. The near miss disables the font
    // download, a neighbour of the script entry that the task names.
    auto custom = [](const QString& item) {
        return [item](QDialog* box) {
            auto* items = child<QListWidget>(box, "CustomItems");
            items->setCurrentItem(items->findItems(item, Qt::MatchExactly).first());
            child<QRadioButton>(box, "CustomDisable")->setChecked(true);
        };
    };
    d["disable scripts"] = sub("CustomLevel", custom(QStringLiteral("活动脚本")), "OK");
    d["disable font download"] = sub("CustomLevel", custom(QStringLiteral("字体下载")), "OK");
    // Opens the history bar, selects one site and presses Delete on it. The confirmation appears
    // while the key is being handled, so its answer, Yes or No, is queued before the key is sent.
    auto historyDelete = [](bool yes) {
        return [yes](TaskSimulation* s) {
            browserOf(s)->showBar(3);
            auto* list = child<QListWidget>(s, "BarHistory");
            list->setCurrentItem(list->findItems(QStringLiteral("华悦新闻网"), Qt::MatchExactly).first());
            MessageBox::answerNext(yes ? QMessageBox::Yes : QMessageBox::No);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
        };
    };
    d["delete history entry"] = historyDelete(true);
    d["keep history entry"] = historyDelete(false);
    // Empties the whole history. The wanted address is gone afterwards as well, yet the row for a
    // single deletion expects "not done": the check has to tell removing one entry from removing
    // everything.
    d["clear history all"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            MessageBox::answerNext(QMessageBox::Yes);
            child<QPushButton>(o, "ClearHistory")->click();
        });
    };
    // Both variants enter 2 copies and differ in the closing button, so the check must rely on
    // what was printed, not on the number left in the box.
    auto printCopies = [](const char* button) {
        return [button](TaskSimulation* s) {
            MessageBox::answerNext([button](QDialog* p) {
                child<QSpinBox>(p, "Copies")->setValue(2);
                p->findChild<QPushButton*>(QLatin1String(button))->click();
                return p->result();
            });
            trigger(s, "ActionPrint");
        };
    };
    d["print 2"] = printCopies("Print");
    d["print 2 cancelled"] = printCopies("Cancel");
    // Up to three boxes follow one another: the download prompt, the save dialog and the notice at
    // the end. The prompt's handler queues the answers for the other two in the order in which
    // they appear, then presses DownloadSave, which runs them.
    auto download = [](const char* saveButton) {
        return [saveButton](TaskSimulation* s) {
            MessageBox::answerNext([saveButton](QDialog* prompt) {
                MessageBox::answerNext([saveButton](QDialog* save) {
                    child<QComboBox>(save, "Location")->setCurrentText(QStringLiteral("考生文件夹"));
                    child<QPushButton>(save, saveButton)->click();
                    return save->result();
                });
                // The closing notice comes only after a save that went through. Queued for the
                // cancelled case too, this answer would stay behind and be given to some later
                // box.
                if (QLatin1String(saveButton) == QLatin1String("Save"))
                    MessageBox::answerNext(QDialog::Accepted);   // 下载完毕
                child<QPushButton>(prompt, "DownloadSave")->click();
                return prompt->result();
            });
            typeAddress(s, QStringLiteral("http://www.ruanjian-box.cn/down/pdf-reader.exe"));
        };
    };
    d["download save"] = download("Save");
    d["download cancel"] = download("Cancel");
    // Builds an upload into a given server folder. In a writable folder a file is picked from the
    // list and sent; the wanted path is then folder plus file name. In the other case the server's
    // refusal itself is checked, and the driver stops there.
    auto upload = [](const QString& folder, bool writable) {
        return [folder, writable](TaskSimulation* s) {
            browserOf(s)->navigate(folder);
            if (!writable) {   // 550 Permission denied, shown before any file is chosen
                // Boxes shown earlier are forgotten first, so that entry 0 below is the refusal.
                // value(0) gives an empty text when no box appeared, which makes the check fail in
                // an orderly way where an index would run past the end.
                MessageBox::clearShown();
                MessageBox::answerNext(QDialog::Accepted);
                browserOf(s)->ftpUpload();
                QVERIFY(MessageBox::shown().value(0).contains(QStringLiteral("550")));
                return;
            }
            MessageBox::answerNext([](QDialog* u) {
                auto* files = child<QListWidget>(u, "UploadFiles");
                files->setCurrentItem(files->findItems(QStringLiteral("个人简历.doc"), Qt::MatchExactly).first());
                child<QPushButton>(u, "Upload")->click();
                return u->result();
            });
            browserOf(s)->ftpUpload();
        };
    };
    d["upload incoming"] = upload(QStringLiteral("ftp://ftp.orvanta.cn/incoming/"), true);
    d["upload pub"] = upload(QStringLiteral("ftp://ftp.orvanta.cn/pub/"), false);
    auto login = [](const QString& password) {
        return [password](TaskSimulation* s) {
            // The login box comes up while the address is being opened, hence the answer is queued
            // before typeAddress().
            MessageBox::answerNext([password](QDialog* l) {
                child<QLineEdit>(l, "FtpUser")->setText(QStringLiteral("student"));
                child<QLineEdit>(l, "FtpPassword")->setText(password);
                // A wrong password brings up one more box, the refusal. Its answer is queued in
                // that case only, so that a successful login leaves nothing in the queue.
                if (password != QLatin1String("123456"))
                    MessageBox::answerNext(QDialog::Accepted);   // 530 Login incorrect
                child<QPushButton>(l, "Login")->click();
                // After a refusal the login box is still waiting for another try. Rejecting it is
                // the learner giving up; the address is then not reached and the visit stays
                // undone.
                if (l->result() != QDialog::Accepted)
                    l->reject();
                return l->result();
            });
            typeAddress(s, QStringLiteral("ftp://ftp.xinzhi-edu.cn/"));
        };
    };
    d["ftp login"] = login(QStringLiteral("123456"));
    d["ftp wrong password"] = login(QStringLiteral("654321"));
    auto searchAs = [](const QString& query, const QString& type) {
        return [query, type](TaskSimulation* s) {
            // The kind of search is set before the bar is opened; the box exists from the start,
            // and search() doesn't touch it. Web and image search use the same word here, so the
            // type alone separates the good case from the near miss.
            child<QComboBox>(s, "SearchType")->setCurrentText(type);
            search(s, query);
        };
    };
    d["image search sunrise"] = searchAs(QStringLiteral("日出"), QStringLiteral("图片"));
    d["web search sunrise"] = searchAs(QStringLiteral("日出"), QStringLiteral("网页"));
    // Goes one step on from the first results, which is what a task with Page=2 asks for.
    d["search page 2"] = [](TaskSimulation* s) {
        search(s, QStringLiteral("计算机"));
        child<QPushButton>(s, "SearchNext")->click();
    };
    // Two words with a blank between them are no address, so the address bar has to treat them as
    // a search. The row expects the search to be recorded with the full text 计算机 考试.
    d["search exam words"] = [](TaskSimulation* s) {
        child<QComboBox>(s, "Address")->setEditText(QStringLiteral("计算机 考试"));   // keyClicks types Latin-1 only
        QTest::mouseClick(child<QToolButton>(s, "Go"), Qt::LeftButton);
    };
    d["full screen"] = [](TaskSimulation* s) { trigger(s, "ActionFullScreen"); };
    // The command toggles, so a second run leaves the window as it was. The task asks for the
    // value 1 at the end; having been in full screen for a moment isn't enough.
    d["full screen twice"] = [](TaskSimulation* s) {
        trigger(s, "ActionFullScreen");
        trigger(s, "ActionFullScreen");
    };
    auto exportTo = [](const char* button) {
        return [button](TaskSimulation* s) {
            MessageBox::answerNext([button](QDialog* w) {
                // Row 1 of the action list is the export of the favourites. The cancelled variant
                // fills in the same action and file, so only a finished wizard may count as a
                // transfer.
                auto* actions = child<QListWidget>(w, "ImportExportAction");
                actions->setCurrentRow(1);
                child<QLineEdit>(w, "ImportExportFile")->setText(QStringLiteral("D:\\备份\\favorites.htm"));
                w->findChild<QPushButton*>(QLatin1String(button))->click();
                return w->result();
            });
            trigger(s, "ActionImportExport");
        };
    };
    d["export favourites"] = exportTo("Finish");
    d["export favourites cancelled"] = exportTo("Cancel");
    d["copy page"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.qingyu-weather.cn"));
        trigger(s, "ActionSelectAll");
        trigger(s, "ActionCopy");
    };
    // Copy without Select All before it: no text is selected, so there is nothing to copy and the
    // command by itself must not satisfy the task.
    d["copy nothing selected"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.qingyu-weather.cn"));
        trigger(s, "ActionCopy");
    };
    auto uncheck = [](const QString& option) {
        return [option](TaskSimulation* s) {
            options(s, [option](QDialog* o) {
                auto* tree = child<QTreeWidget>(o, "Advanced");
                // The options sit below group headings, hence the recursive search. The tick is in
                // column 0; first() relies on the text matching exactly one of the entries in the
                // tree.
                tree->findItems(option, Qt::MatchExactly | Qt::MatchRecursive).first()->setCheckState(0, Qt::Unchecked);
            });
        };
    };
    d["no pictures"] = uncheck(QStringLiteral("显示图片"));
    d["no sounds"] = uncheck(QStringLiteral("在网页中播放声音"));
    // Clearing happens as soon as the question is answered with Yes. The options dialog is left
    // through Cancel on purpose: this driver is expected to count as done, so Cancel must not
    // bring the history back. Its counterpart below answers No and then confirms the dialog, and
    // that must not count.
    d["clear history yes"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            MessageBox::answerNext(QMessageBox::Yes);
            child<QPushButton>(o, "ClearHistory")->click();
        }, "Cancel");
    };
    d["clear history no"] = [](TaskSimulation* s) {
        options(s, [](QDialog* o) {
            MessageBox::answerNext(QMessageBox::No);
            child<QPushButton>(o, "ClearHistory")->click();
        });
    };
    auto deleteFiles = [](bool offline) {
        return [offline](TaskSimulation* s) {
            options(s, [offline](QDialog* o) {
                // No button is pressed in this box; returning Accepted is enough to confirm it.
                // Both variants delete the files and differ only in the offline tick, which the
                // task demands with Offline=1.
                MessageBox::answerNext([offline](QDialog* box) {
                    child<QCheckBox>(box, "DeleteOffline")->setChecked(offline);
                    return int(QDialog::Accepted);
                });
                child<QPushButton>(o, "DeleteFiles")->click();
            });
        };
    };
    d["delete files offline"] = deleteFiles(true);
    d["delete files only"] = deleteFiles(false);
    d["fav edu 教育网"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.xinzhi-edu.cn"));
        addFavorite(s, QStringLiteral("教育网"), {});
    };
    // Same name as in the good case, but the page behind it is another one. A favourite is judged
    // by its address as well as by its name.
    d["fav pku 教育网"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.mingde-univ.cn"));
        addFavorite(s, QStringLiteral("教育网"), {});
    };
    // Creates the folder from within the dialog that adds the favourite. The near miss saves the
    // same page under the same name without the folder.
    d["fav weather new folder"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.qingyu-weather.cn"));
        addFavorite(s, QStringLiteral("天气预报"), QStringLiteral("生活服务"));
    };
    d["fav weather top"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.qingyu-weather.cn"));
        addFavorite(s, QStringLiteral("天气预报"), {});
    };
    d["create folder"] = [](TaskSimulation* s) {
        organize(s, {}, "CreateFolder", [] { answerName(QStringLiteral("学习资料")); });
    };
    // The name box is refused without a handler: the queued Rejected is all it gets, and no folder
    // may come into being.
    d["create folder cancel"] = [](TaskSimulation* s) {
        organize(s, {}, "CreateFolder", [] { MessageBox::answerNext(QDialog::Rejected); });
    };
    d["rename orvanta"] = [](TaskSimulation* s) {
        organize(s, QStringLiteral("Orvanta 学习网"), "Rename", [] { answerName(QStringLiteral("学习网")); });
    };
    // Gives the new name to the wrong favourite. The check must follow the item that was renamed,
    // not just find the new name somewhere.
    d["rename edu"] = [](TaskSimulation* s) {
        organize(s, QStringLiteral("新知教育网"), "Rename", [] { answerName(QStringLiteral("学习网")); });
    };
    // The argument is the row in the folder box: row 1 is 链接, the folder the task names, and row 2
    // is 新闻.
    auto move = [](int row) {
        return [row](TaskSimulation* s) {
            organize(s, QStringLiteral("新知教育网"), "MoveTo", [row] {
                MessageBox::answerNext([row](QDialog* d) {
                    child<QListWidget>(d, "Folders")->setCurrentRow(row);
                    return int(QDialog::Accepted);
                });
            });
        };
    };
    d["move edu to 链接"] = move(1);
    d["move edu to 新闻"] = move(2);
    d["delete weather yes"] = [](TaskSimulation* s) {
        organize(s, QStringLiteral("晴雨天气网"), "Delete", [] { MessageBox::answerNext(QMessageBox::Yes); });
    };
    d["delete weather no"] = [](TaskSimulation* s) {
        organize(s, QStringLiteral("晴雨天气网"), "Delete", [] { MessageBox::answerNext(QMessageBox::No); });
    };
    d["search exam"] = [](TaskSimulation* s) { search(s, QStringLiteral("计算机等级考试")); };
    // Opens one of the results after the search. Leaving the results page must not take away the
    // credit for the search.
    d["search exam, follow result"] = [](TaskSimulation* s) {
        search(s, QStringLiteral("计算机等级考试"));
        emit child<QTextBrowser>(s, "Page")->anchorClicked(QUrl(QStringLiteral("http://www.xinzhi-edu.cn/")));
    };
    d["search weather"] = [](TaskSimulation* s) { search(s, QStringLiteral("天气预报")); };
    d["save nlc docs all"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.shuhai-lib.cn"));
        saveAs(s, QStringLiteral("书海图书馆"), QStringLiteral("我的文档"), 0);
    };
    d["save nlc desktop all"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.shuhai-lib.cn"));
        saveAs(s, QStringLiteral("书海图书馆"), QStringLiteral("桌面"), 0);
    };
    d["save weather txt"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.qingyu-weather.cn"));
        saveAs(s, QStringLiteral("天气"), QStringLiteral("考生文件夹"), 3);
    };
    d["save weather htm"] = [](TaskSimulation* s) {
        typeAddress(s, QStringLiteral("www.qingyu-weather.cn"));
        saveAs(s, QStringLiteral("天气"), QStringLiteral("考生文件夹"), 0);
    };
    // The search comes first so that the results page is the one on display when Save As runs. The
    // task asks for the keyword as well as for the file, and the near miss saves under the same
    // name after searching for a different word.
    d["search and save"] = [](TaskSimulation* s) {
        search(s, QStringLiteral("网上图书馆"));
        saveAs(s, QStringLiteral("搜索结果"), QStringLiteral("我的文档"), 0);
    };
    d["other search and save"] = [](TaskSimulation* s) {
        search(s, QStringLiteral("图书馆"));
        saveAs(s, QStringLiteral("搜索结果"), QStringLiteral("我的文档"), 0);
    };
    d["send plan"] = [](TaskSimulation* s) {
        compose([](QDialog* m) {
            fillMail(m, QStringLiteral("zhangming@orvanta.cn"), {}, QStringLiteral("学习计划"),
                     QStringLiteral("这是我本学期的学习计划。"));
        });
        trigger(s, "NewMail");
    };
    d["send plan wrong subject"] = [](TaskSimulation* s) {
        compose([](QDialog* m) {
            fillMail(m, QStringLiteral("zhangming@orvanta.cn"), {}, QStringLiteral("计划"),
                     QStringLiteral("这是我本学期的学习计划。"));
        });
        trigger(s, "NewMail");
    };
    // With attach set, the fill step queues the answer for the file box and then triggers Attach,
    // so the file is in the message before compose() presses Send. The bare variant sends the same
    // recipient and subject without it.
    auto sendForm = [](bool attach) {
        return [attach](TaskSimulation* s) {
            compose([attach](QDialog* m) {
                fillMail(m, QStringLiteral("wanglaoshi@orvanta.cn"), {}, QStringLiteral("报名表"), {});
                if (attach) {
                    MessageBox::answerNext([](QDialog* a) {
                        auto* list = child<QListWidget>(a, "AttachFiles");
                        list->setCurrentItem(list->findItems(QStringLiteral("报名表.doc"), Qt::MatchExactly).first());
                        return int(QDialog::Accepted);
                    });
                    child<QAction>(m, "Attach")->trigger();
                }
            });
            trigger(s, "NewMail");
        };
    };
    d["send form attached"] = sendForm(true);
    d["send form bare"] = sendForm(false);
    auto sendCc = [](const QString& cc) {
        return [cc](TaskSimulation* s) {
            compose([cc](QDialog* m) {
                fillMail(m, QStringLiteral("lili@orvanta.cn"), cc, QStringLiteral("周末活动"),
                         QStringLiteral("周六上午九点在校门口集合。"));
            });
            trigger(s, "NewMail");
        };
    };
    d["send cc"] = sendCc(QStringLiteral("zhangming@orvanta.cn"));
    d["send no cc"] = sendCc({});
    // The mail has to be selected before Reply runs, because Reply acts on the current one. Body
    // and steps are the same for both subjects; "reply party" answers the wrong mail with the
    // right words.
    auto reply = [](const QString& subject) {
        return [subject](TaskSimulation* s) {
            selectMail(s, subject);
            compose([](QDialog* m) { child<QTextEdit>(m, "Body")->insertPlainText(QStringLiteral("收到，谢谢老师！")); });
            trigger(s, "Reply");
        };
    };
    d["reply exam"] = reply(QStringLiteral("考试安排通知"));
    // Half-width comma and exclamation mark in place of the full-width ones the task is written
    // with. This is accepted, whereas "reply exam, other words" below has a semicolon for the
    // comma and is not: the two widths of one mark are equal, two different marks are not.
    d["reply exam, English punctuation"] = [](TaskSimulation* s) {
        selectMail(s, QStringLiteral("考试安排通知"));
        compose([](QDialog* m) { child<QTextEdit>(m, "Body")->insertPlainText(QStringLiteral("收到,谢谢老师!")); });
        trigger(s, "Reply");
    };
    d["send plan, English full stop and blanks"] = [](TaskSimulation* s) {
        compose([](QDialog* m) {
            fillMail(m, QStringLiteral("zhangming@orvanta.cn"), {}, QStringLiteral(" 学习计划  "),
                     QStringLiteral("这是我本学期的学习计划."));
        });
        trigger(s, "NewMail");
    };
    d["reply exam, other words"] = [](TaskSimulation* s) {
        selectMail(s, QStringLiteral("考试安排通知"));
        compose([](QDialog* m) { child<QTextEdit>(m, "Body")->insertPlainText(QStringLiteral("收到;谢谢老师!")); });
        trigger(s, "Reply");
    };
    d["reply party"] = reply(QStringLiteral("周末聚会"));
    // Only the recipient is filled in. Subject and body are left as the forward command prepared
    // them, and the task checks the original mail and the recipient.
    auto forward = [](const QString& to) {
        return [to](TaskSimulation* s) {
            selectMail(s, QStringLiteral("周末聚会"));
            compose([to](QDialog* m) { child<QLineEdit>(m, "To")->setText(to); });
            trigger(s, "Forward");
        };
    };
    d["forward lili"] = forward(QStringLiteral("lili@orvanta.cn"));
    d["forward zhang"] = forward(QStringLiteral("zhangming@orvanta.cn"));
    d["contact lili"] = [](TaskSimulation* s) { contact(s, QStringLiteral("李丽"), QStringLiteral("lili@orvanta.cn")); };
    d["contact lili bad mail"] = [](TaskSimulation* s) {
        // The refusal of the bad address is answered by the test main's auto-answer.
        contact(s, QStringLiteral("李丽"), QStringLiteral("lili#orvanta.cn"));
    };
    d["delete welcome"] = [](TaskSimulation* s) {
        selectMail(s, QStringLiteral("欢迎使用电子邮件"));
        trigger(s, "Delete");
    };
    d["delete party"] = [](TaskSimulation* s) {
        selectMail(s, QStringLiteral("周末聚会"));
        trigger(s, "Delete");
    };
    // Presses the button of the fallback simulation, which is shown for a task without a kind that
    // the program knows.
    d["finish"] = [](TaskSimulation* s) { QTest::mouseClick(child<QPushButton>(s, "Finish"), Qt::LeftButton); };
    return d;
}

// Turns the compact text of a row into key and value pairs, in the order written.
// "Name=新知教育网|Folder=链接|From=" gives three pairs, the last with an empty value; an empty text
// gives none. The split is at the first "=", so a value may hold more of them, but it can't hold a
// "|". Each part needs its "=".
QList<QPair<QString, QString>> parseKeys(const QString& keys)
{
    QList<QPair<QString, QString>> out;
    for (const QString& pair : keys.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        out.append({pair.left(eq), pair.mid(eq + 1)});
    }
    return out;
}
}  // namespace

// Qt Test runs each private slot and feeds it the rows of the slot with the same name plus _data.
// The tests fall into three groups: plain functions such as parseLaunchPath and FreeText, single
// simulations driven by drivers(), and whole programs run against a bank of their own through the
// Program struct.
class TestQmTasks : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test row. The record of boxes shown is shared by the whole process, so
    // without this a later test could find the texts of an earlier one.
    void cleanup() { MessageBox::clearShown(); }

    void launchPath_data();
    void launchPath();
    void demonstration_data();
    void demonstration();
    void stopDemonstration_data();
    void stopDemonstration();
    void everyShippedTaskHasItsKind();
    void handshake_data();
    void handshake();
    void stubbornKeepsRunning();
    void badIdIsWrittenAsIs();
    void followsPanelPosition();
    void kinds_data();
    void kinds();
    void freeText_data();
    void freeText();
    void namedWay_data();
    void namedWay();
    void changedAfterRightClearsExamResult();
    void closeRequestWhileDialogOpen();
    void followsInputMethod();
};

// The rule behind the rows: the path ends in qmti/Internet<number>/qm, and what stands before qmti
// is the installation. A relative path is completed with cwd, so "./qm" started in
// /x/qmti/Internet3 gives 3 and "/x/". Dot-dot parts are resolved first, which makes the question
// 102 and not 101 in that row. A number with a leading zero or a letter is refused.
void TestQmTasks::launchPath_data()
{
    QTest::addColumn<QString>("argv0");
    QTest::addColumn<QString>("cwd");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("th");
    QTest::addColumn<QString>("install");

    QTest::newRow("absolute") << "/opt/orv/qmti/Internet101/qm" << "/" << true << 101 << "/opt/orv/";
    QTest::newRow("relative to cwd") << "qmti/Internet205/qm" << "/home/u/orv" << true << 205 << "/home/u/orv/";
    QTest::newRow("four digits") << "/opt/orv/qmti/Internet1001/qm" << "/" << true << 1001 << "/opt/orv/";
    QTest::newRow("started in its folder") << "./qm" << "/x/qmti/Internet3" << true << 3 << "/x/";
    QTest::newRow("dot-dot in the path") << "/o/qmti/Internet101/../Internet102/qm" << "/" << true << 102 << "/o/";
    QTest::newRow("the binary itself") << "/opt/orv/qmti/qm" << "/" << false << 0 << "";
    QTest::newRow("no number") << "/opt/orv/qmti/Internet/qm" << "/" << false << 0 << "";
    QTest::newRow("not a number") << "/opt/orv/qmti/Internet1a/qm" << "/" << false << 0 << "";
    QTest::newRow("leading zero") << "/opt/orv/qmti/Internet0101/qm" << "/" << false << 0 << "";
    QTest::newRow("empty") << "" << "/" << false << 0 << "";
}

void TestQmTasks::launchPath()
{
    QFETCH(QString, argv0);
    QFETCH(QString, cwd);
    QFETCH(bool, ok);
    QFETCH(int, th);
    QFETCH(QString, install);
    const LaunchPath p = parseLaunchPath(argv0, cwd);
    QCOMPARE(p.ok, ok);
    // For a refused path only the refusal counts; the number and folder in those rows are fillers
    // and aren't compared.
    if (!ok)
        return;
    QCOMPARE(p.th, th);
    QCOMPARE(p.installFolder, install);
    // The folder comes back with its closing slash, so the rest is simply appended: /opt/orv/ and
    // 101 give /opt/orv/qmti/Internet101/task.ini.
    QCOMPARE(p.taskFile(), install + QStringLiteral("qmti/Internet%1/task.ini").arg(th));
}

void TestQmTasks::everyShippedTaskHasItsKind()
{
    // The shipped bank and content/tasks must agree, and every kind must exist.
    TestInstall install;
    QVERIFY(install.isValid());
    const QStringList ths = install.column(QStringLiteral("select th from sbsti order by id"));
    // A lower bound, so that a query that returns nothing, or a bank that has lost most of its
    // questions, can't let the loop below pass with little or nothing checked.
    QVERIFY(ths.size() >= 25);
    for (const QString& th : ths) {
        const QString ini = TestPaths::stage() + QStringLiteral("/qmti/Internet%1/task.ini").arg(th);
        QVERIFY2(QFile::exists(ini), qPrintable(ini));
        const TaskDefinition task(ini, {}, false);
        QVERIFY2(TaskKinds::find(task.kind()), qPrintable(th + QStringLiteral(": ") + task.kind()));
        // The program learns its question number from the path it was started by, so each question
        // folder needs its own qm entry; a link gives it one without a copy of the program.
        QVERIFY2(QFileInfo(TestPaths::stage() + QStringLiteral("/qmti/Internet%1/qm").arg(th)).isSymLink(), qPrintable(th));
        // Nothing is done before the learner acts.
        std::unique_ptr<TaskSimulation> sim(TaskKinds::find(task.kind())->create(task, nullptr));
        QVERIFY2(!sim->isDone(), qPrintable(th));
    }
}

namespace {
// A whole question program inside the test process, with a temporary installation and bank of its
// own. The member order matters: members are destroyed from the last to the first, so the program
// goes while its installation still exists. The finished callback holds this object's address, so
// a Program must stay where it was created.
struct Program {
    TestInstall install{{QStringLiteral("qm_engine.sql")}};
    std::unique_ptr<QuestionProgram> program;
    bool finished = false;

    // Writes the task file and starts the program on it. moreOfTheFile is appended directly after
    // Kind, so its first lines still belong to [Task], and it may open further sections such as
    // [Proof]. The window id reaches the bank some time after start() returns; tests wait for jc
    // before they go on.
    void start(int th, const QString& kind, const QString& moreOfTheFile = {})
    {
        const QString dir = install.path() + QStringLiteral("qmti/Internet%1/").arg(th);
        QDir().mkpath(dir);
        QFile ini(dir + QStringLiteral("task.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write((QStringLiteral("[Task]\nKind=%1\n").arg(kind) + moreOfTheFile).toUtf8());
        // Closed before the program starts, so that the text is in the file and not still in the
        // buffer when the program reads it.
        ini.close();
        const LaunchPath launch = parseLaunchPath(dir + QStringLiteral("qm"), QStringLiteral("/"));
        QVERIFY(launch.ok);
        program = std::make_unique<QuestionProgram>(launch);
        program->finished = [this] { finished = true; };
        QCOMPARE(program->start(), 0);
    }
    QString jc(int th) const { return install.value(QStringLiteral("select jc from sbsti where th=?"), {QString::number(th)}); }
    QString column(const char* c, int th) const
    {
        // A column name can't be bound as a parameter, so it is put into the statement as text;
        // the callers pass fixed names from the tests. The question number is bound.
        return install.value(QStringLiteral("select %1 from sbsti where th=?").arg(QLatin1String(c)), {QString::number(th)});
    }
    // Delivers the close event straight to the window, before this call returns. The way through
    // the X server, which a modal dialog can block, is tested separately in
    // closeRequestWhileDialogOpen().
    void sendClose() const
    {
        QCloseEvent e;
        QCoreApplication::sendEvent(program->window(), &e);
    }
};
}  // namespace

// The question number decides the mode: 101 and 1001 are practice questions in the test bank, 102
// is an exam question. Practice records 已完成 in zt, an exam records 1 in ks, and the column of the
// other mode must remain empty.
void TestQmTasks::handshake_data()
{
    QTest::addColumn<int>("th");
    QTest::addColumn<QString>("resultColumn");
    QTest::addColumn<QString>("resultValue");
    QTest::addColumn<QString>("otherColumn");
    QTest::addColumn<bool>("doneMark");
    QTest::newRow("practice writes zt") << 101 << "zt" << "已完成" << "ks" << true;
    QTest::newRow("exam writes ks") << 102 << "ks" << "1" << "zt" << false;
    QTest::newRow("four-digit question") << 1001 << "zt" << "已完成" << "ks" << true;
}

// The full life of a question: the window id appears in jc, the work is recorded, the close
// request clears jc again. jc is filled once the program has registered, hence the wait; the
// result is compared without one, so it has to be in the bank when the click returns.
void TestQmTasks::handshake()
{
    QFETCH(int, th);
    QFETCH(QString, resultColumn);
    QFETCH(QString, resultValue);
    QFETCH(QString, otherColumn);
    QFETCH(bool, doneMark);
    Program p;
    p.start(th, QStringLiteral("no.such.kind"));   // the fallback with its 完成 button
    QTRY_VERIFY(!p.jc(th).isEmpty());
    QCOMPARE(p.jc(th), QString::number(p.program->window()->winId()));
    QCOMPARE(p.program->window()->size(), QSize(900, 700));
    QVERIFY(p.program->window()->windowFlags() & Qt::X11BypassWindowManagerHint);
    // Nothing may be recorded before the learner acts, otherwise the comparison after the click
    // would prove nothing.
    QVERIFY(p.column(resultColumn.toLatin1().constData(), th).isEmpty());

    // The label is looked up afresh at each call and may not exist yet; a missing one counts as
    // not shown.
    const auto markShown = [&p] {
        auto* mark = p.program->window()->findChild<QLabel*>(QStringLiteral("DoneMark"));
        return mark && mark->isVisible() && mark->text().contains(QStringLiteral("本题已完成"));
    };
    QVERIFY(!markShown());
    QTest::mouseClick(child<QPushButton>(p.program->simulation(), "Finish"), Qt::LeftButton);
    QCOMPARE(p.column(resultColumn.toLatin1().constData(), th), resultValue);
    QVERIFY(p.column(otherColumn.toLatin1().constData(), th).isEmpty());
    // Practice tells the learner at once; an exam never does.
    QCOMPARE(markShown(), doneMark);
    if (doneMark) {
        QWidget* mark = p.program->window()->findChild<QLabel*>(QStringLiteral("DoneMark"));
        // The window is 900 by 700, but the learner sees only a part of it. The mark has to lie
        // wholly inside that part.
        QVERIFY(QRect(0, 0, QuestionWindow::kVisibleWidth, QuestionWindow::kVisibleHeight).contains(mark->geometry()));
        QTRY_VERIFY_WITH_TIMEOUT(!mark->isVisible(), QuestionWindow::kDoneMarkMs + 2000);   // and lets it go again
    }
    // Recording a result must leave the registration alone: jc still holds the window id until the
    // program ends.
    QVERIFY(p.column("jc", th) == QString::number(p.program->window()->winId()));

    p.sendClose();
    QTRY_VERIFY(p.finished);
    QVERIFY(p.jc(th).isEmpty());
}

void TestQmTasks::demonstration_data()
{
    QTest::addColumn<int>("th");
    QTest::addColumn<bool>("offered");
    QTest::newRow("practice") << 101 << true;
    QTest::newRow("practice, four-digit question") << 1001 << true;
    QTest::newRow("exam") << 102 << false;
}

// 演示 plays the proof on the real widgets, records nothing, and leaves a
// fresh simulation behind; an exam never offers it.
void TestQmTasks::demonstration()
{
    QFETCH(int, th);
    QFETCH(bool, offered);
    Program p;
    p.start(th, QStringLiteral("browser.statusbar"),
            QStringLiteral("Visible=0\n[Proof]\n1=click MenuView | 单击“查看”菜单\n2=click ActionStatusBar | 单击“状态栏”\n"));
    QTRY_VERIFY(!p.jc(th).isEmpty());
    auto* button = p.program->window()->findChild<QPushButton*>(QStringLiteral("DemoButton"));
    // In an exam there is neither a button nor a demonstration object behind it, so no other path
    // could start one.
    if (!offered) {
        QVERIFY(!button);
        QVERIFY(!p.program->demonstration());
        return;
    }
    QVERIFY(button && button->isVisible() && !button->accessibleName().isEmpty());
    QVERIFY(QRect(0, 0, QuestionWindow::kVisibleWidth, QuestionWindow::kVisibleHeight).contains(button->geometry()));

    // A QPointer, because the program replaces the simulation after the demonstration. It turns
    // null when the old one is deleted, which keeps the comparison further down valid even if the
    // new simulation is given the same memory address.
    QPointer<TaskSimulation> before = p.program->simulation();
    bool doneWhilePlaying = false;
    // Whether the task was done has to be noted while the steps play, since the simulation that
    // did it is gone when the demonstration has ended.
    connect(before, &TaskSimulation::changed, this, [&] { doneWhilePlaying = doneWhilePlaying || before->isDone(); });
    bool ended = false, ok = false;
    connect(p.program->demonstration(), &Demonstration::ended, this, [&](bool success) {
        ended = true;
        ok = success;
    });
    p.program->demonstration()->setDelays(30, 0, 30);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(p.program->demonstration()->isPlaying());
    QTRY_VERIFY(ended);
    QVERIFY(ok);
    QVERIFY(doneWhilePlaying);   // the steps really did the task
    QTRY_VERIFY(p.program->simulation() != before.data());
    QVERIFY(!p.program->simulation()->isDone());
    QVERIFY(p.program->simulation()->isVisible());
    // The steps brought the played simulation to the done state, as noted above, and yet the bank
    // must show no result.
    QCOMPARE(p.column("zt", th), QString());   // nothing recorded
    QVERIFY(button->isVisible());

    // The learner's own work counts afterwards.
    trigger(p.program->simulation(), "ActionStatusBar");
    QTRY_COMPARE(p.column("zt", th), QStringLiteral("已完成"));
}

// Each row gives a proof and the thing that is to be open when the stop is pressed. Both proofs
// would close it by themselves with a later step, WizCancel or the menu command, so the stop has
// to arrive before that step.
void TestQmTasks::stopDemonstration_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("proof");
    QTest::addColumn<QString>("openWhenStopped");   // a dialog's object name, or "menu"
    QTest::newRow("in the new connection wizard")
        << "net.connection"
        << "Connection=校园拨号\n[Proof]\n1=click CreateConnection\n2=click WizNext\n3=check WizTypeInternet 1\n4=click WizNext\n"
           "5=click WizCancel\n"
        << "NewConnectionWizard";
    QTest::newRow("in an open menu") << "browser.statusbar"
                                     << "Visible=0\n[Proof]\n1=click MenuView\n2=click ActionStatusBar\n" << "menu";
}

// 停止演示 ends the demonstration at any step, also while the steps have a
// dialog of the simulation open (which blocks the question window) or a menu
// (which takes every press): what they opened goes, the simulation is built
// afresh. The pointer the demonstration moves is its own drawn one: the
// learner's pointer stays where it is.
void TestQmTasks::stopDemonstration()
{
    QFETCH(QString, kind);
    QFETCH(QString, proof);
    QFETCH(QString, openWhenStopped);
    MessageBox::setAutoAnswer(false);   // the steps run the dialogs for real
    // The setting is shared by the whole process. The guard puts it back even when a check fails
    // and returns early, so the other tests keep their automatic answers.
    const auto autoAnswer = qScopeGuard([] { MessageBox::setAutoAnswer(true); });
    Program p;
    p.start(101, kind, proof);
    QTRY_VERIFY(!p.jc(101).isEmpty());
    Demonstration* demo = p.program->demonstration();
    QVERIFY(demo);
    const QPoint learnersPointer = p.program->window()->mapToGlobal(QPoint(40, 300));
    // The learner's pointer is parked at a known place inside the window. Moving it goes through
    // the window system, so the test waits until the new position is reported before it relies on
    // it.
    QCursor::setPos(learnersPointer);
    QTRY_COMPARE(QCursor::pos(), learnersPointer);

    bool ended = false, ok = true;
    QString error;
    connect(demo, &Demonstration::ended, this, [&](bool success, const QString& message) {
        ended = true;
        ok = success;
        error = message;
    });
    QPointer<TaskSimulation> played = p.program->simulation();
    demo->setDelays(150, 0, 400);   // slow enough to stop it in the middle
    QPushButton* stop = demo->stopButton();
    // The middle of the visible part, in screen coordinates, where the drawn pointer begins. The
    // poll below compares against it to see that the pointer has moved on.
    const QPoint pointerStart = p.program->window()->mapToGlobal(
        QPoint(QuestionWindow::kVisibleWidth / 2, QuestionWindow::kVisibleHeight / 2));
    // A dialog the steps open runs its own loop: the stop comes from a timer inside it.
    bool clicked = false, stopInPlace = false, pointerMoved = false, pointerStayed = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool open = openWhenStopped == QLatin1String("menu") ? QApplication::activePopupWidget() != nullptr
                                                                   : modal && modal->objectName() == openWhenStopped;
        // The press goes to the native window of the stop button, so it has to wait until that
        // window exists and is on the screen. Until then the poll tries again 50 ms later.
        if (!open || !stop->isVisible() || !stop->windowHandle() || !stop->windowHandle()->isExposed())
            return;
        // Stopped before the click, so that the press is sent once, even if events are handled
        // while it is being delivered.
        poll.stop();
        // In the place of 演示, in the caption strip of the part the learner sees.
        const QRect visible(p.program->window()->mapToGlobal(QPoint(0, 0)),
                            QSize(QuestionWindow::kVisibleWidth, QuestionWindow::kVisibleHeight));
        stopInPlace = !demo->button()->isVisible() && visible.contains(stop->frameGeometry())
                      && stop->frameGeometry().intersects(
                          QRect(demo->button()->mapToGlobal(QPoint(0, 0)), demo->button()->size()));
        // The drawn pointer has gone to the step's control; the learner's has not moved.
        pointerMoved = demo->pointer() && demo->pointer()->isVisible() && demo->pointer()->pos() != pointerStart;
        pointerStayed = QCursor::pos() == learnersPointer;
        // A press as the window system delivers it, through the toolkit's rules
        // for windows that a modal dialog blocks and for open menus.
        QTest::mouseClick(stop->windowHandle(), Qt::LeftButton, {}, QPoint(stop->width() / 2, stop->height() / 2));
        clicked = true;
    });
    poll.start(50);
    QTest::mouseClick(demo->button(), Qt::LeftButton);
    QVERIFY(demo->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
    // Separates a demonstration that was stopped from one that ended by itself before the poll
    // could press; in that case the message it ended with is printed.
    QVERIFY2(clicked, qPrintable(error));
    QVERIFY(stopInPlace);
    QVERIFY(pointerMoved);
    QVERIFY(pointerStayed);
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("演示已停止"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QApplication::activePopupWidget());
    // As in demonstration(), the played simulation must have been replaced, and what the steps had
    // changed in it is gone with it.
    QTRY_VERIFY(p.program->simulation() != played.data());
    QVERIFY(!p.program->simulation()->isDone());
    QVERIFY(!stop->isVisible());
    QVERIFY(demo->button()->isVisible());
    QVERIFY(!demo->pointer()->isVisible());
    QCOMPARE(QCursor::pos(), learnersPointer);
    QCOMPARE(p.column("zt", 101), QString());
}

void TestQmTasks::stubbornKeepsRunning()
{
    Program p;
    p.start(101, QStringLiteral("fixture.stubborn"));
    QTRY_VERIFY(!p.jc(101).isEmpty());
    p.sendClose();
    // The count is taken after the close request. One more poll shows that the program works on
    // with its window open; without it, "not finished" could just mean that it hadn't come to the
    // request yet.
    const int polls = p.program->pollCount();
    QTRY_VERIFY(p.program->pollCount() >= polls + 1);   // the program has gone on working since
    QVERIFY(!p.finished);
    QVERIFY(!p.jc(101).isEmpty());
    QVERIFY(p.program->window()->isVisible());
}

// This fixture kind has the program write abc in place of a window id. The text must reach the
// bank unchanged, and the close request must still clear it.
void TestQmTasks::badIdIsWrittenAsIs()
{
    Program p;
    p.start(101, QStringLiteral("fixture.badid"));
    QTRY_COMPARE(p.jc(101), QStringLiteral("abc"));
    p.sendClose();
    QTRY_VERIFY(p.finished);
    QVERIFY(p.jc(101).isEmpty());
}

// The program reads the place of its window from the bank and follows changes while it runs. An
// exam question uses table jl1 and a practice question table jl, with the columns jl and jl1 as x
// and y in both.
void TestQmTasks::followsPanelPosition()
{
    Program p;
    p.start(102, QStringLiteral("fixture.complete"));   // exam: position from jl1
    QTRY_VERIFY(!p.jc(102).isEmpty());
    // The fixture counts as done from the start, so the exam result is there without an action by
    // the learner.
    QCOMPARE(p.column("ks", 102), QStringLiteral("1"));
    QCOMPARE(p.program->window()->pos(), QPoint(60, 50));
    p.install.exec(QStringLiteral("update jl1 set jl=?, jl1=?"), {123, 77});
    QTRY_COMPARE(p.program->window()->pos(), QPoint(123, 77));
    p.install.exec(QStringLiteral("update jl set jl=?, jl1=?"), {5, 5});   // the practice row is not ours
    const int polls = p.program->pollCount();
    // Two more polls give the program time to read the changed practice row. A comparison right
    // after the update would hold even for a program that followed the wrong table.
    QTRY_VERIFY(p.program->pollCount() >= polls + 2);
    QCOMPARE(p.program->window()->pos(), QPoint(123, 77));
}

void TestQmTasks::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("done");

    const QString edu = QStringLiteral("Address=http://www.xinzhi-edu.cn");
    // Adds two rows with the same task and different actions: one that must complete it and one
    // that must not. The action names contain Chinese text, hence fromUtf8. Of the pair, the near
    // miss carries the weight: a check that said "done" to anything would pass the first row.
    auto both = [](const char* name, const QString& kind, const QString& keys, const char* good, const char* bad) {
        QTest::newRow(QByteArray(name).append(": done")) << kind << keys << QString::fromUtf8(good) << true;
        QTest::newRow(QByteArray(name).append(": not done")) << kind << keys << QString::fromUtf8(bad) << false;
    };
    both("visit", "browser.visit", edu, "type edu", "type pku");
    both("visit, then an article of the site", "browser.visit", edu, "edu article", "type pku");
    both("visit by link", "browser.visit", "Address=http://www.qinghe-univ.cn", "link tsinghua", "nothing");
    both("text size", "browser.textsize", "Size=较大", "size larger", "size largest");
    both("status bar", "browser.statusbar", "Visible=0", "status off", "nothing");
    both("home and days", "browser.homepage.history", "HomePage=http://www.xinzhi-edu.cn|Days=15", "home edu 15", "home edu 14");
    both("home and days cancelled", "browser.homepage.history", "HomePage=http://www.xinzhi-edu.cn|Days=15", "home edu 15",
         "home edu 15 cancel");
    both("blank home", "browser.homepage", "HomePage=about:blank", "home blank", "home default");
    // StartPage makes the simulation open on the wanted page, so the button for the current page
    // enters the right address.
    both("current page as home", "browser.homepage", "HomePage=http://www.mingde-univ.cn|StartPage=http://www.mingde-univ.cn",
         "home current, apply, cancel", "home default");
    both("history days", "browser.historydays", "Days=30", "days 30", "days 30 cancel");
    both("security", "browser.security", "Zone=Internet|Level=高", "internet high", "intranet high");
    both("privacy", "browser.privacy", "Level=中高", "privacy 2", "privacy 1");
    both("proxy", "browser.proxy", "Address=192.168.0.1|Port=8080", "proxy on", "proxy values only");
    both("proxy, LAN box cancelled", "browser.proxy", "Address=192.168.0.1|Port=8080", "proxy on", "proxy on, lan cancelled");
    both("an option of a box under a tab", "browser.setting", "Key=颜色/使用系统颜色|Value=0|Key2=颜色/文字|Value2=深蓝色",
         "colours", "colours cancelled");
    both("trusted site needs https", "browser.listed", "List=受信任的站点|Item=https://bank.orvanta.cn", "trusted https",
         "trusted http");
    both("custom security level", "browser.setting", "Key=安全/Internet/活动脚本|Value=禁用", "disable scripts",
         "disable font download");
    both("one history entry deleted", "browser.historydelete", "Address=http://www.huayue-news.cn", "delete history entry",
         "keep history entry");
    both("one history entry, not all", "browser.historydelete", "Address=http://www.huayue-news.cn", "delete history entry",
         "clear history all");
    both("print copies", "browser.print", "Copies=2", "print 2", "print 2 cancelled");
    both("download saved", "browser.download", "File=pdf-reader.exe|Folder=考生文件夹", "download save", "download cancel");
    // The same driver as in the row above for another kind: a file saved through the download
    // dialog counts as saving the link's target too, with its address, file name and folder.
    both("a link's target saved through the download dialog", "browser.saveas",
         "Address=http://www.ruanjian-box.cn/down/pdf-reader.exe|FileName=pdf-reader.exe|Folder=考生文件夹", "download save",
         "download cancel");
    both("ftp upload", "browser.ftp", "Path=ftp://ftp.orvanta.cn/incoming/个人简历.doc", "upload incoming", "upload pub");
    both("ftp login", "browser.visit", "Address=ftp://ftp.xinzhi-edu.cn/", "ftp login", "ftp wrong password");
    both("image search", "browser.search", "Keyword=日出|Type=图片", "image search sunrise", "web search sunrise");
    both("second results page", "browser.search", "Keyword=计算机|Page=2", "search page 2", "search weather");
    both("words typed into the address bar", "browser.search", "Keyword=计算机 考试", "search exam words", "search exam");
    both("full screen", "browser.setting", "Key=全屏|Value=1", "full screen", "full screen twice");
    both("export favourites", "browser.transfer", "Action=导出收藏夹|File=D:\\备份\\favorites.htm", "export favourites",
         "export favourites cancelled");
    both("copied text", "browser.copied", "Text=城市天气预报、空气质量和生活指数。", "copy page", "copy nothing selected");
    both("advanced", "browser.advanced", "Option=显示图片|Checked=0", "no pictures", "no sounds");
    both("clear history", "browser.clearhistory", "", "clear history yes", "clear history no");
    both("delete files", "browser.deletefiles", "Offline=1", "delete files offline", "delete files only");
    both("favourite", "browser.favorite", "Address=http://www.xinzhi-edu.cn|Name=教育网", "fav edu 教育网", "fav pku 教育网");
    both("favourite in new folder", "browser.favorite", "Address=http://www.qingyu-weather.cn|Name=天气预报|Folder=生活服务",
         "fav weather new folder", "fav weather top");
    both("favourites folder", "browser.favfolder", "Folder=学习资料", "create folder", "create folder cancel");
    both("rename favourite", "browser.favrename", "Name=Orvanta 学习网|NewName=学习网", "rename orvanta", "rename edu");
    // From= with nothing after it is a key that is present and empty, not a missing key;
    // parseKeys() keeps the difference.
    both("move favourite", "browser.favmove", "Name=新知教育网|Folder=链接|From=", "move edu to 链接",
         "move edu to 新闻");
    both("delete favourite", "browser.favdelete", "Name=晴雨天气网|Folder=新闻", "delete weather yes", "delete weather no");
    both("search", "browser.search", "Keyword=计算机等级考试", "search exam", "search weather");
    both("search, then a result", "browser.search", "Keyword=计算机等级考试", "search exam, follow result", "search weather");
    both("save page", "browser.saveas", "Address=http://www.shuhai-lib.cn|FileName=书海图书馆|Folder=我的文档|Type=网页，全部",
         "save nlc docs all", "save nlc desktop all");
    both("save as text", "browser.saveas", "Address=http://www.qingyu-weather.cn|FileName=天气.txt|Folder=考生文件夹|Type=文本文件",
         "save weather txt", "save weather htm");
    both("save search results", "browser.saveas", "Keyword=网上图书馆|FileName=搜索结果|Folder=我的文档", "search and save",
         "other search and save");
    both("send mail", "mail.send", "To=zhangming@orvanta.cn|Subject=学习计划|Body=这是我本学期的学习计划。", "send plan",
         "send plan wrong subject");
    both("send attachment", "mail.send", "To=wanglaoshi@orvanta.cn|Subject=报名表|Attachment=报名表.doc",
         "send form attached", "send form bare");
    both("send with cc", "mail.send", "To=lili@orvanta.cn|Cc=zhangming@orvanta.cn|Subject=周末活动|Body=周六上午九点在校门口集合。",
         "send cc", "send no cc");
    both("reply", "mail.reply", "Original=考试安排通知|Body=收到，谢谢老师！", "reply exam", "reply party");
    both("reply typed with the English input method", "mail.reply", "Original=考试安排通知|Body=收到，谢谢老师！",
         "reply exam, English punctuation", "reply exam, other words");
    // A single row: blanks around the subject and an ASCII full stop in the body are still
    // accepted. What has to be refused is covered by the wrong subject above.
    QTest::newRow("send typed with the English input method: done")
        << "mail.send" << "To=zhangming@orvanta.cn|Subject=学习计划|Body=这是我本学期的学习计划。"
        << "send plan, English full stop and blanks" << true;
    both("forward", "mail.forward", "Original=周末聚会|To=lili@orvanta.cn", "forward lili", "forward zhang");
    both("contact", "mail.contact", "Name=李丽|Email=lili@orvanta.cn", "contact lili", "contact lili bad mail");
    both("delete mail", "mail.delete", "Subject=欢迎使用电子邮件", "delete welcome", "delete party");
    both("fallback", "", "", "finish", "nothing");
    QTest::newRow("fixture.complete") << "fixture.complete" << "" << "nothing" << true;
}

void TestQmTasks::kinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, keys);
    QFETCH(QString, action);
    QFETCH(bool, done);
    // Checked before the simulation is built, because value() gives an empty function for an
    // unknown name and calling that would throw.
    QVERIFY2(drivers().contains(action), qPrintable(action));

    auto values = parseKeys(keys);
    if (!kind.isEmpty())
        values.prepend({QStringLiteral("Kind"), kind});
    const TaskDefinition task = TaskDefinition::fromValues(values, QStringLiteral("题目"));
    const TaskKind* k = TaskKinds::find(kind);
    // The fallback is meant for the row without a kind only. A named kind that isn't registered
    // must fail here and not be tested quietly on the fallback's button.
    QVERIFY(kind.isEmpty() || k);
    std::unique_ptr<TaskSimulation> sim(k ? k->create(task, nullptr) : TaskKinds::createFallback(task, nullptr));
    sim->resize(QuestionWindow::kVisibleWidth, QuestionWindow::kVisibleHeight);
    sim->show();
    // The drivers click with the mouse and wait for visible widgets, so the simulation has to be
    // on the screen before one of them runs.
    QVERIFY(QTest::qWaitForWindowExposed(sim.get()));
    // A task that is done from the start would make the "done" row pass without the driver. The
    // fixture is excepted, as being complete at once is what it is for.
    QVERIFY(kind == QLatin1String("fixture.complete") || !sim->isDone());

    int changes = 0;
    connect(sim.get(), &TaskSimulation::changed, this, [&changes] { ++changes; });
    drivers().value(action)(sim.get());
    QCOMPARE(sim->isDone(), done);
    // Being done isn't enough: the program records a result when the simulation reports a change,
    // so a state that changed without the signal would go unnoticed. The fixture with "nothing"
    // changes nothing and sends none.
    if (done && action != QLatin1String("nothing"))
        QVERIFY(changes > 0);   // the engine learns of it
}

// The columns same and contained separate two comparisons: the whole text, or the wanted text
// somewhere inside a longer one. Both treat the half-width and full-width forms of a mark as
// equal, in either direction, and ignore blanks at the ends. The last row shows the difference: a
// letter with greeting and signature contains the answer but isn't the same as it.
void TestQmTasks::freeText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("contained");
    QTest::newRow("as asked") << "收到，谢谢老师！" << "收到，谢谢老师！" << true << true;
    QTest::newRow("half-width comma and mark") << "收到,谢谢老师!" << "收到，谢谢老师！" << true << true;
    QTest::newRow("full-width typed, half-width asked") << "Hello！" << "Hello!" << true << true;
    QTest::newRow("colon, semicolon, question, brackets") << "时间:(周六);地点?" << "时间：（周六）；地点？" << true << true;
    QTest::newRow("full stop and enumeration comma") << "一,二." << "一、二。" << true << true;
    QTest::newRow("curly quotes") << "\"mail\" it's" << "“mail” it’s" << true << true;
    QTest::newRow("blanks around") << "  学习计划\t" << "学习计划" << true << true;
    QTest::newRow("ideographic space around") << "　学习计划　" << "学习计划" << true << true;
    QTest::newRow("blank inside counts") << "学习 计划" << "学习计划" << false << false;
    QTest::newRow("other punctuation") << "收到;谢谢老师!" << "收到，谢谢老师！" << false << false;
    QTest::newRow("other words") << "收到了" << "收到，谢谢老师！" << false << false;
    QTest::newRow("within a longer body") << "王老师：\n收到,谢谢老师!\n李丽" << "收到，谢谢老师！" << false << true;
}

void TestQmTasks::freeText()
{
    QFETCH(QString, typed);
    QFETCH(QString, wanted);
    QFETCH(bool, same);
    QFETCH(bool, contained);
    QCOMPARE(FreeText::same(typed, wanted), same);
    QCOMPARE(FreeText::contains(typed, wanted), contained);
}

// A task's Way against the way a simulation recorded: the named way or a
// form of it counts, a way that only starts with the same letters does not;
// a kind checks only the ways it lists ("filter:" takes any text after it).
void TestQmTasks::namedWay_data()
{
    QTest::addColumn<QString>("way");        // the task's Way
    QTest::addColumn<QString>("recorded");   // what the simulation kept
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QStringList>("known");  // the kind's ways
    QTest::addColumn<bool>("knows");
    // A recorded way counts when it equals the named one or continues it after a separator.
    // "menu:File" therefore covers "menu:File/Open" but not "menu:Filed", and "address" covers
    // "address:go", not the other way round. A kind knows the ways in its list; an entry that ends
    // in a colon stands for that prefix with some text after it, so "filter:travel" is known and
    // the bare "filter:" is not.
    const QStringList nav = {"address", "address:go", "menu:File/Open", "menu:File"};
    QTest::newRow("no way: anything counts") << "" << "link" << true << nav << false;
    QTest::newRow("no way: also nothing recorded") << "" << "" << true << nav << false;
    QTest::newRow("the way itself") << "menu:File/Open" << "menu:File/Open" << true << nav << true;
    QTest::newRow("a form of the way") << "address" << "address:go" << true << nav << true;
    QTest::newRow("a command of the menu") << "menu:File" << "menu:File/Open" << true << nav << true;
    QTest::newRow("another form") << "address:go" << "address:enter" << false << nav << true;
    QTest::newRow("same start, other way") << "menu:File" << "menu:Filed" << false << nav << true;
    QTest::newRow("another way") << "menu:File/Open" << "address:enter" << false << nav << true;
    QTest::newRow("nothing recorded") << "menu:File/Open" << "" << false << nav << true;
    QTest::newRow("the general way asked, the form recorded") << "address:go" << "address" << false << nav << true;
    QTest::newRow("a way the kind cannot check") << "link" << "link" << true << nav << false;
    QTest::newRow("a way with its text") << "filter:travel" << "filter:travel" << true << QStringList{"list", "filter:"} << true;
    QTest::newRow("other text") << "filter:travel" << "filter:trav" << false << QStringList{"list", "filter:"} << true;
    QTest::newRow("the text is missing") << "filter:" << "filter:" << true << QStringList{"list", "filter:"} << false;
}

void TestQmTasks::namedWay()
{
    QFETCH(QString, way);
    QFETCH(QString, recorded);
    QFETCH(bool, matches);
    QFETCH(QStringList, known);
    QFETCH(bool, knows);
    const TaskDefinition task = TaskDefinition::fromValues({{QStringLiteral("Kind"), QStringLiteral("browser.visit")},
                                                           {QStringLiteral("Way"), way}});
    QCOMPARE(task.wayMatches(recorded), matches);
    // A kind made by hand with nothing but its ways, so that the list of the row decides and not
    // what the registered kinds happen to support.
    TaskKind kind;
    kind.ways = known;
    QCOMPARE(TaskKinds::knowsWay(kind, way), knows);
}

void TestQmTasks::changedAfterRightClearsExamResult()
{
    // In an exam the final state counts: right, then undone, is wrong again.
    Program p;
    const QString dir = p.install.path() + QStringLiteral("qmti/Internet102/");
    QDir().mkpath(dir);
    QFile ini(dir + QStringLiteral("task.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Task]\nKind=browser.textsize\nSize=较大\n");
    ini.close();
    p.program = std::make_unique<QuestionProgram>(parseLaunchPath(dir + QStringLiteral("qm"), QStringLiteral("/")));
    p.program->finished = [&p] { p.finished = true; };
    QCOMPARE(p.program->start(), 0);
    QTRY_VERIFY(!p.jc(102).isEmpty());
    trigger(p.program->simulation(), "ActionTextSize1");
    QCOMPARE(p.column("ks", 102), QStringLiteral("1"));
    // The next larger size is one step too far, so the task is wrong again. The result column must
    // go back to empty, not to some value that stands for "wrong".
    trigger(p.program->simulation(), "ActionTextSize0");
    QVERIFY(p.column("ks", 102).isEmpty());
    QVERIFY(p.column("zt", 102).isEmpty());
}

void TestQmTasks::closeRequestWhileDialogOpen()
{
    // Qt drops a close request for a window behind a modal dialog; the
    // program must still take back jc and end promptly.
    Program p;
    p.start(101, QStringLiteral("browser.homepage"));
    QTRY_VERIFY(!p.jc(101).isEmpty());
    bool ended = false;
    bool modal = false;
    // The handler captures by reference, which holds because it runs inside the trigger() call
    // below, while these variables still exist. The request is sent from within it, with the
    // dialog open, and qWaitFor keeps events flowing so that the program can end meanwhile.
    MessageBox::answerNext([&](QDialog* d) {
        d->open();   // modal, as exec() would make it
        modal = QApplication::activeModalWidget() == d;
        sendDeleteWindow(p.program->window()->winId());
        ended = QTest::qWaitFor([&] { return p.finished; }, 5000);
        // Whether the program ended in time is stored in a flag and checked after the handler has
        // returned, as a failed check in here could not leave the test.
        return int(QDialog::Rejected);
    });
    trigger(p.program->simulation(), "ActionInternetOptions");
    QVERIFY(modal);
    QVERIFY(ended);
    QVERIFY(p.jc(101).isEmpty());
}

namespace {
// Stands in for the system's input methods: it offers a single Chinese one and notes each request
// in calls, without touching the keyboard of the machine that runs the test. A switch back to the
// default is noted as "default".
class RecordingInputMethods : public platform::InputMethodService {
public:
    QStringList calls;
    QStringList installed() override { return {QStringLiteral("中文 (拼音)")}; }
    bool activate(const QString& name) override
    {
        calls << name;
        return true;
    }
    void activateDefault() override { calls << QStringLiteral("default"); }
};
}  // namespace

void TestQmTasks::followsInputMethod()
{
    RecordingInputMethods ims;
    platform::setInputMethods(&ims);
    // The service is a local object reached through a global pointer. Locals are destroyed in
    // reverse order, so the program goes first, then the pointer is reset, then the object: the
    // pointer never outlives what it points to.
    auto restore = qScopeGuard([] { platform::setInputMethods(nullptr); });
    Program p;
    p.install.exec(QStringLiteral("update srf set srf=?"), {QStringLiteral("中文 (拼音)")});
    p.start(101, QStringLiteral("fixture.complete"));
    QTRY_COMPARE(ims.calls, QStringList{QStringLiteral("中文 (拼音)")});   // applied once registered
    // This name isn't among the installed methods, so the program has to fall back on the default
    // one.
    p.install.exec(QStringLiteral("update srf set srf=?"), {QStringLiteral("英文输入法")});
    QTRY_COMPARE(ims.calls.size(), 2);
    QCOMPARE(ims.calls.last(), QStringLiteral("default"));
    // Two further polls with the bank unchanged: a program that applied the method at each poll
    // would have added more calls by then.
    const int polls = p.program->pollCount();
    QTRY_VERIFY(p.program->pollCount() >= polls + 2);
    QCOMPARE(ims.calls.size(), 2);   // only changes are applied
}

#include <X11/Xlib.h>

// Builds the message a window manager sends when the user closes a window. The question window
// bypasses the window manager, so the sender has to address the window directly. This works only
// on the X11 platform, since the display is taken from Qt's own connection.
void sendDeleteWindow(WId window)
{
    Display* dpy = qApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = ::Window(window);
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    // Format 32 says that the data is a row of longs, which is how the l array is filled: the
    // protocol atom first, then a time.
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window, here this
    // same process, and Qt receives it through its event loop.
    XSendEvent(dpy, ::Window(window), False, NoEventMask, &ev);
    // Xlib buffers requests. Without the flush the message might still sit in the buffer while the
    // caller is already waiting for its effect.
    XFlush(dpy);
}

// Xlib's macros must not reach the generated code below.
#undef Bool
#undef None
#undef Status
#undef Expose
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut
#undef FontChange
#undef CursorShape
#undef Unsorted
#undef Always
#undef Success

ORVANTA_TEST_MAIN(TestQmTasks)
#include "tst_qmtasks.moc"
