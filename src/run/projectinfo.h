#pragma once

#include "disc/testinfo.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// One panel: the tests measured on one kind of reagent disc and the mixing
// script of the disc's variant, read from its panel script
// (":/DRAVIK_Project/" + panel name + ".dvk").
//
// Script format, one item a line (CR LF or LF): "#" and the panel name;
// "$$" and one to three mixing-script variants separated by "*"; "&" and a
// test line per test; any other line is ignored.
class ProjectInfo
{
public:
    static const QString kResourceFolder; // ":/DRAVIK_Project/"
    static const QString kScriptSuffix;   // ".dvk"
    static const QString kWholeBlood;     // "_wholeblood"

    ProjectInfo() = default;

    void setName(QString name);
    void setMix(QString& mix);
    void setTests(QVector<TestInfo>& tests);
    // Empties name, mixing script and tests; panel id and code version stay.
    void clear();

    // Reads a panel script. With a decoded disc code the code's holes,
    // method and wavelengths replace those of the test lines, in order, and
    // test lines beyond the code's corrections are dropped. False when the
    // file is missing, unreadable, shorter than three lines or nameless
    // (the panel is unchanged), or yields no test (the panel is cleared).
    // `variant` picks the disc's mixing script among the script's variants.
    bool loadFile(QString& path, int variant = 0);
    // Writes the panel as a script with its one mixing script.
    bool saveFile(QString path);
    // Panel and test names become file and folder names of a run's data:
    // only ASCII letters, digits and "+-()_" are taken. A script with any
    // other character in its panel name (the panel is unchanged) or in a
    // test name (the panel is cleared) does not load.
    static bool isSafeFileName(const QString& text);

    int panelid = 0; // set by the disc-code screens after loading
    QString name;    // without "_wholeblood"
    QString mix;     // the mixing script of the disc's variant
    QVector<TestInfo> tests;
    int codeversion = 0; // set by the disc-code screens after loading
};

Q_DECLARE_METATYPE(ProjectInfo)
