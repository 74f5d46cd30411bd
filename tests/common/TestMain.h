#pragma once
#include "app/Application.h"
#include "ui/MessageBox.h"

#include <QStandardPaths>
#include <QTest>

// Test main: the real application object (with its error handling) and every
// modal box answered instead of run, unless a test queues its own answer.
#define ORVANTA_TEST_MAIN(TestClass)                                   \
    int main(int argc, char** argv)                                    \
    {                                                                  \
        prepareWebEngineEnvironment();                                 \
        QStandardPaths::setTestModeEnabled(true);                      \
        OrvantaApplication app(argc, argv);                            \
        QApplication::setApplicationName(QStringLiteral("Orvanta"));   \
        QApplication::setQuitOnLastWindowClosed(false);                \
        MessageBox::setAutoAnswer(true);                               \
        TestClass tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&tc, argc, argv);                          \
    }
