// What the three exercise windows share: a country list that cannot be used keeps the
// window closed and leaves the shared state as it was, and the window opens once the
// list is good again.
#include "exercisewindow.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTest>

using testsupport::FlagSet;
using testsupport::kNames;

class tst_exercises : public QObject {
    Q_OBJECT
private slots:
    void unreadableListKeepsWindowClosed_data();
    void unreadableListKeepsWindowClosed();
};

void tst_exercises::unreadableListKeepsWindowClosed_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::addColumn<FlagSet>("flags");
    // What the window asks of the generator before it reads the list: Learn 1 reseeds,
    // the others draw nothing until the list is read.
    QTest::addColumn<QString>("generatorBeforeList");
    QTest::addColumn<QByteArray>("list"); // empty: no list file at all

    struct Window {
        const char *title, *menuItem, *name;
        FlagSet flags;
        const char *generator;
    };
    const Window windows[] = {{"Learn 1", "mnuField1", "Form2", FlagSet::Large, "R"},
                              {"Learn 2", "mnufield2", "Form1", FlagSet::Small, ""},
                              {"Self Test", "xself", "Form3", FlagSet::Large, ""}};
    const QList<std::pair<const char *, QByteArray>> problems{
        {"missing", QByteArray()},
        {"nine names", kNames.mid(0, 9).join(QLatin1Char('\n')).toUtf8()},
        {"empty item",
         kNames.join(QLatin1Char(',')).replace(QStringLiteral("Canada"), QString()).toUtf8()}};
    for (const Window &w : windows)
        for (const auto &[problem, list] : problems)
            QTest::addRow("%s, %s", w.title, problem)
                << QString::fromLatin1(w.menuItem) << QString::fromLatin1(w.name) << w.flags
                << QString::fromLatin1(w.generator) << list;
}

void tst_exercises::unreadableListKeepsWindowClosed() {
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QFETCH(FlagSet, flags);
    QFETCH(QString, generatorBeforeList);
    QFETCH(QByteArray, list);
    testsupport::ExerciseWindow t(menuItem, window, flags, 100, 60);
    // Names from an earlier opening, and a series under way.
    for (int i = 0; i < 10; ++i)
        t.module().CountryNames[i] = QStringLiteral("Old %1").arg(i);
    t.module().AlphaIndex = 3;
    t.module().TenOrder[0] = 6;
    const auto fourOrder = t.module().FourOrder;
    const QString path = QDir(t.data.path()).filePath(QStringLiteral("northamerica.txt"));
    QFile::remove(path);
    if (!list.isEmpty())
        testsupport::writeFile(path, list);
    t.generatorLog.clear();

    const QStringList messages = t.open();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QDir::toNativeSeparators(path)),
             qPrintable(messages.first()));
    QVERIFY(!t.window());
    QCOMPARE(t.frame.menuBar()->actions().size(), 6); // the frame's own menu is back
    for (int i = 0; i < 10; ++i)
        QCOMPARE(t.module().CountryNames[i], QStringLiteral("Old %1").arg(i));
    QCOMPARE(t.module().AlphaIndex, 3);
    QCOMPARE(t.module().TenOrder[0], 6);
    QCOMPARE(t.module().FourOrder, fourOrder); // no shuffle drawn
    QCOMPARE(t.generatorLog, generatorBeforeList);

    // Once the list is good again the window opens.
    testsupport::writeFile(path, kNames.join(QLatin1Char('\n')).toUtf8());
    QCOMPARE(t.open(), QStringList());
    QVERIFY(t.window());
    QCOMPARE(t.module().CountryNames[2], kNames[2]);
}

QTEST_MAIN(tst_exercises)
#include "tst_exercises.moc"
