#include "BrowserDialogs.h"

#include "OptionForm.h"
#include "SimulatedSites.h"
#include "sim/SimForms.h"
#include "ui/MessageBox.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QRegularExpression>
#include <QUrl>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

void prepare(QDialog& d, const char* name, const QString& title)
{
    d.setObjectName(QLatin1String(name));
    d.setWindowTitle(title);
    d.setProperty("modalText", title);
}

QDialogButtonBox* okCancel(QDialog* d, const QString& okText = QStringLiteral("确定"))
{
    auto* bb = new QDialogButtonBox(d);
    bb->addButton(okText, QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(bb, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return bb;
}

bool validFileName(const QString& name, QWidget* parent)
{
    static const QString bad = QStringLiteral("\\/:*?\"<>|");
    bool invalid = name.isEmpty();
    for (QChar c : name)
        invalid = invalid || bad.contains(c);
    if (invalid)
        MessageBox::information(QStringLiteral("文件名无效。文件名不能为空，也不能包含下列字符：\\ / : * ? \" < > |"), parent);
    return !invalid;
}

QString extensionOfPattern(const QString& type)
{
    const int star = type.indexOf(QStringLiteral("(*."));
    if (star < 0)
        return {};
    const QString ext = type.mid(star + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(';'), 0, 0);
    return ext == QLatin1String(".*") ? QString() : ext;
}
}  // namespace

bool BrowserDialogs::askSaveFile(QWidget* parent, const BrowserState& state, const QString& title, QString& folder,
                                 QString& name, QString& type, const QStringList& types)
{
    QDialog d(parent);
    prepare(d, "SaveFile", title);
    d.resize(500, 330);
    auto* g = new QGridLayout(&d);
    auto* location = new QComboBox(&d);
    location->setObjectName(QStringLiteral("Location"));
    g->addWidget(SimForms::label(&d, QStringLiteral("保存在(&I):"), location), 0, 0);
    const QIcon dir = d.style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString& l : BrowserState::saveLocations())
        location->addItem(dir, l);
    location->setCurrentText(folder.isEmpty() ? QStringLiteral("我的文档") : folder);
    g->addWidget(location, 0, 1, 1, 2);
    auto* files = new QListWidget(&d);
    files->setObjectName(QStringLiteral("Files"));
    g->addWidget(files, 1, 0, 1, 3);
    auto showFolder = [&] {
        files->clear();
        const QIcon file = d.style()->standardIcon(QStyle::SP_FileIcon);
        for (const QString& f : state.localFiles.value(location->currentText()))
            files->addItem(new QListWidgetItem(file, f));
    };
    QObject::connect(location, &QComboBox::currentIndexChanged, &d, showFolder);
    showFolder();
    auto* nameEdit = new QLineEdit(name, &d);
    nameEdit->setObjectName(QStringLiteral("FileName"));
    g->addWidget(SimForms::label(&d, QStringLiteral("文件名(&N):"), nameEdit), 2, 0);
    g->addWidget(nameEdit, 2, 1);
    auto* save = button(QStringLiteral("保存(&S)"), "Save", &d);
    save->setDefault(true);
    g->addWidget(save, 2, 2);
    auto* typeBox = new QComboBox(&d);
    typeBox->setObjectName(QStringLiteral("SaveType"));
    g->addWidget(SimForms::label(&d, QStringLiteral("保存类型(&T):"), typeBox), 3, 0);
    typeBox->addItems(types);
    g->addWidget(typeBox, 3, 1);
    auto* cancel = button(QStringLiteral("取消"), "Cancel", &d);
    g->addWidget(cancel, 3, 2);
    g->setColumnStretch(1, 1);
    QObject::connect(files, &QListWidget::itemClicked, &d, [nameEdit](QListWidgetItem* item) { nameEdit->setText(item->text()); });
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    QString chosen;
    QObject::connect(save, &QPushButton::clicked, &d, [&] {
        QString n = nameEdit->text().trimmed();
        if (!validFileName(n, &d))
            return;
        const QString ext = extensionOfPattern(typeBox->currentText());
        if (!ext.isEmpty() && !n.endsWith(ext, Qt::CaseInsensitive) && !n.contains(QLatin1Char('.')))
            n += ext;
        for (const QString& f : state.localFiles.value(location->currentText()))
            if (f.compare(n, Qt::CaseInsensitive) == 0
                && !MessageBox::question(QStringLiteral("%1 已存在。\n要替换它吗？").arg(n), &d))
                return;
        chosen = n;
        d.accept();
    });
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return false;
    folder = location->currentText();
    name = chosen;
    type = typeBox->currentText().section(QStringLiteral(" ("), 0, 0);
    return true;
}

