#pragma once
#include <QDialog>

// The prompt shown when lessons cannot be played.
class FlashPrompt : public QDialog {
    Q_OBJECT
public:
    explicit FlashPrompt(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("FlashPrompt")); }
};
