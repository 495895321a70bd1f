#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh host-mode root for one test: DIR/app is the installation folder,
// DIR/sys holds the device paths, DIR/commands.log the recorded commands.
// Construct it in initTestCase() or in a test; it removes the folder at the
// end. Outside every TestRoot a test program runs in a fallback root of its
// own.
//
// The reset rule: every construction of a root, and the end of the root in
// force, reset all process-wide state (every instance, the newest first,
// then the state resets registered in testroot.cpp). A root that replaces
// another (`m_root = std::make_unique<TestRoot>()`) thus starts its test
// clean, and no instance outlives the root it worked in. A local root built
// inside a fixture's root resets the fixture's instances too: such a test
// builds what it needs after its root.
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

    // Resets all process-wide state now: for a fixture that must end its
    // links before the simulator they talk to goes.
    static void resetProcessState();

private:
    QTemporaryDir m_dir;
};