bool BrowserDialogs::pageSetup(QWidget* parent, BrowserState& state, const QString& way)
{
    const QMap<QString, QString> before = state.view;
    OptionDialog d(state.view, QStringLiteral("页面设置"), "PageSetup", parent);
    OptionBinder& b = d.binder();
    auto* paper = new QGroupBox(QStringLiteral("纸张"), &d);
    auto* pf = new QFormLayout(paper);
    pf->addRow(QStringLiteral("大小(&Z):"),
               b.combo("PaperSize", QStringLiteral("页面设置/纸张"),
                       {QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A5"), QStringLiteral("B5"),
                        QStringLiteral("信纸"), QStringLiteral("16开")}, paper));
    pf->addRow(QStringLiteral("来源(&S):"),
               b.combo("PaperSource", QStringLiteral("页面设置/来源"), {QStringLiteral("自动选择"), QStringLiteral("手动进纸"), QStringLiteral("纸盒 1")}, paper));
    d.body()->addWidget(paper);
    auto* hf = new QGroupBox(QStringLiteral("页眉和页脚"), &d);
    auto* hff = new QFormLayout(hf);
    hff->addRow(QStringLiteral("页眉(&H):"), b.edit("HeaderText", QStringLiteral("页面设置/页眉"), hf));
    hff->addRow(QStringLiteral("页脚(&F):"), b.edit("FooterText", QStringLiteral("页面设置/页脚"), hf));
    d.body()->addWidget(hf);
    auto* row = new QHBoxLayout;
    auto* orientation = new QGroupBox(QStringLiteral("方向"), &d);
    auto* ov = new QVBoxLayout(orientation);
    for (QRadioButton* r : b.radios(QStringLiteral("页面设置/方向"),
                                    {{QStringLiteral("纵向(&O)"), "Portrait"}, {QStringLiteral("横向(&A)"), "Landscape"}}, orientation))
        ov->addWidget(r);
    row->addWidget(orientation);
    auto* margins = new QGroupBox(QStringLiteral("页边距(毫米)"), &d);
    auto* mg = new QGridLayout(margins);
    const struct {
        const char* label;
        const char* name;
        const char* key;
    } marginFields[] = {{"左(&L):", "MarginLeft", "页面设置/左"}, {"右(&R):", "MarginRight", "页面设置/右"},
                        {"上(&T):", "MarginTop", "页面设置/上"}, {"下(&B):", "MarginBottom", "页面设置/下"}};
    for (int i = 0; i < 4; ++i) {
        QWidget* field = b.edit(marginFields[i].name, QString::fromUtf8(marginFields[i].key), margins);
        mg->addWidget(SimForms::label(margins, QString::fromUtf8(marginFields[i].label), field), i / 2, i % 2 * 2);
        mg->addWidget(field, i / 2, i % 2 * 2 + 1);
    }
    row->addWidget(margins, 1);
    d.body()->addLayout(row);
    QObject::connect(d.findChild<QPushButton*>(QStringLiteral("OK")), &QPushButton::clicked, &d, [] {});
    // Margins must be numbers.
    for (const char* name : {"MarginLeft", "MarginRight", "MarginTop", "MarginBottom"}) {
        auto* e = d.findChild<QLineEdit*>(QLatin1String(name));
        auto* v = new QDoubleValidator(0, 200, 2, e);
        v->setNotation(QDoubleValidator::StandardNotation);
        e->setValidator(v);
    }
    if (d.run() != QDialog::Accepted)
        return false;
    for (auto it = state.view.cbegin(); it != state.view.cend(); ++it)
        if (it.key().startsWith(QStringLiteral("页面设置/")) && before.value(it.key()) != it.value())
            state.settingWays.insert(it.key(), way);
    state.notify();
    return true;
}

