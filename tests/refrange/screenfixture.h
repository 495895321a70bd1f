#pragma once

// The species, range and unit screens as an operator meets them: a fresh
// installation with the default range files and database, the screens in
// Chinese or English, and Python to read back what they stored.

#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "platform/systempaths.h"
#include "refrange/rangefiles.h"
#include "refrange/referencerangeinterface.h"
#include "store/sqliteinterface.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/numberinputpanelcontext.h"
#include "widgets/vxlpushbutton.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

namespace ScreenFixture {

// English texts of these screens for a test run, in case the catalogue in
// the build does not hold them yet; the catalogue's own come first.
class EnglishTexts : public QTranslator
{
public:
    EnglishTexts()
    {
        const char* const rows[][3] = {
            {"RRSelectVarietyDialog", "返 回", "Back"},
            {"RRSelectVarietyDialog", "上 一 页", "PageUp"},
            {"RRSelectVarietyDialog", "下 一 页", "PageDown"},
            {"RRSelectVarietyDialog",
             "出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。",
             "Factory reference range is for indications only."},
            {"RRSelectAgeDialog", "返 回", "Back"},
            {"RRSelectAgeDialog", "幼  年", "Young"},
            {"RRSelectAgeDialog", "成  年", "Adult"},
            {"RRSetDialog", "返 回", "Back"},
            {"RRSetDialog", "保 存", "Save"},
            {"RRSetDialog", "上 一 页", "PageUp"},
            {"RRSetDialog", "下 一 页", "PageDown"},
            {"RRSetDialog", "保存中", "Saving"},
            {"RRSetDialog", "保存成功", "Changes saved"},
            {"RRSetDialog", "保存失败", "Save failed!"},
            {"UnitSetDialog", "返 回", "Back"},
            {"UnitSetDialog", "所有项目", "All Analytes"},
            {"UnitSetDialog", "特殊项目", "Special Analytes"},
            {"AllUnitSetDialog", "返 回", "Back"},
            {"AllUnitSetDialog", "英式单位", "Common"},
            {"AllUnitSetDialog", "国际单位", "SI"},
            {"SingleUnitSetDialog", "返 回", "Back"},
            {"SpecialUnitSetDialog", "返 回", "Back"},
            {"BunSetDialog", "返 回", "Back"},
            {"SpeciesSetDialog", "返 回", "Back"},
            {"SpeciesSetDialog", "增加种类", "Add"},
            {"SpeciesSetDialog", "删除种类", "Remove"},
            {"SpeciesSetDialog", "恢复出厂值", "Default"},
            {"SpeciesSetDialog", "参考范围", "Reference ranges"},
            {"SpeciesSetDialog", "常用种类", "Common types"},
            {"SpeciesSetDialog", "恢复出厂设置将重置所有种类", "Load factory default?"},
            {"SpeciesSetDialog", "恢复中", "Loading"},
            {"SpeciesSetDialog", "恢复成功", "Complete!"},
            {"SpeciesSetDialog", "恢复失败", "Failed!"},
            {"SpeciesAddDialog", "返 回", "Back"},
            {"SpeciesAddDialog", "下 一 步", "Next"},
            {"SpeciesAddDialog", "请输入新增种类:", "Enter new species:"},
            {"SpeciesAddDialog", "请输入新增种类名称", "Please enter new species"},
            {"SpeciesAddDialog", "已有'%1'种类", "‘%1’ existed!"},
            {"SpeciesAddDialog", "猫", "Cat"},
            {"SpeciesAddDialog", "狗", "Dog"},
            {"SpeciesAddDialog", "马", "Horse"},
            {"SpeciesAddDialog", "奶牛", "Cow"},
            {"SpeciesAddDialog", "牛", "Ox"},
            {"SpeciesAddDialog", "兔子", "Rabbit"},
            {"SpeciesAddDialog", "大象", "Elephant"},
            {"SpeciesAddDialog", "山羊", "Goat"},
            {"SpeciesAddDialog", "猴子", "Monkey"},
            {"SpeciesAddDialog", "绵羊", "Sheep"},
            {"SpeciesAddDialog", "猪", "Pig"},
            {"SpeciesAddDialog", "大鼠", "Rat"},
            {"SpeciesAddDialog", "小鼠", "Mouse"},
            {"SpeciesDelDialog", "返 回", "Back"},
            {"SpeciesDelDialog", "上 一 页", "PageUp"},
            {"SpeciesDelDialog", "下 一 页", "PageDown"},
            {"SpeciesDelDialog", "只有一种种类，不能删除", "Do not remove last species"},
            {"SpeciesDelDialog", "确定删除'%1'种类", "Remove ‘%1’?"},
            {"SelectCommonTypeDialog", "返回", "Back"},
            {"SelectCommonTypeDialog", "上一页", "Page Up"},
            {"SelectCommonTypeDialog", "下一页", "Page Down"},
            {"SelectCommonTypeDialog", "新增", "Add"},
            {"SelectCommonTypeDialog", "确认删除常用种类", "Confirm deletion of common types"},
            {"SelectCommonTypeDialog", "：", ":"},
        };
        for (const auto& row : rows)
            m_texts.insert(key(row[0], row[1]), QString::fromUtf8(row[2]));
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        return m_texts.value(key(context, source));
    }

private:
    static QString key(const char* context, const char* source)
    {
        return QString::fromUtf8(context) + QLatin1Char('\n') + QString::fromUtf8(source);
    }

