// The frame: start state, the menu bar, loading and unloading windows, the end.
#include "app/MDIForm1.h"
#include "framedriver.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/LayoutFit.h"
#include "ui/MsgBox.h"
#include "ui/WindowNames.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

namespace {

using testsupport::menuCaptions;
using testsupport::text::kFrameMenu;

// A child with a one-item menu of its own, as the exercises have, counting its loads.
class MenuChild : public ui::ChildWindow {
public:
    explicit MenuChild(int *loads)
        : ChildWindow({.caption = QStringLiteral("Test"), .clientTwips = {4680, 3090}})
        , loads_(loads) {
        addMenuItem(QStringLiteral("xTest"), QStringLiteral("Exit"), [this] { unloadSelf(); });
    }
    bool Load() override {
        ++*loads_;
        return true;
    }

private:
    int *loads_;
};

// A child whose Load refuses, as an exercise does when its list cannot be read.
class RefusingChild : public ui::ChildWindow {
public:
    RefusingChild()
        : ChildWindow({.caption = QStringLiteral("No")}) {}
    bool Load() override { return false; }
};

} // namespace

class tst_frame : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void childMenuReplacesFrameMenu();
    void loadingAnOpenWindowDoesNothing();
    void refusedLoadOpensNothing();
    void welcomeCannotBeClosedByUser();
    void exitEndsWithChildrenOpen();
    void cleanup();
};

void tst_frame::cleanup() {
    // No test leaves a window behind for the next one.
    QTRY_VERIFY(testsupport::noWindowShown());
}