bool BrowserDialogs::print(QWidget* parent, BrowserState& state, const QString& way)
{
    QDialog d(parent);
    prepare(d, "PrintDialog", QStringLiteral("打印"));
    auto* v = new QVBoxLayout(&d);
    auto* printerBox = new QGroupBox(QStringLiteral("选择打印机"), &d);
    auto* pv = new QVBoxLayout(printerBox);
    auto* printers = new QListWidget(printerBox);
    printers->setObjectName(QStringLiteral("Printer"));
    printers->addItems(BrowserState::printers());
    printers->setCurrentRow(0);
    printers->setMaximumHeight(70);
    pv->addWidget(printers);
    v->addWidget(printerBox);
    auto* row = new QHBoxLayout;
    auto* range = new QGroupBox(QStringLiteral("页面范围"), &d);
    auto* rg = new QGridLayout(range);
    auto* all = new QRadioButton(QStringLiteral("全部(&L)"), range);
    all->setObjectName(QStringLiteral("PrintAll"));
    all->setChecked(true);
    auto* current = new QRadioButton(QStringLiteral("当前页面(&U)"), range);
    current->setObjectName(QStringLiteral("PrintCurrent"));
    auto* pages = new QRadioButton(QStringLiteral("页码(&G):"), range);
    pages->setObjectName(QStringLiteral("PrintPages"));
    auto* pageText = new QLineEdit(QStringLiteral("1"), range);
    pageText->setObjectName(QStringLiteral("PrintPageRange"));
    rg->addWidget(all, 0, 0);
    rg->addWidget(current, 1, 0);
    rg->addWidget(pages, 2, 0);
    rg->addWidget(pageText, 2, 1);
    QObject::connect(pageText, &QLineEdit::textEdited, pages, [pages] { pages->setChecked(true); });
    row->addWidget(range, 1);
    auto* copiesBox = new QGroupBox(QStringLiteral("份数"), &d);
    auto* cf = new QFormLayout(copiesBox);
    auto* copies = new QSpinBox(copiesBox);
    copies->setObjectName(QStringLiteral("Copies"));
    copies->setRange(1, 99);
    cf->addRow(QStringLiteral("份数(&C):"), copies);
    auto* collate = new QCheckBox(QStringLiteral("自动分页(&O)"), copiesBox);
    collate->setObjectName(QStringLiteral("Collate"));
    cf->addRow(collate);
    row->addWidget(copiesBox);
    v->addLayout(row);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(QStringLiteral("打印(&P)"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Print"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        static const QRegularExpression valid(QStringLiteral("^\\s*\\d+(\\s*-\\s*\\d+)?(\\s*,\\s*\\d+(\\s*-\\s*\\d+)?)*\\s*$"));
        if (pages->isChecked() && !valid.match(pageText->text()).hasMatch()) {
            MessageBox::information(QStringLiteral("页码范围无效。请键入页码或页码范围，例如：1-3。"), &d);
            return;
        }
        d.accept();
    });
    v->addWidget(bb);
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return false;
    PrintJob job;
    job.address = state.currentAddress;
    job.printer = printers->currentItem() ? printers->currentItem()->text() : BrowserState::printers().first();
    copies->interpretText();
    job.copies = copies->value();
    job.range = all->isChecked() ? QStringLiteral("全部") : current->isChecked() ? QStringLiteral("当前页") : QStringLiteral("页码");
    job.pages = pages->isChecked() ? QString(pageText->text()).remove(QLatin1Char(' ')) : QString();
    job.way = way;
    state.printJobs << job;
    state.notify();
    return true;
}

