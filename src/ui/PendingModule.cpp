#include "ui/PendingModule.h"

#include <QLabel>
#include <QVBoxLayout>

PendingModule::PendingModule(const QString& title, const QString& text, QWidget* parent)
    : ModuleForm(parent), m_title(title), m_text(text)
{
    setFixedSize(1000, 645);
}

void PendingModule::build()
{
    setStyleSheet(QStringLiteral("background:#eef4fb;"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(m_title, this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("font: bold 28px 'Noto Sans CJK SC'; color:#1d4e89;"));
    auto* body = new QLabel(m_text, this);
    body->setAlignment(Qt::AlignCenter);
    body->setStyleSheet(QStringLiteral("font: 16px 'Noto Sans CJK SC'; color:#40536b;"));
    layout->addStretch(2);
    layout->addWidget(heading);
    layout->addWidget(body);
    layout->addStretch(3);
}