    QHash<QString, QString> m_texts;
};

// Sets the interface language (1 Chinese, 2 English) with the texts above.
inline void setLanguage(int language)
{
    static EnglishTexts* english = nullptr;
    if (english) {
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
    }
    if (language == 2) {
        english = new EnglishTexts;
        QCoreApplication::installTranslator(english);
    }
    // The catalogue is installed last, so that its own translations win.
    UiTest::setLanguage(language);
}

// A text of a screen in the language in force.
inline QString uiText(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// A fresh installation: the default range files written by the store on
// its first use, the database with its tables, and the number panel as the
// application's input context.
struct Installation
{
    TestRoot root;

    Installation()
    {
        SqliteInterface::Instance()->addschema();
        ReferenceRangeInterface::Instance();
        // The pinyin keyboard of the species name reads the shipped dictionary.
        QVERIFY(TestRoot::writeFile(root.app(QStringLiteral("pinyin/ziku")),
                                    TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
        static NumberInputPanelContext* panel = new NumberInputPanelContext;
        InputPanelRouter::setApplicationContext(panel);
    }

    static ReferenceRangeInterface* store() { return ReferenceRangeInterface::Instance(); }
    static QString file(const char* name) { return RangeFiles::path(name); }
};

// Runs a Python script with arguments; its standard output, trimmed.
inline QString python(const QString& script, const QStringList& arguments = {})
{
    // The system's interpreter when there is one: a version manager's shim
    // in the path takes a second to start.
    static const QString interpreter = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                           ? QStringLiteral("/usr/bin/python3")
                                           : QStringLiteral("python3");
    QProcess process;
    process.start(interpreter, QStringList{"-c", script} + arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning().noquote() << process.readAllStandardError();
        return QStringLiteral("<python failed>");
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Python's repr of a value of a range file, found by a path of keys, so
// that a test sees the JSON kind of each number (10 or 10.0).
inline QString jsonValue(const QString& file, const QStringList& path)
{
    return python(QStringLiteral("import json,sys\n"
                                 "v=json.load(open(sys.argv[1],encoding='utf-8'))\n"
                                 "for k in sys.argv[2:]: v=v[k]\n"
                                 "print(repr(v))"),
                  QStringList{file} + path);
}

inline QString settingsFile()
{
    return SystemPaths::map(QStringLiteral("./Setting.ini"));
}

// A key of "./Setting.ini" as Python's configparser reads it; "-" when absent.
inline QString setting(const QString& section, const QString& key)
{
    return python(QStringLiteral("import configparser,sys\n"
                                 "c=configparser.ConfigParser()\n"
                                 "c.read(sys.argv[1],encoding='utf-8')\n"
                                 "print(c.get(sys.argv[2],sys.argv[3],fallback='-'))"),
                  {settingsFile(), section, key});
}

// The typeName column of Table_CommonTypeName, read with Python's sqlite3.
inline QString commonRows()
{
    return python(QStringLiteral("import sqlite3,sys\n"
                                 "c=sqlite3.connect(sys.argv[1])\n"
                                 "print(repr([r[0] for r in c.execute("
                                 "'select typeName from Table_CommonTypeName order by id')]))"),
                  {SystemPaths::map(QStringLiteral("./database.db3"))});
}

// The modification times of files in nanoseconds, as Python's os.stat sees them.
inline QList<qint64> modified(const QStringList& files)
{
    const QStringList times = python(QStringLiteral("import os,sys\n"
                                                    "print(' '.join(str(os.stat(f).st_mtime_ns) "
                                                    "for f in sys.argv[1:]))"),
                                     files)
                                  .split(QLatin1Char(' '));
    QList<qint64> values;
    for (const QString& time : times)
        values << time.toLongLong();
    return values;
}

// The visible buttons of a picture in a widget, top to bottom, left to right.
inline QList<VXLPushButton*> buttonsOf(QWidget* widget, const QString& picture)
{
    QList<VXLPushButton*> buttons;
    for (VXLPushButton* b : widget->findChildren<VXLPushButton*>()) {
        if (b->getPicName() == picture && b->isVisibleTo(widget->window()))
            buttons << b;
    }
    std::sort(buttons.begin(), buttons.end(), [](VXLPushButton* a, VXLPushButton* b) {
        const QPoint pa = a->mapTo(a->window(), QPoint());
        const QPoint pb = b->mapTo(b->window(), QPoint());
        return std::make_pair(pa.y(), pa.x()) < std::make_pair(pb.y(), pb.x());
    });
    return buttons;
}

inline QStringList captions(const QList<VXLPushButton*>& buttons)
{
    QStringList texts;
    for (VXLPushButton* b : buttons)
        texts << b->text();
    return texts;
}

// Makes a screen the active window, as a tap on the panel does.
inline void activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Taps a field: one tap opens its panel.
inline void tapField(QLineEdit* field)
{
    activate(field->window());
    ModalDriver::tap(field, field->rect().center());
}

// Presses a button of a screen once the event loop runs again (the screen
// back on top after a nested one closed), then goes on.
inline void pressLater(
    QWidget* screen, const QString& caption, const std::function<void()>& then = [] {})
{
    QPointer<QWidget> target(screen);
    QTimer::singleShot(50, [target, caption, then] {
        QVERIFY(target);
        QVERIFY2(ModalDriver::pressButton(target, caption), qPrintable(caption));
        then();
    });
}

// The gallery's languages: a test's _data function adds them as rows.
inline void galleryLanguages()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Chinese") << 1 << "zh";
    QTest::newRow("English") << 2 << "en";
}

// Shows a screen as it stands and saves it as refrange/<state>_<suffix>.
inline void toGallery(QWidget* screen, const QString& state, const QString& suffix)
{
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    screen->repaint();
    UiTest::saveToGallery(screen, "refrange", state + "_" + suffix);
}

} // namespace ScreenFixture