void BrowserDialogs::printPreview(QWidget* parent, BrowserState& state)
{
    QDialog d(parent);
    prepare(d, "PrintPreview", QStringLiteral("打印预览"));
    d.resize(640, 520);
    auto* v = new QVBoxLayout(&d);
    auto* bar = new QHBoxLayout;
    auto* printButton = button(QStringLiteral("打印(&P)..."), "PreviewPrint", &d);
    auto* setupButton = button(QStringLiteral("页面设置(&U)..."), "PreviewPageSetup", &d);
    auto* zoom = new QComboBox(&d);
    zoom->setObjectName(QStringLiteral("PreviewZoom"));
    zoom->addItems({QStringLiteral("页宽"), QStringLiteral("整页"), QStringLiteral("75%"), QStringLiteral("100%")});
    auto* close = button(QStringLiteral("关闭(&C)"), "PreviewClose", &d);
    bar->addWidget(printButton);
    bar->addWidget(setupButton);
    bar->addWidget(zoom);
    bar->addStretch(1);
    bar->addWidget(new QLabel(QStringLiteral("第 1 页，共 1 页"), &d));
    bar->addWidget(close);
    v->addLayout(bar);
    auto* sheet = new QTextBrowser(&d);
    sheet->setObjectName(QStringLiteral("PreviewPage"));
    auto render = [&] {
        const bool landscape = state.view.value(QStringLiteral("页面设置/方向")) == QStringLiteral("横向");
        const SimulatedPage page = SimulatedSites::page(state.currentAddress);
        sheet->setHtml(QStringLiteral("<table width='%1' align='center' bgcolor='white' cellpadding='16' border='1'><tr><td>"
                                      "<p style='font-size:small;color:#555'>%2 &nbsp; （%3，%4）</p>%5"
                                      "<p style='font-size:small;color:#555'>%6</p></td></tr></table>")
                           .arg(landscape ? QStringLiteral("95%") : QStringLiteral("70%"),
                                state.view.value(QStringLiteral("页面设置/页眉")).toHtmlEscaped(),
                                state.view.value(QStringLiteral("页面设置/纸张")), state.view.value(QStringLiteral("页面设置/方向")),
                                SimulatedSites::pageText(page).left(600).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")),
                                state.view.value(QStringLiteral("页面设置/页脚")).toHtmlEscaped()));
    };
    render();
    v->addWidget(sheet, 1);
    QObject::connect(close, &QPushButton::clicked, &d, &QDialog::reject);
    QObject::connect(printButton, &QPushButton::clicked, &d, [&] {
        if (print(&d, state, QStringLiteral("preview")))
            d.accept();
    });
    QObject::connect(setupButton, &QPushButton::clicked, &d, [&] {
        if (pageSetup(&d, state, QStringLiteral("preview")))
            render();
    });
    MessageBox::exec(&d);
}

QString BrowserDialogs::pickFolder(QWidget* parent, const QString& title)
{
    QDialog d(parent);
    prepare(d, "FolderPicker", title);
    auto* v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("请选择目标文件夹:"), &d));
    auto* list = new QListWidget(&d);
    list->setObjectName(QStringLiteral("FolderList"));
    const QIcon dir = d.style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString& l : BrowserState::saveLocations())
        list->addItem(new QListWidgetItem(dir, l));
    v->addWidget(list);
    auto* bb = okCancel(&d);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&d, list] {
        if (!list->currentItem())
            MessageBox::information(QStringLiteral("请选择一个文件夹。"), &d);
        else
            d.accept();
    });
    v->addWidget(bb);
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return {};
    return list->currentItem()->text();
}

