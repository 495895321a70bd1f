// Panel kind display names in Chinese and English, the kind lists and the
// script names read from the database.
#include "testroot.h"

#include "store/dbschema.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// One panel kind of the expected table. The source text has two uses: it is the name expected when
// no translation is installed, and the key by which EnglishNames finds the English one.
struct KindName
{
    int id;
    const char* source;
    const char* english; // nullptr: the English catalogue has none, the source shows
};

// The display names with the English catalogue's texts.
const KindName kNames[] = {
    {50, "演示盘片", "Reagent Disc for Demonstration"},
    {51, "手术前检测盘片", "Preanesthetic Panel"},
    {52, "急重症检测盘片", "Critical Care Panel"},
    {55, "健康检查盘片", "Health checking Profile"},
    {57, "电解质检测盘片", "Electrolytes"},
    {60, "肝肾检查盘片", "Liver & Kidney Profile"},
    {61, "肝功检查盘片", "Liver Profile"},
    {62, "肾功检查盘片", "Kidney Profile"},
    {63, "手术前+检查盘片", "Preanesthetic Panel Plus"},
    {64, "复查两项盘片", nullptr},
    {65, "复查三项盘片", "Triple tests profile(3)"},
    {66, "大动物检测盘片", "Large Animal Diagnostics"},
    {67, "血氨检查盘片", "Ammonia test Profile"},
    {68, "异宠健康检查盘片", "Avian & Reptile Panel"},
    {69, "糖脂同型半胱氨酸检测盘片", "GLU & Lipid & HCY Profile"},
    {70, "电解质pH值检测盘片", nullptr},
    {71, "胰腺炎检测盘片", "Pancreatitis Profile"},
    {72, "血气检测盘片", "Blood Gas Profile"},
    {73, "糖尿病检测盘片", "Diabetes Panel"},
    {74, "肾功检测盘片", "Kidney Profile"},
    {75, "马检测盘片", "Equine Profile"},
    {76, "电解质4项检测盘片", "Electrolyte Quad Test Panel"},
    {77, "健康19项检查盘片", "Health Checking Plus Profile"},
    {79, "总胆汁酸检测盘片", "TBA Profile"},
    {80, "综合23项检查盘片", "Comprehensive Profile(23)"},
    {81, "综合24项检查盘片", "Comprehensive Profile(24)"},
    {82, "综合24项检查盘片", "Comprehensive Profile(24)"},
    {83, "犬炎症检查盘片", "Canine Pancreatitis Test"},
    {84, "凝血四项检查盘片", "Coagulation Profile (4)"},
    {85, "猫炎症检查盘片", "Feline Pancreatitis Test"},
    {86, "血气检测盘片", "Blood Gas Profile"},
    {87, "炎症检查盘片", "Pancreatitis Profile"},
    {88, "健康检查盘片", "Health checking Profile"},
    {89, "综合检查盘片(20+7)", "Comprehensive Diagnostic profile(20+7)"},
    {90, "综合检查盘片(20+5)", "Comprehensive Diagnostic profile(20+5)"},
    {91, "血气检查盘片(13+4)", "Critical Care profile (13+4)"},
    {92, "肝功检查盘片(11+4)", "Liver Profile (11+4)"},
    {93, "肾功检查盘片(11+6)", "Kidney Profile (11+6)"},
    {94, "手术前＋检查盘片(10+4)", "Preanaesthetic Plus  Profile (10+4)"},
    {95, "马检查盘片(15+4)", "Equine Profile(15+4)"},
    {96, "电解质检查盘片(4+2)", "Electrolyte Profile (4+2)"},
    {97, "综合检查盘片(19+5)", "Comprehensive Diagnostic Profile (19+5) "},
    {98, "健康+检查盘片(15+5)", "Health Check Plus Profile (15+5)"},
    {99, "健康检查盘片(14+5)", "Health check Profile(14+5)"},
    {100, "糖尿病检查盘片(4)", "Diabetes Profile (4)"},
    {101, "异宠检查盘片(12+4)", "Avian Reptilian Profile (12+4)"},
    {102, "大动物检查盘片(10+3)", "Large Animal Profile (10+3)"},
    {103, "犬炎症检查盘片(7+2)", "Canine Inflammation Profile (7+2)"},
    {104, "猫炎症检查盘片(10+3)", "Feline Inflammation Profile (10+3)"},
    {105, "凝血检查盘片(4)", "Coagulation Profile (4)"},
    {106, "肝肾检查盘片(9+4)", "Liver & Kidney Profile (9+4)"},
    {107, "炎症检查盘片(6+2)", "Inflammation Profile (6+2)"},
    {108, "大综合检查盘片(25+7)", "Comprehensive Profile (25+7)"},
    {109, "健康检查盘片(13+4)", "Health Check Profile (13+4)"},
    {110, "手术前检测盘片(7+3)", "Preanesthetic Profile (7+3)"},
    {111, "手术前+检查盘片(9+2)", "Preanesthetic Plus Profile (9+2)"},
};

