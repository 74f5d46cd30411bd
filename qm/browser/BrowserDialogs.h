#pragma once
#include "BrowserState.h"

#include <QString>

class QWidget;

// The browser's smaller boxes, each built when it is opened.
namespace BrowserDialogs {
// A file dialog for one file (SaveFile): location, name, type. False on 取消.
bool askSaveFile(QWidget* parent, const BrowserState& state, const QString& title, QString& folder, QString& name,
                 QString& type, const QStringList& types);
// 页面设置 (PageSetup): paper, source, header and footer, orientation, margins;
// each value changed keeps the way the box was opened by (BrowserState::settingWays).
bool pageSetup(QWidget* parent, BrowserState& state, const QString& way);
// 打印 (PrintDialog): printer, range, copies; 打印 records a job made that way.
bool print(QWidget* parent, BrowserState& state, const QString& way);
// 打印预览 (PrintPreview): the page as printed, with 打印 and 页面设置.
void printPreview(QWidget* parent, BrowserState& state);
// 文件下载 (FileDownload): 打开, 保存 (then SaveFile and 下载完毕), 取消. The way
// is that of the navigation to the file ("link", "address:enter" ...).
void fileDownload(QWidget* parent, BrowserState& state, const QString& source, const QString& way);
// 下载管理器 (DownloadManager): the downloads with 继续, 暂停, 取消, 删除, 新建下载.
void downloadManager(QWidget* parent, BrowserState& state);
// 导入/导出向导 (ImportExportWizard).
void importExport(QWidget* parent, BrowserState& state);
// Picks a save location (浏览文件夹, FolderPicker); empty on 取消.
QString pickFolder(QWidget* parent, const QString& title);
}