namespace {
void finishedBox(QWidget* parent, BrowserState& state, const Download& done)
{
    if (state.view.value(QStringLiteral("下载/完成后关闭")) == QLatin1String("1"))
        return;
    QDialog d(parent);
    prepare(d, "DownloadComplete", QStringLiteral("下载完毕"));
    auto* v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("下载完毕\n\n已保存：%1\n下载位置：%2\n传输速度：856 KB/秒").arg(done.name, done.folder), &d));
    auto* closeWhenDone = new QCheckBox(QStringLiteral("下载完成后关闭此对话框(&C)"), &d);
    closeWhenDone->setObjectName(QStringLiteral("CloseWhenDone"));
    v->addWidget(closeWhenDone);
    auto* row = new QHBoxLayout;
    auto* open = button(QStringLiteral("打开(&O)"), "DownloadedOpen", &d);
    auto* folder = button(QStringLiteral("打开文件夹(&F)"), "DownloadedFolder", &d);
    auto* close = button(QStringLiteral("关闭"), "DownloadedClose", &d);
    row->addWidget(open);
    row->addWidget(folder);
    row->addWidget(close);
    v->addLayout(row);
    for (QPushButton* b : {open, folder, close})
        QObject::connect(b, &QPushButton::clicked, &d, &QDialog::accept);
    MessageBox::exec(&d);
    if (closeWhenDone->isChecked()) {
        state.view[QStringLiteral("下载/完成后关闭")] = QStringLiteral("1");
        state.notify();
    }
}

void record(BrowserState& state, const Download& download)
{
    for (int i = 0; i < state.downloads.size(); ++i)
        if (state.downloads.at(i).folder == download.folder && state.downloads.at(i).name.compare(download.name, Qt::CaseInsensitive) == 0)
            state.downloads.removeAt(i--);
    state.downloads << download;
    QStringList& files = state.localFiles[download.folder];
    if (!files.contains(download.name, Qt::CaseInsensitive))
        files << download.name;
    state.notify();
}
}  // namespace

void BrowserDialogs::fileDownload(QWidget* parent, BrowserState& state, const QString& source, const QString& way)
{
    const QString file = SimulatedSites::fileName(source);
    QDialog d(parent);
    prepare(d, "FileDownload", QStringLiteral("文件下载"));
    auto* v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("您想打开或保存此文件吗？\n\n名称：%1\n类型：%2\n发送者：%3")
                                .arg(file, file.section(QLatin1Char('.'), -1).toUpper() + QStringLiteral(" 文件"),
                                     QUrl(source).host()),
                            &d));
    auto* ask = new QCheckBox(QStringLiteral("打开此类文件前总是询问(&W)"), &d);
    ask->setChecked(true);
    v->addWidget(ask);
    auto* row = new QHBoxLayout;
    auto* open = button(QStringLiteral("打开(&O)"), "DownloadOpen", &d);
    auto* save = button(QStringLiteral("保存(&S)"), "DownloadSave", &d);
    auto* cancel = button(QStringLiteral("取消"), "DownloadCancel", &d);
    row->addStretch(1);
    row->addWidget(open);
    row->addWidget(save);
    row->addWidget(cancel);
    v->addLayout(row);
    int choice = 0;
    QObject::connect(open, &QPushButton::clicked, &d, [&] { choice = 1; d.accept(); });
    QObject::connect(save, &QPushButton::clicked, &d, [&] { choice = 2; d.accept(); });
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    if (MessageBox::exec(&d) != QDialog::Accepted)
        return;
    Download download;
    download.source = source;
    download.way = way;
    if (choice == 1) {
        download.status = QStringLiteral("已打开");
        download.name = file;
        state.downloads << download;
        state.notify();
        return;
    }
    QString folder, name = file, type;
    const QString ext = file.section(QLatin1Char('.'), -1);
    if (!askSaveFile(parent, state, QStringLiteral("另存为"), folder, name, type,
                     {ext.toUpper() + QStringLiteral(" 文件 (*.") + ext + QLatin1Char(')'), QStringLiteral("所有文件 (*.*)")}))
        return;
    download.folder = folder;
    download.name = name;
    download.status = QStringLiteral("已完成");
    record(state, download);
    finishedBox(parent, state, download);
}

