#pragma once
#include <QDialog>

// The version dialog of the online update check.
class VersionDialog : public QDialog {
    Q_OBJECT
public:
    explicit VersionDialog(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("VersionDialog")); }
};