// Stands in for the English catalogue: it knows only this table, and a
// text of another context or one it lacks stays untranslated.
class EnglishNames : public QTranslator
{
public:
    // Looks the source up by its text, without the kind's id. Some sources occur twice, such as
    // those of 72 and 86 or 81 and 82; the first match is enough because their English texts are
    // equal. Two rows with one source and different English texts could not both pass
    // englishNames().
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Qt takes a null string to mean that this translator has no text, and then shows the
        // source. Names asked for under a context other than SqliteInterface would therefore stay
        // Chinese and fail the test.
        if (qstrcmp(context, "SqliteInterface") != 0)
            return QString();
        for (const KindName& name : kNames)
            if (name.english && QString::fromUtf8(name.source) == QString::fromUtf8(source))
                return QString::fromUtf8(name.english);
        return QString();
    }
    // A QTranslator with no catalogue loaded counts as empty, so the override is needed to say
    // that this one has texts.
    bool isEmpty() const override { return false; }
};

// Starts from an empty hash at each call, so its size and its missing keys tell just what the
// store filled in.
QHash<int, QString> displayNames()
{
    QHash<int, QString> names;
    SqliteInterface::Instance()->getProjectENZHHash(names);
    return names;
}

} // namespace

// Compares the store's panel kinds with tables written out here. The display names are fetched
// with and without EnglishNames installed, the kind predicates are swept over a range of ids, and
// the script names are held against DbSchema. A new kind needs a row in kNames and new counts in
// chineseNames() and scriptNamesFromTheDatabase().
class PanelKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root.reset(new TestRoot); }
    void cleanup() { m_root.reset(); }

    void chineseNames()
    {
        const QHash<int, QString> names = displayNames();
        // The 56 rows of kNames and the kind 999, which is checked on its own below.
        QCOMPARE(names.size(), 57);
        for (const KindName& name : kNames)
            QCOMPARE(names.value(name.id), QString::fromUtf8(name.source));
        QCOMPARE(names.value(999), QStringLiteral("电解质内部检测盘片"));
        // The ids between 50 and 111 that have no kind; they must be absent, not present with an
        // empty name.
        for (int id : {53, 54, 56, 58, 59, 78})
            QVERIFY(!names.contains(id));
    }

    void englishNames()
    {
        EnglishNames english;
        QCoreApplication::installTranslator(&english);
        // The names are fetched while the translator is installed. The hash holds finished texts,
        // so the translator can be removed before the comparisons.
        const QHash<int, QString> names = displayNames();
        QCoreApplication::removeTranslator(&english);
        // Kinds 64 and 70 have no English text and are expected under their Chinese name.
        for (const KindName& name : kNames)
            QCOMPARE(names.value(name.id),
                     QString::fromUtf8(name.english ? name.english : name.source));
        // kNames has no row for 999, so EnglishNames finds nothing for it and the source shows.
        QCOMPARE(names.value(999), QStringLiteral("电解质内部检测盘片"));
        QCOMPARE(names.value(64), QStringLiteral("复查两项盘片"));
    }

    // The store opens before start-up installs the translation, and the
    // language page changes it later: the names follow the language of the
    // moment they are asked for.
    void namesFollowTheLanguageInstalledLater()
    {
        QCOMPARE(displayNames().value(61), QStringLiteral("肝功检查盘片"));
        EnglishNames english;
        QCoreApplication::installTranslator(&english);
        const QHash<int, QString> names = displayNames();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(names.value(61), QStringLiteral("Liver Profile"));
        QCOMPARE(names.value(62), QStringLiteral("Kidney Profile"));
        // With the translator gone the Chinese name is back, so the English texts fetched above
        // were not kept by the store.
        QCOMPARE(displayNames().value(61), QStringLiteral("肝功检查盘片"));
    }

    void kindLists()
    {
        const SqliteInterface* db = SqliteInterface::Instance();
        const QVector<int> ast = {55, 60, 61, 63, 66, 68, 75,  82,  88,  89,
                                  90, 92, 94, 95, 97, 99, 101, 102, 106, 109};
        // Running over every id from 0 to 1000 catches an id wrongly added to a list as well as
        // one left out. The lists are independent: 63 is in both the first and the last, 81 in the
        // last but not the first, and 82 in the first but not the last, although 81 and 82 share a
        // display name.
        for (int id = 0; id <= 1000; ++id) {
            QCOMPARE(db->isAstId(id), ast.contains(id));
            QCOMPARE(db->isXAId(id), id == 67);
            QCOMPARE(db->isXQId(id), id == 70 || id == 72 || id == 86);
            QCOMPARE(db->isOriId(id), id == 63 || id == 81);
        }
    }

    void scriptNamesFromTheDatabase()
    {
        // The entry put in beforehand shows that getProjectName() adds to the map and does not
        // clear it: 62 script names and this one make the 63 below.
        QMap<int, QString> names{{1, "other"}};
        SqliteInterface::Instance()->getProjectName(names);
        QCOMPARE(names.size(), 63);
        QCOMPARE(names.value(1), QStringLiteral("other"));
        for (const DbSchema::PanelScript& script : DbSchema::panelScripts())
            QCOMPARE(names.value(script.id), QString::fromLatin1(script.name));
        // Written out as a literal, so a wrong name in DbSchema is noticed here; the loop above
        // compares against that same table and could not see it.
        QCOMPARE(names.value(105), QStringLiteral("ningxue4xiang4"));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(PanelKindsTest)
#include "tst_panelkinds.moc"