void BrowserDialogs::downloadManager(QWidget* parent, BrowserState& state)
{
    QDialog d(parent);
    prepare(d, "DownloadManager", QStringLiteral("下载管理器"));
    d.resize(560, 320);
    auto* v = new QVBoxLayout(&d);
    auto* list = new QTreeWidget(&d);
    list->setObjectName(QStringLiteral("DownloadList"));
    list->setHeaderLabels({QStringLiteral("文件名"), QStringLiteral("进度"), QStringLiteral("状态"), QStringLiteral("位置")});
    list->setRootIsDecorated(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    v->addWidget(list, 1);
    auto fill = [&] {
        const QString keep = list->currentItem() ? list->currentItem()->text(0) : QString();
        list->clear();
        for (const Download& dl : state.downloads) {
            if (dl.folder.isEmpty())
                continue;
            auto* it = new QTreeWidgetItem(list, {dl.name, QStringLiteral("%1%").arg(dl.percent), dl.status, dl.folder});
            if (it->text(0) == keep)
                list->setCurrentItem(it);
        }
    };
    fill();
    auto current = [&]() -> Download* {
        auto* it = list->currentItem();
        if (!it)
            return nullptr;
        for (Download& dl : state.downloads)
            if (dl.name == it->text(0) && dl.folder == it->text(3))
                return &dl;
        return nullptr;
    };
    auto* row = new QHBoxLayout;
    auto* resume = button(QStringLiteral("继续(&R)"), "DownloadResume", &d);
    auto* pause = button(QStringLiteral("暂停(&P)"), "DownloadPause", &d);
    auto* cancel = button(QStringLiteral("取消下载(&C)"), "DownloadCancelItem", &d);
    auto* remove = button(QStringLiteral("删除(&D)"), "DownloadRemove", &d);
    auto* add = button(QStringLiteral("新建下载(&N)..."), "DownloadNew", &d);
    auto* clear = button(QStringLiteral("清除已完成(&L)"), "DownloadClearDone", &d);
    auto* close = button(QStringLiteral("关闭"), "DownloadManagerClose", &d);
    for (QPushButton* b : {resume, pause, cancel, remove, add, clear})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(close);
    v->addLayout(row);
    QObject::connect(close, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(resume, &QPushButton::clicked, &d, [&] {
        Download* dl = current();
        if (!dl || dl->status != QStringLiteral("已暂停"))
            return;
        dl->percent = 100;
        dl->status = QStringLiteral("已完成");
        if (!state.localFiles[dl->folder].contains(dl->name))
            state.localFiles[dl->folder] << dl->name;
        state.notify();
        fill();
    });
    QObject::connect(pause, &QPushButton::clicked, &d, [&] {
        Download* dl = current();
        if (!dl || dl->status != QStringLiteral("正在下载"))
            return;
        dl->status = QStringLiteral("已暂停");
        state.notify();
        fill();
    });
    QObject::connect(cancel, &QPushButton::clicked, &d, [&] {
        Download* dl = current();
        if (!dl || dl->status == QStringLiteral("已完成"))
            return;
        if (!MessageBox::question(QStringLiteral("确实要取消下载“%1”吗？").arg(dl->name), &d))
            return;
        dl->status = QStringLiteral("已取消");
        state.notify();
        fill();
    });
    QObject::connect(remove, &QPushButton::clicked, &d, [&] {
        Download* dl = current();
        if (!dl)
            return;
        if (!MessageBox::question(QStringLiteral("从列表中删除“%1”吗？").arg(dl->name), &d))
            return;
        for (int i = 0; i < state.downloads.size(); ++i)
            if (&state.downloads[i] == dl) {
                state.downloads.removeAt(i);
                break;
            }
        state.notify();
        fill();
    });
    QObject::connect(clear, &QPushButton::clicked, &d, [&] {
        for (int i = 0; i < state.downloads.size(); ++i)
            if (state.downloads.at(i).status == QStringLiteral("已完成"))
                state.downloads.removeAt(i--);
        state.notify();
        fill();
    });
    QObject::connect(add, &QPushButton::clicked, &d, [&] {
        QDialog n(&d);
        prepare(n, "NewDownload", QStringLiteral("新建下载"));
        auto* form = new QFormLayout(&n);
        auto* address = new QLineEdit(&n);
        address->setObjectName(QStringLiteral("NewDownloadAddress"));
        auto* folder = new QComboBox(&n);
        folder->setObjectName(QStringLiteral("NewDownloadFolder"));
        folder->addItems(BrowserState::saveLocations());
        folder->setCurrentText(QStringLiteral("我的文档"));
        auto* name = new QLineEdit(&n);
        name->setObjectName(QStringLiteral("NewDownloadName"));
        QObject::connect(address, &QLineEdit::textChanged, name, [name](const QString& a) { name->setText(SimulatedSites::fileName(a)); });
        form->addRow(QStringLiteral("下载地址(&U):"), address);
        form->addRow(QStringLiteral("保存到(&F):"), folder);
        form->addRow(QStringLiteral("文件名(&N):"), name);
        auto* bb = okCancel(&n);
        QObject::connect(bb, &QDialogButtonBox::accepted, &n, [&] {
            if (!SimulatedSites::isDownload(address->text()) && !address->text().startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive)) {
                MessageBox::information(QStringLiteral("无法下载：地址不是一个文件的地址。请检查地址是否正确。"), &n);
                return;
            }
            if (validFileName(name->text().trimmed(), &n))
                n.accept();
        });
        form->addRow(bb);
        if (MessageBox::exec(&n) != QDialog::Accepted)
            return;
        record(state, {normalizeAddress(address->text()), folder->currentText(), name->text().trimmed(), 100, QStringLiteral("已完成"),
                       QStringLiteral("manager")});
        fill();
    });
    MessageBox::exec(&d);
}

void BrowserDialogs::importExport(QWidget* parent, BrowserState& state)
{
    QDialog d(parent);
    prepare(d, "ImportExportWizard", QStringLiteral("导入/导出向导"));
    d.resize(460, 360);
    auto* v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("<b>导入/导出选项</b>"), &d));
    auto* actions = new QListWidget(&d);
    actions->setObjectName(QStringLiteral("ImportExportAction"));
    v->addWidget(SimForms::label(&d, QStringLiteral("可以选择要执行的操作(&C):"), actions));
    actions->addItems({QStringLiteral("导入收藏夹"), QStringLiteral("导出收藏夹"), QStringLiteral("导入 Cookies"), QStringLiteral("导出 Cookies")});
    actions->setMaximumHeight(90);
    v->addWidget(actions);
    auto* form = new QFormLayout;
    auto* folder = new QComboBox(&d);
    folder->setObjectName(QStringLiteral("ImportExportFolder"));
    folder->addItem(QStringLiteral("收藏夹"));
    for (const FavoriteFolder& f : state.folders)
        folder->addItem(f.name);
    form->addRow(QStringLiteral("收藏夹文件夹(&F):"), folder);
    auto* file = new QLineEdit(QStringLiteral("C:\\我的文档\\bookmark.htm"), &d);
    file->setObjectName(QStringLiteral("ImportExportFile"));
    form->addRow(QStringLiteral("文件或地址(&A):"), file);
    v->addLayout(form);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(QStringLiteral("完成"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Finish"));
    bb->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        if (!actions->currentItem()) {
            MessageBox::information(QStringLiteral("请选择要执行的操作。"), &d);
            return;
        }
        const QString path = file->text().trimmed();
        if (path.isEmpty() || !path.contains(QLatin1Char('.'))) {
            MessageBox::information(QStringLiteral("请输入有效的文件名。"), &d);
            return;
        }
        const QString action = actions->currentItem()->text();
        if (action == QStringLiteral("导入收藏夹")) {
            // Every file imported holds the same small set of our sites.
            FavoriteFolder* into = state.folder(folder->currentText());
            QList<Favorite>& items = into ? into->items : state.favorites;
            for (const Favorite& f : {Favorite{QStringLiteral("便民服务网"), QStringLiteral("http://www.bianmin-service.cn/")},
                                      Favorite{QStringLiteral("山水旅游网"), QStringLiteral("http://www.lvyou-photo.cn/")}}) {
                bool have = false;
                for (const Favorite& e : items)
                    have = have || e.name == f.name;
                if (!have)
                    items << f;
            }
        }
        state.transfers << QStringLiteral("%1|%2|%3").arg(action, folder->currentText(), path);
        state.notify();
        d.accept();
    });
    v->addWidget(bb);
    MessageBox::exec(&d);
}
