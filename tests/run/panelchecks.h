#pragma once

#include "run/projectinfo.h"

#include <QTest>

// Loads a saved panel under every script-variant number and compares it with
// the panel that was saved: a saved script holds one mixing variant, so the
// panel comes back the same whatever the disc's variant.
inline void verifyLoadsBackAs(const QString& saved, const ProjectInfo& panel)
{
    for (int variant : {0, 1, 2}) {
        QString path = saved;
        ProjectInfo again;
        QVERIFY(again.loadFile(path, variant));
        QCOMPARE(again.name, panel.name);
        QCOMPARE(again.mix, panel.mix);
        QCOMPARE(again.tests.size(), panel.tests.size());
        for (int i = 0; i < panel.tests.size(); ++i)
            QCOMPARE(again.tests[i].getSaveStr(), panel.tests[i].getSaveStr());
    }
}
