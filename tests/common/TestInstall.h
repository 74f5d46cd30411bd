#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// A fresh installation folder for one test: a copy of the staged installation
// (pictures, template page, settings, sound) in a temporary folder, with
// qmti/Internet<th>/qm links to the real question program and either a copy of
// the shipped bank or a bank built from fixture SQL. Makes itself the
// installation folder of this process.
class TestInstall {
public:
    // fixtureSql: empty for the shipped bank; otherwise files of tests/fixtures
    // run after the schema, in order.
    explicit TestInstall(const QStringList& fixtureSql = {});
    ~TestInstall();

    QString path() const;        // with trailing slash
    QString bankPath() const;
    bool isValid() const { return m_valid; }

    // Direct access to the bank for arranging and checking (binds parameters).
    void exec(const QString& sql, const QVariantList& params = {}) const;
    QString value(const QString& sql, const QVariantList& params = {}) const;   // first column of the first row
    QStringList column(const QString& sql, const QVariantList& params = {}) const;

    // Question program links for these question numbers (all of the bank when empty).
    void linkQuestionPrograms(const QStringList& ths = {}) const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

namespace TestPaths {
QString stage();                  // the staged installation folder
QString fixture(const QString& name);
QString questionProgram();        // the real qm executable
// A bank at path built from the schema and these files of tests/fixtures.
void buildBank(const QString& path, const QStringList& fixtureSql);
}
