#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh host-mode root for one test: DIR/app is the installation folder,
// DIR/sys holds the device paths, DIR/commands.log the recorded commands.
// Construct it in initTestCase() or in a test; it resets the process-wide
// state that the tests touch and removes the folder at the end. Outside
// every TestRoot a test program runs in a fallback root of its own.
class TestRoot
{
public:
    TestRoot();
    ~TestRoot();

    QString path() const;
    QString app(const QString& relative = QString()) const;
    QString sys(const QString& absolute) const;
    // Writes a file (creating its folder); returns false on failure.
    static bool writeFile(const QString& path, const QByteArray& contents);
    static QByteArray readFile(const QString& path);

private:
    static void resetConfigStores();

    QTemporaryDir m_dir;
};