void tst_frame::startState() {
    ui::setAppTitle(QString());
    MDIForm1 frame;
    QCOMPARE(ui::appTitle(), QStringLiteral("Vexora")); // before anything is shown
    frame.showMaximized();
    QCOMPARE(frame.objectName(), ui::window::MDIForm1);
    // A maximized child adds its caption to the frame's, as "MDIForm1 - [Welcome]".
    QVERIFY(frame.windowTitle().startsWith(ui::window::MDIForm1));
    QVERIFY(frame.isMaximized());
    const auto subs = frame.area()->subWindowList();
    QCOMPARE(subs.size(), 1);
    QCOMPARE(subs[0]->widget()->objectName(), QStringLiteral("frmWelcome"));
    QVERIFY(subs[0]->isMaximized());
    QCOMPARE(subs[0]->widget()->windowTitle(), testsupport::text::kWelcomeCaption);
    QCOMPARE(menuCaptions(frame), kFrameMenu);
    QStringList names;
    for (QAction *action : frame.menuBar()->actions())
        names.append(action->objectName());
    QCOMPARE(names, (QStringList{QStringLiteral("mnuHelp1"), QStringLiteral("mnuField1"),
                                 QStringLiteral("mnufield2"), QStringLiteral("xself"),
                                 QStringLiteral("mnuAbout"), QStringLiteral("mnuExit")}));
    auto *label = frame.findChild<QLabel *>(QStringLiteral("Label3"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Vexora"));
    // Where the layout puts it, drawn at the window's factor: the offscreen screen, 800 x
    // 600, is smaller than the welcome window's layout.
    const auto *welcome = qobject_cast<ui::ChildWindow *>(subs[0]->widget());
    QCOMPARE(label->geometry(),
             ui::scaledRect(QRect(96, 56, 769, 81), welcome->layoutFit().factor()));
    auto *picture = frame.findChild<QLabel *>(QStringLiteral("Picture1"));
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().size(), QSize(239, 203));
}

void tst_frame::childMenuReplacesFrameMenu() {
    MDIForm1 frame;
    int loads = 0;
    frame.windows().registerWindow(QStringLiteral("TestChild"),
                                   [&] { return new MenuChild(&loads); });
    frame.showMaximized();
    QVERIFY(frame.windows().load(QStringLiteral("TestChild")));
    QCOMPARE(menuCaptions(frame), QStringList{QStringLiteral("Exit")});
    QCOMPARE(frame.menuBar()->actions().first()->objectName(), QStringLiteral("xTest"));

    frame.menuBar()->actions().first()->trigger();
    QCOMPARE(menuCaptions(frame), kFrameMenu);
    QVERIFY(!frame.windows().find(QStringLiteral("TestChild")));
    QCOMPARE(frame.windows().activeChild()->objectName(), QStringLiteral("frmWelcome"));
    QTRY_VERIFY(!frame.findChild<QWidget *>(QStringLiteral("TestChild")));

    // Its close button unloads it too, and the frame's items come back.
    QVERIFY(frame.windows().load(QStringLiteral("TestChild")));
    QCOMPARE(menuCaptions(frame), QStringList{QStringLiteral("Exit")});
    frame.windows().subWindow(QStringLiteral("TestChild"))->close();
    QTRY_COMPARE(menuCaptions(frame), kFrameMenu);
    QVERIFY(!frame.windows().find(QStringLiteral("TestChild")));
    QCOMPARE(loads, 2); // each load after an unload starts again
}

void tst_frame::loadingAnOpenWindowDoesNothing() {
    MDIForm1 frame;
    int loads = 0;
    frame.windows().registerWindow(QStringLiteral("TestChild"),
                                   [&] { return new MenuChild(&loads); });
    frame.show();
    ui::ChildWindow *first = frame.windows().load(QStringLiteral("TestChild"));
    ui::ChildWindow *second = frame.windows().load(QStringLiteral("TestChild"));
    QCOMPARE(first, second);
    QCOMPARE(loads, 1);
    QCOMPARE(frame.area()->subWindowList().size(), 2);
    QCOMPARE(frame.windows().loadedNames(),
             (QStringList{QStringLiteral("TestChild"), QStringLiteral("frmWelcome")}));
}

void tst_frame::refusedLoadOpensNothing() {
    MDIForm1 frame;
    frame.windows().registerWindow(QStringLiteral("Refuser"), [] { return new RefusingChild; });
    frame.show();
    QVERIFY(!frame.windows().load(QStringLiteral("Refuser")));
    QCOMPARE(frame.area()->subWindowList().size(), 1);
    QCOMPARE(menuCaptions(frame), kFrameMenu);
    QVERIFY(!frame.findChild<QWidget *>(QStringLiteral("Refuser")));
}

void tst_frame::welcomeCannotBeClosedByUser() {
    MDIForm1 frame;
    frame.show();
    QMdiSubWindow *welcome = frame.windows().subWindow(QStringLiteral("frmWelcome"));
    QVERIFY(welcome);
    QVERIFY(!(welcome->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!welcome->close());
    QVERIFY(frame.windows().find(QStringLiteral("frmWelcome")));
    frame.windows().unload(QStringLiteral("frmWelcome")); // only code may close it
    QVERIFY(!frame.windows().find(QStringLiteral("frmWelcome")));
    QCOMPARE(frame.area()->subWindowList().size(), 0);
    QCOMPARE(menuCaptions(frame), kFrameMenu);
}

void tst_frame::exitEndsWithChildrenOpen() {
    MDIForm1 frame;
    int loads = 0;
    frame.windows().registerWindow(QStringLiteral("TestChild"),
                                   [&] { return new MenuChild(&loads); });
    frame.show();
    frame.windows().load(QStringLiteral("TestChild"));
    frame.windows().unload(QStringLiteral("TestChild"));
    frame.windows().load(QStringLiteral("TestChild"));
    QAction *exit = frame.findChild<QAction *>(QStringLiteral("mnuExit"));
    QVERIFY(exit);
    const QStringList boxes = testsupport::answerMessageBoxes([&] { exit->trigger(); });
    QVERIFY(boxes.isEmpty()); // nothing is asked
    QVERIFY(!frame.isVisible());
    QCOMPARE(frame.area()->subWindowList().size(), 0);
    QTRY_VERIFY(!frame.findChild<QWidget *>(QStringLiteral("TestChild")));
}

QTEST_MAIN(tst_frame)
#include "tst_frame.moc"
